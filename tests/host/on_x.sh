# Sourced by the tests that drive the window on a real X server (Xvfb):
# starts one on a display of its own and the game on it, and waits for what
# a test needs, never for a fixed time. Exits 77 (skipped) without Xvfb or
# xdotool. The sourcing script sets `bin` to the game first.
#
#   need_client C            exits 77 (skipped) unless the X client C is there
#   start_x WxH              an X server with one screen of that size; DISPLAY set
#   start_game NAME PATH ARGS..
#                            the game at 1024x768 on present path PATH, with
#                            ARGS; its data in $data ($work/NAME), its trace in
#                            $trace, its stderr in $err, its pid in $game. Waits
#                            for the title screen in a window on screen; fails,
#                            saying so with the game's stderr, when none comes
#   reap_game                waits for the game to end; its exit code
#   stop_game                ends the game as kill does (SIGTERM); its exit code
#   await SECONDS CMD..      runs CMD every tenth of a second until it succeeds
#   in_trace PATTERN F       whether the trace F holds PATTERN
#   game_window              the id of the game's window (the last one made)
#   screen_at X Y            the screen point of design point X, Y (1024 x 768,
#                            y up) in the game's window
#   click_until X Y PAT F S  clicks design point X, Y until the trace F
#                            counts one more PAT, for at most S seconds
#   fail MSG                 says MSG for the present path in $path and marks
#                            the test failed: it ends with `exit $failed`
#
# The bounds are generous: a test on a loaded machine waits, it does not fail.
set -uo pipefail
for tool in Xvfb xdotool xwininfo; do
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
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# The OpenGL driver's own allocations are reported from a module it has
# already unloaded at exit, which no suppression can name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

failed=0
fail() { echo "$path: $*"; failed=1; }

await() {
  local limit=$(($1 * 10))
  shift
  for _ in $(seq "$limit"); do "$@" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

# The X server picks a free display itself and writes its number once it
# takes connections: tests running side by side never share one.
start_x() {
  local fd="$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fd" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  await 60 test -s "$fd" || { echo "the X server did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -1 "$fd")"
}

need_client() { [ -x "$1" ] || { echo "no X client: skipped"; exit 77; }; }

in_trace() { grep -q "$1" "$2" 2>/dev/null; }
count_in_trace() { grep -c "$1" "$2" 2>/dev/null; }
more_in_trace() { [ "$(count_in_trace "$1" "$2")" -gt "$3" ]; }

game_window() { xdotool search --name '^Playdesk$' 2>/dev/null | tail -1; }

# The game's window is on screen (the renderer path remakes it once).
window_shown() {
  local wid
  wid="$(game_window)"
  [ -n "$wid" ] && xwininfo -id "$wid" 2>/dev/null | grep -q 'Map State: IsViewable'
}

screen_at() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$(game_window)")"
  echo $((X + $1 * WIDTH / 1024)) $((Y + HEIGHT - $2 * HEIGHT / 768))
}

# A click that comes before the button has grown in, or before the window
# takes clicks, does nothing and is simply made again.
click_until() {
  local x=$1 y=$2 pattern=$3 trace=$4 seconds=$5 before
  before=$(count_in_trace "$pattern" "$trace")
  for _ in $(seq $((seconds / 5))); do
    xdotool mousemove $(screen_at "$x" "$y") click 1
    await 5 more_in_trace "$pattern" "$trace" "$before" && return 0
  done
  return 1
}

title_or_gone() { in_trace '"name":"Main_Screen"' "$trace" || ! kill -0 "$game" 2>/dev/null; }

start_game() {
  local name=$1 path=$2
  shift 2
  data="$work/$name" trace="$work/$name.jsonl" err="$work/$name.err"
  PLAYDESK_PRESENT=$path "$bin" --frame 1024x768 --data "$data" --trace "$trace" "$@" 2>"$err" &
  game=$!
  # A game that ended without its title is not waited for.
  await 120 title_or_gone
  if ! in_trace '"name":"Main_Screen"' "$trace" || ! await 60 window_shown; then
    echo "$name: no title screen"; cat "$err"
    kill "$game" 2>/dev/null
    game=""
    return 1
  fi
}

reap_game() {
  local code=0
  wait "$game" || code=$?
  game=""
  return $code
}

stop_game() {
  kill -TERM "$game"
  reap_game
}
