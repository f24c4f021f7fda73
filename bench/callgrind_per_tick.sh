#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per tick, counted by callgrind inside one function only:
#   callgrind_per_tick.sh PROGRAM FUNCTION TICKS
# PROGRAM runs TICKS ticks (its one argument); FUNCTION is the one whose calls are counted.
# Used by the per-folder scripts, which name what they measure.
set -euo pipefail
program="$1"
function="$2"
ticks="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg" --toggle-collect="$function" \
  "$program" "$ticks" >/dev/null 2>"$out/log"
total="$(callgrind_annotate "$out/cg" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')"
echo "instructions per tick: $((total / ticks)) ($total over $ticks ticks)"
