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
start_confined() {
  "${CONFINED[@]}" "$@" &
  CONFINED_PID=$!
}
