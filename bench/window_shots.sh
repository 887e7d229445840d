#!/usr/bin/env bash
# Shots of the game in a real 2560 x 1600 window under a virtual X server of
# its own: the title, the hub and the letters lesson, captured from the
# screen as a player sees them, and the 10-90 % edge (median, in window
# pixels) along five rows through the middle of the title's logo, a hub
# thumbnail, the lesson's name and its picture, measured as bench_density
# measures them. Where each thing stands comes from a headless run of the
# same steps at the same frame (its dumps).
#
#   bench/window_shots.sh [PLAYDESK] [DIR]   (default build/rel/playdesk, DIR build/rel/window-shots)
#   env: WINDOW_BENCH_DISPLAYS (display numbers it may take, 91 to 99)
#
# Needs Xvfb, xdotool, python3 and ImageMagick's import and stream.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$(realpath "${1:-$root/build/rel/playdesk}")"
out="${2:-$root/build/rel/window-shots}"
width=2560 height=1600
for tool in Xvfb xdotool python3 import stream; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb xdotool python3 imagemagick)" >&2; exit 1; }
done
[ -x "$game" ] || { echo "no game at $game (build it: cmake --build build/rel --target playdesk)" >&2; exit 1; }
display=""
for n in ${WINDOW_BENCH_DISPLAYS:-$(seq 91 99)}; do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display among ${WINDOW_BENCH_DISPLAYS:-91-99}" >&2; exit 1; }
mkdir -p "$out"
work="$(mktemp -d)"
xvfb="" played=""
cleanup() {
  [ -n "$played" ] && kill "$played" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Design units: Play on the title; the hub's first thumbnail (the letters),
# its layer squeezed to three quarters about the middle at 16:10.
play_x=512 play_y=234 thumb_x=233 thumb_y=584

# Where things stand: the same steps headless, with a dump on each screen.
cat >"$work/steps.txt" <<EOF
wait 2
dump $work/title.json
tap $play_x $play_y
wait 2
dump $work/hub.json
tap $thumb_x $thumb_y
wait 3
dump $work/lesson.json
EOF
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --frame "${width}x${height}" --seed 1 \
  --data "$work/data-headless" --script "$work/steps.txt" >/dev/null 2>&1

Xvfb "$display" -noreset -screen 0 "${width}x${height}x24" >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 1; }

"$game" --frame "${width}x${height}" --fullscreen --seed 1 --data "$work/data" --trace "$work/trace.jsonl" >/dev/null 2>&1 &
played=$!
# Until the trace names the screen (at most 20 s), then the time its
# arrival takes: a look at the screen, as a player has.
until_scene() {
  for _ in $(seq 200); do
    grep -q "\"name\":\"$1\"" "$work/trace.jsonl" 2>/dev/null && { sleep "$2"; return 0; }
    kill -0 "$played" 2>/dev/null || { echo "the game ended before $1" >&2; exit 1; }
    sleep 0.1
  done
  echo "no $1 in the window within 20 s" >&2
  exit 1
}
win=$(xdotool search --sync --onlyvisible --name '^Playdesk$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ] || { echo "the window is ${WIDTH}x${HEIGHT}, not ${width}x${height}" >&2; exit 1; }
# A design point clicked in the window (the frame fills it: exact fit).
click() {
  xdotool mousemove --window "$win" "$(( $1 * WIDTH / 1024 ))" "$(( (768 - $2) * HEIGHT / 768 ))" click 1
}
until_scene Main_Screen 2
import -window root "$out/title.png"
click "$play_x" "$play_y"
until_scene Main_Level 2
import -window root "$out/hub.png"
click "$thumb_x" "$thumb_y"
until_scene Abc 3
import -window root "$out/lesson.png"
scale=$(grep -o '"ev":"scale",[^}]*' "$work/trace.jsonl" | tail -1 | sed 's/.*"x":\([0-9.]*\).*"y":\([0-9.]*\).*/\1 x \2/')

for shot in title hub lesson; do
  stream -map rgb -storage-type char "$out/$shot.png" "$work/$shot.rgb"
done
python3 - "$work" "$width" "$height" "${scale:-?}" "${out#"$root"/}" <<'EOF'
import json, sys
work, w, h, scale, out = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]

def nodes(n, world=(1, 0, 0, 1, 0, 0)):
    # The parent's world transform goes with each node (position and scale
    # are enough here: nothing measured is turned).
    yield n, world
    a, b, c, d, tx, ty = world
    sx, sy = n.get("scale", [1, 1])
    if n.get("type") in ("layer", "scene"):
        # Layers scale about their middle.
        cx, cy = 512, 384
        child = (a * sx, 0, 0, d * sy, a * (cx - sx * cx + n.get("x", 0)) + tx, d * (cy - sy * cy + n.get("y", 0)) + ty)
    else:
        child = None
    for k in n.get("children", []):
        if child: yield from nodes(k, child)

def box(dump, want):
    for n, (a, b, c, d, tx, ty) in nodes(json.load(open(f"{work}/{dump}.json"))):
        if want(n):
            x, y, bw, bh = n["box"]
            return (a * x + tx, d * y + ty, a * bw, d * bh)
    return None

def edges(lum):
    lo, hi = min(lum), max(lum)
    rng = hi - lo
    found = []
    if rng < 40: return found
    i = 0
    while i + 1 < len(lum):
        step = lum[i + 1] - lum[i]
        if step == 0:
            i += 1
            continue
        up = 1 if step > 0 else -1
        j = i
        while j + 1 < len(lum) and (lum[j + 1] - lum[j]) * up > 0: j += 1
        a, b = lum[i], lum[j]
        if abs(b - a) > rng / 2:
            def cross(v):
                for k in range(i, j):
                    if (lum[k + 1] - v) * up >= 0 and (lum[k] - v) * up < 0:
                        return k + (v - lum[k]) / (lum[k + 1] - lum[k])
                return j
            found.append(abs(cross(a + 0.9 * (b - a)) - cross(a + 0.1 * (b - a))))
        i = j
    return found

def measure(shot, r):
    px = open(f"{work}/{shot}.rgb", "rb").read()
    kx, ky = w / 1024, h / 768
    x0, x1 = max(0, int(r[0] * kx)), min(w, int((r[0] + r[2]) * kx) + 1)
    mid = int((768 - (r[1] + r[3] / 2)) * ky)
    found = []
    for y in range(mid - 2, mid + 3):
        row = px[(y * w + x0) * 3:(y * w + x1) * 3]
        found += edges([0.2126 * row[k] + 0.7152 * row[k + 1] + 0.0722 * row[k + 2] for k in range(0, len(row), 3)])
    found.sort()
    return (found[len(found) // 2], len(found)) if found else (0, 0)

things = [
    ("title", "title logo letters", box("title", lambda n: n.get("picture") == "Learning_Title.png")),
    ("hub", "hub: the letters thumbnail", box("hub", lambda n: n.get("picture") == "Level_Main_Thumb_1.png")),
    ("lesson", "letters lesson: its name (a label)", box("lesson", lambda n: n.get("type") == "label")),
    ("lesson", "letters lesson: its picture's outline", box("lesson", lambda n: n.get("picture") == "Alpha_Object_1.png")),
]
print(f"a {w}x{h} window composed at {scale}: the 10-90 % edge, median, in window pixels (shots in {out})")
for shot, what, r in things:
    if not r:
        print(f"  {what:40s} not on the screen")
        continue
    e, n = measure(shot, r)
    print(f"  {what:40s} {e:.2f} px  ({n} edges)")
EOF
