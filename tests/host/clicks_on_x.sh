#!/usr/bin/env bash
# The window on a real X server (Xvfb), on both present paths: it opens
# centred on the screen and stays there, and clicks at the screen points of
# the title's Play button and the hub's Next arrow page the hub. The
# renderer path remakes the window for OpenGL, which only an X server shows.
# Usage: clicks_on_x.sh PLAYDESK. Exits 77 (skipped) without Xvfb or xdotool.
bin="$1"
. "$(dirname "$0")/on_x.sh"
# The screen is as large as the frame, so the window is shrunk to fit and centred.
start_x 1024x768

for path in surface renderer; do
  start_game "$path" "$path" || { failed=1; continue; }
  eval "$(xdotool getwindowgeometry --shell "$(game_window)")"
  screen=($(xdotool getdisplaygeometry))
  # Centred, as SDL placed it (to within a pixel of rounding).
  cx=$(((screen[0] - WIDTH) / 2)) cy=$(((screen[1] - HEIGHT) / 2))
  if [ $((X - cx)) -lt -1 ] || [ $((X - cx)) -gt 1 ] || [ $((Y - cy)) -lt -1 ] || [ $((Y - cy)) -gt 1 ]; then
    fail "the window is at $X,$Y, not centred at $cx,$cy"
  fi
  # Play takes the click once it has grown in; the tap sounds.
  click_until 512 234 btn_tap.mp3 "$trace" 60 && await 60 in_trace '"name":"Main_Level"' "$trace" ||
    fail "Play did not open the hub"
  # Near the Next arrow's lower right corner (it spans 809..959 x 149..259):
  # a window a few dozen pixels off its place takes the click elsewhere. The
  # arrow pages the hub, with a tap, once it has grown in.
  click_until 935 170 btn_tap.mp3 "$trace" 60 || fail "the Next arrow did not page the hub"
  stop_game || fail "exit status $?"
done
exit $failed
