#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/fuzz.sh TARGET MINUTES — runs one fuzz target (readers, writers, calendar,
# calculator) for MINUTES under libFuzzer with AddressSanitizer and UBSan.
# It builds the targets with clang in build-fuzz/, starts from the checked-in seeds and
# keeps what it finds in build-fuzz/: new inputs under corpus/TARGET, crashing ones under
# findings/TARGET (copy those into tests/fuzz/corpus/TARGET once mended, so the fuzz
# tests keep checking them).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/scripts/deps.sh"

target="${1:-}"
minutes="${2:-}"
case "$target" in
  readers | writers | calendar | calculator) ;;
  *) echo "usage: bench/fuzz.sh readers|writers|calendar|calculator MINUTES" >&2; exit 2 ;;
esac
[[ "$minutes" =~ ^[1-9][0-9]*$ ]] || { echo "MINUTES must be a whole number from 1" >&2; exit 2; }

install_missing cmake ninja-build clang libclang-rt-14-dev

out="$ROOT/build-fuzz"
if [ ! -f "$out/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$out" -G Ninja -DFUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$out" --target "fuzz_$target"

mkdir -p "$out/corpus/$target" "$out/findings/$target"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
log="$out/fuzz-$target.log"
echo "fuzzing $target for $minutes min (log: $log)"
"$out/tests/fuzz/fuzz_$target" -max_total_time=$((minutes * 60)) -print_final_stats=1 \
  -artifact_prefix="$out/findings/$target/" \
  "$out/corpus/$target" "$ROOT/tests/fuzz/corpus/$target" >"$log" 2>&1 || true
grep -E 'broken property|ERROR|runtime error|SUMMARY|stat::' "$log" || true
# A slow unit is an input that took more than 10 s once; on a busy machine that is the
# machine, so those are counted apart (run one again to see: fuzz_TARGET FILE).
found="$(find "$out/findings/$target" -type f ! -name 'slow-unit-*' | wc -l)"
slow="$(find "$out/findings/$target" -type f -name 'slow-unit-*' | wc -l)"
executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
echo "== $target: ${executions:-?} executions in $minutes min, $found finding(s)" \
  "and $slow slow unit(s) in $out/findings/$target"
[ "$found" -eq 0 ]
