#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per 1 s tick of velmo's window, tick and painting together, counted by
# callgrind over a fixed run: ./callgrind_form1.sh BUILD_DIR [TICKS]
# A repeatable figure for the ratio against later changes (offscreen: without the X server).
set -euo pipefail
build="${1:?usage: callgrind_form1.sh BUILD_DIR [TICKS]}"
ticks="${2:-300}"
exec "$(dirname "$0")/../callgrind_per_tick.sh" "$build/bench/velmo/velmo_form1_ripetuta" \
  '(anonymous namespace)::Tick(support::TestServices&, velmo::Form1&)' "$ticks"
