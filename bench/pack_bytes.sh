#!/usr/bin/env bash
# The pack's pictures at 1x and 2x, and what each way of writing the 2x
# copies saves: bench/pack_bytes.sh [BUILD] (default build/test).
set -euo pipefail
build="${1:-build/test}"
"$build/tools/packgen/packgen" --sizes
echo "written pack: 1x pictures $(find "$build/pack" -name '*.png' -not -path '*/@2x/*' -printf '%s\n' | awk '{s+=$1} END {print s}') bytes," \
     "2x pictures $(find "$build/pack" -path '*/@2x/*' -name '*.png' -printf '%s\n' | awk '{s+=$1} END {print s}') bytes"
