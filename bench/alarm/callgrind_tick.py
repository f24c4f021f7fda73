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
import re
import signal
import subprocess
import sys
import tempfile
import time

LOOP = "plat::Program::Run()"
TICK = "plat::Timer::Expired()"


def calls_to(profile, function):
    """Sum of the calls to a function over the profile's call records."""
    names = {}
    total = 0
    target = None
    with open(profile) as f:
        for line in f:
            m = re.match(r"c?fn=\((\d+)\)(?: (.*))?", line)
            if m:
                if m.group(2):
                    names[m.group(1)] = m.group(2).strip()
                if line.startswith("cfn="):
                    target = names.get(m.group(1))
                continue
            if line.startswith("calls=") and target == function:
                total += int(line.split("=")[1].split()[0])
                target = None
    return total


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
        summary = 0
        with open(profile) as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    summary = int(line.split()[1])
        ticks = calls_to(profile, TICK)
    if not ticks:
        raise SystemExit("no tick was delivered")
    print("instructions per tick: %d (%d over %d ticks)" % (summary // ticks, summary, ticks))


if __name__ == "__main__":
    main()
