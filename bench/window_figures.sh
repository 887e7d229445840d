#!/usr/bin/env bash
# The window's start-up and idle cost, measured from outside on one core
# under a virtual X server of its own:
#   start-up: exec to the first frame shown and a clean exit (--frames 1) at
#     2560 x 1440, windowed (the path chosen by itself), windowed through the
#     surface, and headless: median wall milliseconds and median peak memory
#     of RUNS runs;
#   idle: the still hub (title, Play, then nothing) in a 1024 x 768 window,
#     CPU time over IDLE seconds as a share of one core;
#   car run: the car game running by itself (title, Play, Next, Car Run) in
#     a 1024 x 768 and a 1920 x 1080 window and full screen at 3840 x 2160,
#     with the X server on the same core: the game's and the server's CPU
#     over PLAY seconds as shares of that core. The loop runs 60 frames a
#     second while the two together stay under a whole core.
#
#   bench/window_figures.sh [PLAYDESK]   (default build/rel/playdesk)
#   env: WINDOW_BENCH_DISPLAYS (display numbers it may take, 91 to 99),
#        CORE (5), RUNS (9), IDLE (30), PLAY (10)
#
# The X server runs with -noreset: a desktop always has clients (its window
# manager), while an empty server rebuilds itself after each last client
# leaves and the next start would wait for that. Needs Xvfb, xdotool,
# taskset and /usr/bin/time. Sound goes to SDL's dummy device unless
# SDL_AUDIODRIVER says otherwise: the hub's music is mixed as on a desktop.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$(realpath "${1:-$root/build/rel/playdesk}")"
# The first display number of WINDOW_BENCH_DISPLAYS that nobody holds.
display=""
for n in ${WINDOW_BENCH_DISPLAYS:-$(seq 91 99)}; do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display among ${WINDOW_BENCH_DISPLAYS:-91-99}" >&2; exit 1; }
core="${CORE:-5}"
runs="${RUNS:-9}"
idle="${IDLE:-30}"
play="${PLAY:-10}"
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb xdotool taskset /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb xdotool time)" >&2; exit 1; }
done
[ -x "$game" ] || { echo "no game at $game (build it: cmake --build build/rel --target playdesk)" >&2; exit 1; }
Xvfb "$display" -noreset -screen 0 3840x2160x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 1; }

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One start: "wall_ms peak_kb".
start_once() {
  local t0 t1
  t0=$EPOCHREALTIME
  /usr/bin/time -f %M -o "$work/rss" taskset -c "$core" "$game" "$@" --frames 1 --data "$work/data" >/dev/null 2>&1
  t1=$EPOCHREALTIME
  echo "$(awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.1f", (b - a) * 1000}') $(tail -1 "$work/rss")"
}

# The three starts take turns, run after run, so that a machine whose speed
# drifts moves them alike.
start_figures() {
  local mode
  for mode in windowed surface headless; do : >"$work/$mode"; done
  for i in $(seq 0 "$runs"); do
    for mode in windowed surface headless; do
      case $mode in
        windowed) start_once --frame 2560x1440 ;;
        surface) PLAYDESK_PRESENT=surface start_once --frame 2560x1440 ;;
        headless) start_once --headless --frame 2560x1440 ;;
      esac >>"$work/$mode"
    done
  done
  for mode in windowed surface headless; do
    sed -i 1d "$work/$mode"  # the first round warmed the file cache
    printf '%-34s %8.1f ms %8.1f MB\n' "start-up 2560x1440, $mode" "$(cut -d' ' -f1 "$work/$mode" | median)" \
      "$(cut -d' ' -f2 "$work/$mode" | median | awk '{print $1 / 1024}')"
  done
}

# On-CPU nanoseconds of every thread of process $1, and of its main thread
# alone (the game's loop; the others mix sound and decode pictures).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
main_ns() { awk '{print $1}' /proc/"$1"/task/"$1"/schedstat; }

# A click at a fraction of the window's width and height.
click_at() {
  local win=$1 fx=$2 fy=$3
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --window "$win" "$(awk -v f="$fx" -v s="$WIDTH" 'BEGIN {printf "%d", f * s}')" \
    "$(awk -v f="$fy" -v s="$HEIGHT" 'BEGIN {printf "%d", f * s}')" click 1
}

# Starts the game on the core with ARGS, waits for its window and clicks
# Play in the title; sets $pid and $win.
start_game() {
  taskset -c "$core" "$game" "$@" --data "$work/data" --trace "$work/trace.jsonl" >/dev/null 2>&1 &
  pid=$!
  win=$(xdotool search --sync --onlyvisible --name '^Playdesk$' | head -1)
  sleep 2
  click_at "$win" 0.5 0.695
}

# Ends the game; sets $scene to the last screen it showed.
stop() {
  kill -TERM "$pid"
  wait "$pid" || true
  scene=$(grep -o '"ev":"scene","name":"[^"]*"' "$work/trace.jsonl" | tail -1 | sed 's/.*"name":"//; s/"$//')
  scene=${scene:-no scene seen}
}

# Nanoseconds as a share of one core over $2 seconds, with $3 decimals.
share() { awk -v n="$1" -v s="$2" -v d="$3" 'BEGIN {printf "%.*f", d, n / (s * 1e9) * 100}'; }

# CPU spent over $1 seconds by the game ($spent), its loop ($spent_loop)
# and the X server ($spent_x), in nanoseconds; then the game is stopped.
measure() {
  local a m x
  a=$(cpu_ns "$pid")
  m=$(main_ns "$pid")
  x=$(cpu_ns "$xvfb")
  sleep "$1"
  spent=$(($(cpu_ns "$pid") - a))
  spent_loop=$(($(main_ns "$pid") - m))
  spent_x=$(($(cpu_ns "$xvfb") - x))
  stop
}

idle_figure() {
  start_game
  sleep 4
  measure "$idle"
  printf '%-34s %8s %% of a core; the game loop alone %s %% (%s, %s s)\n' "idle, still hub" \
    "$(share "$spent" "$idle" 3)" "$(share "$spent_loop" "$idle" 3)" "$scene" "$idle"
}

car_run_figure() {
  local label=$1
  shift
  start_game "$@" --mute
  # The hub's Next arrow, then the car game's thumbnail on the second page:
  # the fractions hit them at 4:3 and at 16:9 alike.
  sleep 2
  click_at "$win" 0.808 0.729
  sleep 1.5
  click_at "$win" 0.40 0.50
  sleep 3
  measure "$play"
  printf '%-34s %6s %% of a core, X server %5s %% (%s, %s s)\n' "car run, $label" "$(share "$spent" "$play" 1)" \
    "$(share "$spent_x" "$play" 1)" "$scene" "$play"
}

car_run_figures() {
  taskset -p -c "$core" "$xvfb" >/dev/null
  car_run_figure "1024x768 window" --frame 1024x768
  car_run_figure "1920x1080 window" --frame 1920x1080
  car_run_figure "3840x2160 full screen" --frame 3840x2160 --fullscreen
  taskset -p -c "0-$(($(nproc) - 1))" "$xvfb" >/dev/null
}

echo "game: $game; core $core; display $display"
start_figures
idle_figure
car_run_figures
