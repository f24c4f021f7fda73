#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per tick of dravino's window, tick, painting and flushing together, counted
# by callgrind over a fixed run through whole minutes: ./callgrind_finestra.sh BUILD_DIR [TICKS]
# A repeatable figure for the ratio against later changes (offscreen: without the X server).
set -euo pipefail
build="${1:?usage: callgrind_finestra.sh BUILD_DIR [TICKS]}"
ticks="${2:-6000}"
exec "$(dirname "$0")/../callgrind_per_tick.sh" "$build/bench/alarm/alarm_finestra_ripetuta" \
  'plat::Form::Dispatch(std::function<void ()> const&)' "$ticks"
