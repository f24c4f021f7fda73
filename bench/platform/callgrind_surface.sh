#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions of one iteration of each surface benchmark, counted by callgrind, for the
# ratio against later changes: ./callgrind_surface.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: callgrind_surface.sh BUILD_DIR}"
here="$(cd "$(dirname "$0")" && pwd)"
bench="$build/bench/platform/platform_surface_bench"
while IFS='|' read -r filter function; do
  printf '%-18s ' "$filter"
  "$here/../callgrind_calls.py" "figure::$function" -- "$bench" \
    --benchmark_filter="^$filter\$" --benchmark_min_time=0.3
done <<'LIST'
BM_Strokes/1|Strokes(plat::ImageSurface&, int)
BM_Strokes/1000|Strokes(plat::ImageSurface&, int)
BM_Dots|Dots(plat::ImageSurface&, plat::LcgRandom&)
BM_ChangedTiles|Tiles(plat::raster::ChangedTiles&, QImage&, unsigned int)
BM_ClockTick/1|Tick(figure::Face&, plat::ImageSurface&)
BM_ClockTick/1000|Tick(figure::Face&, plat::ImageSurface&)
LIST
