#!/usr/bin/env bash
# The pack's pictures at 1x and 2x, what each way of writing the 2x copies
# saves, how far they are from what was drawn, and the written pack against
# its target (the 2x copies no larger than the 1x pictures):
#   bench/pack_bytes.sh [BUILD] [--sheet DIR] [--time]
# (default build/test). --sheet draws the most changed places into
# DIR/worst-2x.png; --time also times packgen's pictures on one core.
set -euo pipefail
build=build/test sheet="" timed=0
while [ $# -gt 0 ]; do
  case "$1" in
    --sheet) sheet="$2"; shift 2 ;;
    --time) timed=1; shift ;;
    *) build="$1"; shift ;;
  esac
done
packgen="$build/tools/packgen/packgen"
if [ -n "$sheet" ]; then mkdir -p "$sheet"; "$packgen" --sizes "$sheet"; else "$packgen" --sizes; fi
bytes() { find "$build/pack" -name '*.png' "$@" -printf '%s\n' | awk '{s+=$1} END {print s+0}'; }
one=$(bytes -not -path '*/@2x/*')
two=$(bytes -path '*/@2x/*')
echo "written pack (a language's copy that came out as English's dropped):"
echo "  1x pictures $one bytes, 2x pictures $two bytes: the 2x copies are" \
     "$(awk -v a="$two" -v b="$one" 'BEGIN {printf "%.1f %%", 100 * a / b}') of the 1x"
if [ "$timed" = 1 ]; then
  out="$(mktemp -d)"
  trap 'rm -rf "$out"' EXIT
  core=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
  start=$(date +%s.%N)
  taskset -c "$core" "$packgen" "$out" --pictures >/dev/null
  echo "packgen's pictures (1x and 2x) on one core: $(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN {printf "%.0f s", e - s}')"
fi
