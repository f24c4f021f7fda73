# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the whole-program scripts.
# measurement_tools BUILD_DIR [TOOLS_DIR]: prints the measurement tools' folder, the one
# given or else the build's MEASUREMENT_TOOLS cache variable; fails saying how to give it.
measurement_tools() {
  local build="$1" tools="${2:-}"
  if [ -z "$tools" ] && [ -f "$build/CMakeCache.txt" ]; then
    tools="$(sed -n 's/^MEASUREMENT_TOOLS:PATH=//p' "$build/CMakeCache.txt")"
  fi
  if [ -z "$tools" ] || [ ! -x "$tools/steady_cost.py" ]; then
    echo "the measurement tools' folder is needed: give it after the build folder," \
      "or once: cmake -DMEASUREMENT_TOOLS=DIR $build" >&2
    return 1
  fi
  (cd "$tools" && pwd)
}
