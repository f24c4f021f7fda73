#!/usr/bin/env bash
# Instructions per tick of dravino's window, tick, painting and flushing together, counted
# by callgrind over a fixed run through whole minutes: ./callgrind_finestra.sh BUILD_DIR [TICKS]
# A repeatable figure for the ratio against later changes (offscreen: without the X server).
set -euo pipefail
build="${1:?usage: callgrind_finestra.sh BUILD_DIR [TICKS]}"
ticks="${2:-6000}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg" \
  --toggle-collect='plat::Form::Dispatch(std::function<void ()> const&)' \
  "$build/bench/alarm/alarm_finestra_ripetuta" "$ticks" >/dev/null 2>"$out/log"
total="$(callgrind_annotate "$out/cg" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')"
echo "instructions per tick: $((total / ticks)) ($total over $ticks ticks)"
