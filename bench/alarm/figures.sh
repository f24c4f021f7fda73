#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The alarm clock's whole-program figures, each measured on a private Xvfb 1920x1080 with
# the shared measurement tools:  ./figures.sh BUILD_DIR
#   dravino's ticks per second over 10 s, alone and beside a CPU-bound process on its CPU;
#   its own CPU and the X server's per tick; lumaria's and dravino's first painted frame;
#   their resident memory; instructions per tick under callgrind.
# The program prints its ticks per second when TEMPO_PROBE=<seconds> is set (averaged
# over that many seconds), which steady_cost.py turns into CPU per tick.
set -euo pipefail
build="$(cd "${1:?usage: figures.sh BUILD_DIR}" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
tools="${MTOOLS_DIR:-$here/../../../shared/tools}"
dravino="$build/alarm/dravino"
lumaria="$build/alarm/lumaria"
cpu="${FIGURES_CPU:-2}"

echo "== dravino, 10 s after 3 s of warm-up"
TEMPO_PROBE=10 "$tools/steady_cost.py" -T 10 -- "$dravino"

echo "== dravino beside a CPU-bound process, both on CPU $cpu"
taskset -c "$cpu" timeout 16 sh -c 'while :; do :; done' &
hog=$!
TEMPO_PROBE=10 "$tools/steady_cost.py" -T 10 --pin "$cpu" -- "$dravino"
kill "$hog" 2>/dev/null || true
wait "$hog" 2>/dev/null || true

echo "== lumaria, resident memory while its credits run"
"$tools/steady_cost.py" -T 5 -- "$lumaria"

for program in "$dravino" "$lumaria"; do
  echo "== first frame: $(basename "$program")"
  "$tools/first_frame.py" -n 20 -- "$program"
done

echo "== instructions per tick, offscreen, over whole minutes"
"$here/callgrind_finestra.sh" "$build"
echo "== instructions per tick of the running program on Xvfb (the X server's side left out)"
"$here/callgrind_tick.py" --seconds 30 "$dravino"
