#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The alarm clock's whole-program figures, each measured on a private Xvfb 1920x1080 with
# the measurement tools:  ./figures.sh BUILD_DIR [TOOLS_DIR]
#   dravino's ticks per second over 10 s, alone and beside a CPU-bound process on its CPU;
#   its own CPU and the X server's per tick; lumaria's and dravino's first painted frame;
#   their resident memory; instructions per tick under callgrind.
# TOOLS_DIR defaults to the build's MEASUREMENT_TOOLS. The ticks per second come from the
# bench build with a probe on the tick (dravino_sonda 10: averaged over 10 s), which
# steady_cost.py turns into CPU per tick; the rest from the programs themselves.
set -euo pipefail
build="$(cd "${1:?usage: figures.sh BUILD_DIR [TOOLS_DIR]}" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../measurement_tools.sh"
source "$here/../../scripts/confined.sh"
tools="$(measurement_tools "$build" "${2:-}")"
dravino="$build/alarm/dravino"
lumaria="$build/alarm/lumaria"
sonda="$build/bench/alarm/dravino_sonda"
cpu="${FIGURES_CPU:-2}"

echo "== dravino, 10 s after 3 s of warm-up"
"$tools/steady_cost.py" -T 10 -- "${CONFINED[@]}" "$sonda" 10

echo "== dravino beside a CPU-bound process, both on CPU $cpu"
taskset -c "$cpu" timeout 16 sh -c 'while :; do :; done' &
hog=$!
"$tools/steady_cost.py" -T 10 --pin "$cpu" -- "${CONFINED[@]}" "$sonda" 10
kill "$hog" 2>/dev/null || true
wait "$hog" 2>/dev/null || true

echo "== lumaria, resident memory while its credits run"
"$tools/steady_cost.py" -T 5 -- "${CONFINED[@]}" "$lumaria"

for program in "$dravino" "$lumaria"; do
  echo "== first frame: $(basename "$program")"
  "$tools/first_frame.py" -n 20 -- "${CONFINED[@]}" "$program"
done

echo "== instructions per tick, offscreen, over whole minutes"
"$here/callgrind_finestra.sh" "$build"
echo "== instructions per tick of the running program on Xvfb (the X server's side left out)"
"$here/callgrind_tick.py" --tools "$tools" --seconds 30 "$dravino"
