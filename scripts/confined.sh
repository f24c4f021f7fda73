# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run a real program of the suite.
# CONFINED is the prefix that runs a command without the right to set the clock (setpriv
# drops CAP_SYS_TIME from the inheritable and bounding sets), with no system or session bus
# and no sound server to reach; a tool that takes a command line gets it in front.
CONFINED=(env DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent PULSE_SERVER=unix:/nonexistent
  setpriv --inh-caps=-sys_time --bounding-set=-sys_time)

# start_confined CMD...: starts CMD so, in the background; CONFINED_PID is CMD's own PID
# (env and setpriv each hand over the process by exec).
CONFINED_PID=""
start_confined() {
  "${CONFINED[@]}" "$@" &
  CONFINED_PID=$!
}

# start_private_xvfb DIR: starts a 1920x1080 Xvfb of its own, which picks a free display
# and writes its number into DIR/display; XVFB_PID and XVFB_DISPLAY (":N") tell which.
# Fails when no display was written within five seconds.
XVFB_PID=""
start_private_xvfb() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$1/display" \
    >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.05; done
  [ -s "$1/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  XVFB_DISPLAY=":$(cat "$1/display")"
}

# end_private_session DIR: ends the confined program and the private Xvfb started above, by
# PID, and removes DIR; for the scripts' EXIT trap.
end_private_session() {
  [ -n "$CONFINED_PID" ] && kill "$CONFINED_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$1"
}
