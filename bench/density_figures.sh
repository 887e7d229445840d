#!/usr/bin/env bash
# Frames composed at the window's resolution beside the design size plus the
# scaler, on one core, and the title logo's letter edge at 2560 x 1600 both
# ways (bench_density):
#
#   bench/density_figures.sh [BUILD]   (default build/rel; CORE=5, MIN_TIME=0.5)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/rel}"
bench="$build/bench/bench_density"
[ -x "$bench" ] || { echo "no $bench (cmake --build $build --target bench_density)" >&2; exit 1; }
command -v taskset >/dev/null || { echo "missing taskset (apt-get install util-linux)" >&2; exit 1; }
csv="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c "${CORE:-5}" "$bench" \
  --benchmark_min_time="${MIN_TIME:-0.5}" --benchmark_format=csv 2>/dev/null)"
printf '%s\n' "$csv" | awk -F, '
  NR == 1 { for (i = 1; i <= NF; ++i) col[$i] = i; next }
  {
    name = $1; gsub(/"/, "", name); split(name, part, "/")
    if (part[1] == "frame") {
      ms[part[2], part[3], part[4]] = $(col["real_time"])
      if (part[4] == "sharp") sc[part[3]] = $(col["scale"])
      if (!(part[2] in seen)) { seen[part[2]] = 1; order[++n] = part[2] }
    } else if (part[1] == "sharpness") {
      edge[part[4]] = $(col["edge_px"]); edges[part[4]] = $(col["edges"]); esc[part[4]] = $(col["scale"])
    }
  }
  END {
    split("1920x1080 2560x1600 3840x2160", size, " ")
    print "frame time, ms, one core (a frame and its scaling into the window):"
    printf "%-10s", ""
    for (k = 1; k <= 3; ++k) printf "  %-24s", size[k]
    printf "\n%-10s", ""
    for (k = 1; k <= 3; ++k) printf "  %-10s %-13s", "1x+scaler", "at " sc[size[k]]
    printf "\n"
    for (j = 1; j <= n; ++j) {
      printf "%-10s", order[j]
      for (k = 1; k <= 3; ++k) printf "  %-10.2f %-13.2f", ms[order[j], size[k], "1x"], ms[order[j], size[k], "sharp"]
      printf "\n"
    }
    print ""
    print "title at 2560x1600, the logo letters: 10-90 % edge width in window pixels (median)"
    printf "  composed at 1, then scaled:  %.2f px  (%d edges)\n", edge["1x"], edges["1x"]
    printf "  composed at %s:              %.2f px  (%d edges)\n", esc["sharp"], edge["sharp"], edges["sharp"]
  }'
