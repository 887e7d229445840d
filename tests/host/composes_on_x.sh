#!/usr/bin/env bash
# The window on a real X server (Xvfb), on both present paths: its frame is
# composed at the window's own size on each axis, so it is shown pixel for
# pixel. A 1280 x 800 window shows the 1024 x 768 design area 1.25 times
# across and 1.0417 times down; made 1600 x 1000 on a still screen, 1.5625
# and 1.302. The trace says each scale as it is taken.
# Usage: composes_on_x.sh PLAYDESK. Exits 77 (skipped) without Xvfb or xdotool.
bin="$1"
. "$(dirname "$0")/on_x.sh"
start_x 1600x1000

for path in surface renderer; do
  start_game "$path" "$path" --frame 1280x800 || { failed=1; continue; }
  await 60 in_trace '"ev":"scale","s":1.25,"x":1.25,"y":1.0416' "$trace" ||
    fail "a 1280x800 window did not compose at its own size: $(grep '"ev":"scale"' "$trace" | tail -1)"
  # On the hub, which stands still once it has grown in, the window takes
  # its new size's scale however long frames take (a slow machine lowers it
  # while things move).
  click_until 512 234 btn_tap.mp3 "$trace" 60 && await 60 in_trace '"name":"Main_Level"' "$trace" ||
    fail "Play did not open the hub"
  xdotool windowsize "$(game_window)" 1600 1000
  await 60 in_trace '"ev":"scale","s":1.5625,"x":1.5625,"y":1.302' "$trace" ||
    fail "a window made larger did not compose at its new size: $(grep '"ev":"scale"' "$trace" | tail -1)"
  stop_game || fail "exit status $?"
done
exit $failed
