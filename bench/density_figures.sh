#!/usr/bin/env bash
# Frames composed at the window's resolution beside the design size plus the
# scaler, on one core (or on the cores CORES names), and at 2560 x 1600 the
# letter edge of the title's logo, of a label and of a picture's outline: in
# the art itself, in the frame buffer and in the window, composed at the
# window's scale and at 1 (bench_density):
#
#   bench/density_figures.sh [BUILD]   (default build/rel; CORE=5, MIN_TIME=0.5)
#   CORES=5,6 bench/density_figures.sh   (taskset -c 5,6: a large frame is
#                                          composed in a band per core, up to 4)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/rel}"
bench="$build/bench/bench_density"
[ -x "$bench" ] || { echo "no $bench (cmake --build $build --target bench_density)" >&2; exit 1; }
command -v taskset >/dev/null || { echo "missing taskset (apt-get install util-linux)" >&2; exit 1; }
command -v python3 >/dev/null || { echo "missing python3" >&2; exit 1; }
cores="${CORES:-${CORE:-5}}"
json="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c "$cores" "$bench" \
  --benchmark_min_time="${MIN_TIME:-0.5}" --benchmark_format=json 2>/dev/null)"
printf '%s' "$json" | CORES="$cores" python3 -c '
import json, os, sys
runs = json.load(sys.stdin)["benchmarks"]
ms, scale, edge, screens = {}, {}, {}, []
for r in runs:
    part = r["name"].split("/")
    if part[0] == "frame":
        ms[part[1], part[2], part[3]] = r["real_time"]
        if part[3] == "sharp": scale[part[2]] = "%.3gx%.3g" % (r["scale"], r.get("scale_y", r["scale"]))
        if part[1] not in screens: screens.append(part[1])
    elif part[0] == "sharpness":
        edge["/".join(part[1:4])] = r
sizes = ["1920x1080", "2560x1600", "3840x2160"]
cores = os.environ["CORES"]
print("frame time in ms on %s: a frame and its scaling into the window" % ("core " + cores if "," not in cores and "-" not in cores else "cores " + cores))
print("%-10s" % "" + "".join("  %-21s" % s for s in sizes))
print("%-10s" % "" + "".join("  %-10s %-10s" % ("1x+scaler", "at " + scale.get(s, "?")) for s in sizes))
for name in screens:
    print("%-10s" % name + "".join("  %-10.2f %-10.2f" % (ms.get((name, s, "1x"), 0), ms.get((name, s, "sharp"), 0)) for s in sizes))
print()
at = max([(e.get("scale", 0), e.get("scale_y", 0)) for e in edge.values()] + [(0, 0)])
print("2560x1600, composed at %.3g x %.3g: the 10-90 %% edge, median, in the pixels of each" % at)
print("%-42s %-9s %-9s %-9s %-9s" % ("", "art", "frame", "window", "composed at 1, window"))
for key, what in (("logo_swaying", "title logo letters, swaying"), ("logo_still", "title logo letters, still"),
                  ("label", "letters lesson: its name (a label)"), ("outline", "letters lesson: the outline of its picture")):
    def cell(where, path):
        e = edge.get("%s/%s/%s" % (key, where, path))
        return "%.2f px" % e["edge_px"] if e and "edge_px" in e else "-"
    print("%-42s %-9s %-9s %-9s %-9s" % (what, cell("art", "sharp"), cell("frame", "sharp"), cell("window", "sharp"), cell("window", "1x")))
'
