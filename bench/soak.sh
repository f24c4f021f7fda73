#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/soak.sh PROGRAM MINUTES — runs one program (velmo, pandeo, lumaria, dravino) for
# MINUTES on a private Xvfb and samples it every 30 s: resident memory, CPU time, whether
# the screen still changes, and for the alarm clocks their ticks per second. At the end it
# prints the growth of each per hour (least-squares slope over the samples).
# The program runs without the right to set the clock, with no system or session bus and
# no sound server to reach. BUILD=dir picks the build (default build/); SOAK_INTERVAL=s
# changes the sampling period.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$ROOT/build}"
interval="${SOAK_INTERVAL:-30}"

source "$ROOT/scripts/programs.sh"

program="${1:-}"
probe=()
minutes="${2:-}"
is_user_program "$program" ||
  { echo "usage: bench/soak.sh $(user_program_choice) MINUTES" >&2; exit 2; }
folder="${PROGRAM_FOLDER[$program]}"
bin="$build/$folder/$program"
# The alarm clocks (the programs of alarm/) run as their probed builds, which print their
# ticks per second, averaged over a sample.
if [ "$folder" = alarm ]; then
  bin="$build/bench/alarm/${program}_sonda" probe=("$interval")
fi
[[ "$minutes" =~ ^[1-9][0-9]*$ ]] || { echo "MINUTES must be a whole number from 1" >&2; exit 2; }
[ -x "$bin" ] || { echo "$bin is not built (cmake --build $build)" >&2; exit 1; }

work="$(mktemp -d /tmp/soak-$program.XXXXXX)"
# The program must never be able to set this machine's clock from here, nor reach a bus.
source "$ROOT/scripts/confined.sh"
trap 'end_private_session "$work"' EXIT
start_private_xvfb "$work"
disp=$XVFB_DISPLAY
DISPLAY="$disp" start_confined "$bin" "${probe[@]}" >"$work/out" 2>/dev/null
app_pid=$CONFINED_PID

hz="$(getconf CLK_TCK)"
page_kb=$(($(getconf PAGESIZE) / 1024))
samples="$work/samples"
start=$(date +%s)
end=$((start + minutes * 60))
last_shot=""
printf '%8s %10s %10s %8s %10s\n' "t/s" "RSS/MB" "CPU/s" "screen" "ticks/s"
while :; do
  sleep "$interval"
  kill -0 "$app_pid" 2>/dev/null || { echo "$program ended during the soak" >&2; exit 1; }
  now=$(date +%s)
  read -r rss_pages < <(awk '{print $2}' "/proc/$app_pid/statm")
  # utime and stime are fields 14 and 15, counted after the command name's ")".
  cpu_ticks=$(sed 's/.*) //' "/proc/$app_pid/stat" | awk '{print $12 + $13}')
  shot="$(DISPLAY="$disp" xwd -root -silent | md5sum | cut -d' ' -f1)"
  changed=$([ "$shot" != "$last_shot" ] && echo 1 || echo 0)
  last_shot="$shot"
  ticks="$(grep -o 'ticks_per_s=[0-9.]*' "$work/out" | tail -1 | cut -d= -f2 || true)"
  awk -v t=$((now - start)) -v rss=$((rss_pages * page_kb)) -v cpu="$cpu_ticks" -v hz="$hz" \
    -v ch="$changed" -v tk="${ticks:--}" \
    'BEGIN { printf "%8d %10.1f %10.2f %8s %10s\n", t, rss / 1024, cpu / hz, ch ? "moves" : "still", tk }' |
    tee -a "$samples"
  [ "$now" -ge "$end" ] && break
done

# Slopes per hour by least squares over all samples; CPU as the share of one core used.
awk -v prog="$program" '
  function slope(sx, sy, sxx, sxy, n) { return (n * sxy - sx * sy) / (n * sxx - sx * sx) }
  {
    t = $1 / 3600; n++
    sx += t; sxx += t * t
    r[n] = $2; sr += $2; sxr += t * $2
    sc += $3; sxc += t * $3
    if (n > 1) { load = ($3 - pc) / ($1 - pt); sl += load; sxl += t * load; m++; smx += t; smxx += t * t }
    pc = $3; pt = $1
    if ($4 == "moves") moving++
    if ($5 != "-") { k++; sk += $5; sxk += t * $5; skx += t; skxx += t * t; if (k == 1) k1 = $5; kl = $5 }
  }
  END {
    printf "== %s over %.0f min, %d samples\n", prog, pt / 60, n
    printf "RSS %.1f MB first, %.1f MB last; growth %+.2f MB/h\n", r[1], r[n], slope(sx, sr, sxx, sxr, n)
    printf "CPU %.1f s in all, %.2f%% of a core on average; change of that share %+.3f points/h\n",
      pc, 100 * sl / m, 100 * slope(smx, sl, smxx, sxl, m)
    printf "screen changed in %d of %d samples\n", moving, n
    if (k > 1) printf "ticks/s %s first, %s last; change %+.2f ticks/s per hour\n", k1, kl, slope(skx, sk, skxx, sxk, k)
  }' "$samples"
