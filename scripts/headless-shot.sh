#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# headless-shot.sh NAME BINARY: runs BINARY on a private Xvfb, waits until its window has
# been painted, saves a screenshot and ends both processes.
set -euo pipefail
name="$1"
bin="$2"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
out_dir="$ROOT/build/screenshots"
mkdir -p "$out_dir"
shot="$out_dir/$name.png"

work="$(mktemp -d)"
# The program must never be able to set this machine's clock from here, nor reach a bus.
source "$ROOT/scripts/confined.sh"
trap 'end_private_session "$work"' EXIT
start_private_xvfb "$work"
disp=$XVFB_DISPLAY
DISPLAY="$disp" start_confined "$bin" >/dev/null 2>&1
app_pid=$CONFINED_PID

# Wait for a mapped window, then until the screen shows more than one colour (painted).
for _ in $(seq 200); do
  if DISPLAY="$disp" xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1; then break; fi
  kill -0 "$app_pid" 2>/dev/null || { echo "$name ended before showing a window" >&2; exit 1; }
  sleep 0.05
done
for _ in $(seq 50); do
  DISPLAY="$disp" import -window root "$shot"
  colours=$(convert "$shot" -format '%k' info: 2>/dev/null || echo 1)
  [ "${colours:-1}" -gt 2 ] && break
  sleep 0.2
done
# Let the clocks tick at least once more before the picture that is kept.
sleep 1.5
DISPLAY="$disp" import -window root "$shot"
echo "$name ran on a private X display; screenshot saved to $shot"
