#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per tick of the alarm clock's clock work and painting, counted by
# callgrind inside the tick only: ./callgrind.sh BUILD_DIR [TICKS]
set -euo pipefail
build="${1:?usage: callgrind.sh BUILD_DIR [TICKS]}"
ticks="${2:-1000}"
exec "$(dirname "$0")/../callgrind_per_tick.sh" "$build/bench/clockcore/clockcore_tick_ripetuto" \
  'banco::Banco::Tick()' "$ticks"
