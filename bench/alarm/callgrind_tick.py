#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions per tick of the running alarm clock, counted by callgrind.

Usage: callgrind_tick.py --tools DIR [--seconds S] [--keep FILE] PROGRAM

Starts PROGRAM (dravino) on a private Xvfb 1920x1080 under callgrind, collecting only inside
the event loop (the start-up is left out), ends it after S seconds and prints the
instructions per delivered tick: everything the loop ran (the tick, the painting, sending
the changed pixels, the loop's own overhead) divided by the Timer events delivered. Under
callgrind the program runs some 50 times slower, so each tick does its whole work; the
figure is repeatable, for the ratio against later changes. DIR is the folder of the
measurement tools (for their xkit.py).
"""
import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time

LOOP = "plat::Program::Run()"
TICK = "plat::Timer::Expired()"

# The profile readers are shared with the per-call counter one folder up.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from callgrind_calls import calls_to, collected  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tools", required=True, help="folder of the measurement tools")
    ap.add_argument("--seconds", type=float, default=30)
    ap.add_argument("--keep", help="keep the callgrind profile in this file")
    ap.add_argument("-d", "--display", default=":84")
    ap.add_argument("program")
    args = ap.parse_args()
    sys.path.insert(0, os.path.abspath(args.tools))
    import xkit
    with tempfile.TemporaryDirectory() as tmp, xkit.Xvfb(args.display, "1920x1080x24") as x:
        profile = args.keep or os.path.join(tmp, "callgrind.out")
        env = dict(x.env, DBUS_SYSTEM_BUS_ADDRESS="unix:path=/nonexistent")
        proc = subprocess.Popen(
            ["setpriv", "--inh-caps=-sys_time", "--bounding-set=-sys_time", "valgrind",
             "--tool=callgrind", "--callgrind-out-file=" + profile,
             "--toggle-collect=" + LOOP, args.program],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        time.sleep(args.seconds)
        proc.send_signal(signal.SIGTERM)
        proc.wait(timeout=60)
        summary = collected(profile)
        ticks = calls_to(profile, TICK)
    if not ticks:
        raise SystemExit("no tick was delivered")
    print("instructions per tick: %d (%d over %d ticks)" % (summary // ticks, summary, ticks))


if __name__ == "__main__":
    main()
