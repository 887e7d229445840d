#!/usr/bin/env bash
# The window on a real X server (Xvfb), on both present paths: it opens
# centred on the screen and stays there, and clicks at the screen points of
# the title's Play button and the hub's Next arrow page the hub. The
# renderer path remakes the window for OpenGL, which only an X server shows.
# Usage: clicks_on_x.sh PLAYDESK. Exits 77 (skipped) without Xvfb or xdotool.
# PLAYDESK_X_DISPLAYS lists the display numbers it may take (default 71-79).
set -uo pipefail
bin="$1"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
work="$(mktemp -d)"
xvfb="" game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The first free display of the list; the screen is as large as the frame,
# so the window is shrunk to fit and centred.
for n in ${PLAYDESK_X_DISPLAYS:-$(seq 71 79)}; do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  if kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then export DISPLAY=":$n"; break; fi
  xvfb=""
done
[ -n "$xvfb" ] || { echo "no free X display: skipped"; exit 77; }
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# The OpenGL driver's own allocations are reported from a module it has
# already unloaded at exit, which no suppression can name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Waits up to 20 s for `pattern` in the trace.
await() {
  for _ in $(seq 200); do grep -q "$1" "$2" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

failed=0
fail() { echo "$path: $*"; failed=1; }

for path in surface renderer; do
  trace="$work/$path.jsonl"
  PLAYDESK_PRESENT=$path "$bin" --frame 1024x768 --data "$work/$path" --trace "$trace" 2>"$work/$path.err" &
  game=$!
  await '"name":"Main_Screen"' "$trace" || { fail "no title screen"; cat "$work/$path.err"; kill "$game"; game=""; continue; }
  sleep 2  # the Play button grows in
  wid="$(xdotool search --name '^Playdesk$' | tail -1)"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  screen=($(xdotool getdisplaygeometry))
  # Centred, as SDL placed it (to within a pixel of rounding).
  cx=$(((screen[0] - WIDTH) / 2)) cy=$(((screen[1] - HEIGHT) / 2))
  if [ $((X - cx)) -lt -1 ] || [ $((X - cx)) -gt 1 ] || [ $((Y - cy)) -lt -1 ] || [ $((Y - cy)) -gt 1 ]; then
    fail "the window is at $X,$Y, not centred at $cx,$cy"
  fi
  # Design units (1024 x 768, y up) to the screen, through the centred window.
  at() { echo $((cx + $1 * WIDTH / 1024)) $((cy + HEIGHT - $2 * HEIGHT / 768)); }
  xdotool mousemove $(at 512 234) click 1
  await '"name":"Main_Level"' "$trace" || fail "Play did not open the hub"
  sleep 2.5  # the arrows grow in
  taps=$(grep -c btn_tap.mp3 "$trace")
  # Near the arrow's lower right corner (it spans 809..959 x 149..259): a
  # window a few dozen pixels off its place takes the click elsewhere.
  xdotool mousemove $(at 935 170) click 1
  paged=0
  for _ in $(seq 50); do [ "$(grep -c btn_tap.mp3 "$trace")" -gt "$taps" ] && paged=1 && break; sleep 0.1; done
  [ $paged = 1 ] || fail "the Next arrow did not page the hub"
  kill -TERM "$game"
  wait "$game" || fail "exit status $?"
  game=""
done
exit $failed
