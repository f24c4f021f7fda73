#!/usr/bin/env bash
# Instructions per tick of the alarm clock's clock work and painting, counted by
# callgrind inside the tick only: ./callgrind.sh BUILD_DIR [TICKS]
set -euo pipefail
build="${1:?usage: callgrind.sh BUILD_DIR [TICKS]}"
ticks="${2:-1000}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg" \
  --toggle-collect='clockcore::TickOrologio::operator()()' \
  "$build/bench/clockcore/clockcore_tick_ripetuto" "$ticks" >/dev/null 2>"$out/log"
total="$(callgrind_annotate "$out/cg" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')"
echo "instructions per tick: $((total / ticks)) ($total over $ticks ticks)"
