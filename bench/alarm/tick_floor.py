#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What of dravino's own CPU per 1 ms tick is the machine's floor, and what is its own work.

Usage: tick_floor.py [--tools DIR] [--build DIR] [--rounds N] [-T S] [--cpus PROG,SERVER]
                     [-d :N]

Measures, in rounds whose order turns, three programs that tick every millisecond on a
private Xvfb 1920x1080 (steady_cost.py; the program pinned to CPU PROG, the tool and its
Xvfb to CPU SERVER, as bench/table.py runs them): dravino's probed build, tick_floor (the
least X11 client showing the same change at every tick: 12 put-images of 10x10 pixels and
a flush, nothing else) and the plain-Qt-way clock. For each it prints, median [range] over
the rounds, its own CPU per delivered tick, the X server's, and its voluntary context
switches per tick (its wake-ups); then the ratio of each against the plain clock and what
dravino spends above the floor. The floor is what waking 1000 times a second and sending
those pixels costs here, which no program with that tick can go below: the gap between it
and dravino is all that dravino's own work can still give. DIR is the folder of the
measurement tools (steady_cost.py, xkit.py); by default the build's MEASUREMENT_TOOLS.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no caches left in the source tree
sys.path.insert(0, os.path.dirname(HERE))
from table import NO_CLOCK_RIGHT, QUIET_ENV, cached_tools  # noqa: E402

PROGRAMS = {
    "dravino": ["bench/alarm/dravino_sonda", "5"],
    "floor": ["bench/alarm/tick_floor"],
    "plain": ["bench/anchors/anchor_plain_clock"],
}


def measure(tools, build, name, args):
    cmd = ["env"] + ["%s=%s" % kv for kv in QUIET_ENV.items()] + NO_CLOCK_RIGHT
    cmd += [os.path.join(build, PROGRAMS[name][0])] + PROGRAMS[name][1:]
    prog_cpu, server_cpu = args.cpus.split(",")
    r = subprocess.run(["taskset", "-c", server_cpu, sys.executable,
                        os.path.join(tools, "steady_cost.py"), "-T", str(args.T), "-d",
                        args.display, "--pin", prog_cpu, "--json", "--"] + cmd,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if r.returncode:
        raise SystemExit("%s: steady_cost.py ended with %d: %s" % (name, r.returncode, r.stderr))
    o = json.loads(r.stdout[r.stdout.index("\n{") + 1:])
    ticks = (o.get("probe") or {}).get("ticks_per_s")
    if not ticks or not o.get("cmd") or not o.get("server"):
        raise SystemExit("%s gave no ticks per second" % name)
    return {"own": o["cmd"]["run_ms_per_s"] * 1e3 / ticks,
            "server": o["server"]["run_ms_per_s"] * 1e3 / ticks,
            "wakeups": o["cmd"]["vcsw_per_s"] / ticks,
            "ticks": ticks}


def shown(values, digits=1):
    return "%.*f [%.*f–%.*f]" % (digits, statistics.median(values), digits, min(values),
                                 digits, max(values))


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tools")
    ap.add_argument("--build", default="build")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("-T", type=float, default=10, help="seconds measured per run")
    ap.add_argument("--cpus", default="13,14", help="CPU of the programs, CPU of the server")
    ap.add_argument("-d", "--display", default=":84")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    tools = args.tools or cached_tools(build)
    if not tools:
        raise SystemExit("the measurement tools' folder is needed: --tools DIR")
    names = list(PROGRAMS)
    runs = {n: [] for n in names}
    print("load average %.1f at the start" % os.getloadavg()[0])
    for r in range(args.rounds):
        for n in names[r % len(names):] + names[:r % len(names)]:
            runs[n].append(measure(os.path.abspath(tools), build, n, args))
            m = runs[n][-1]
            print("round %d %-8s own %6.1f µs, X server %5.1f µs, wake-ups %.2f, ticks/s %.0f"
                  % (r + 1, n, m["own"], m["server"], m["wakeups"], m["ticks"]), flush=True)
    print("load average %.1f at the end" % os.getloadavg()[0])
    print("\n| per 1 ms tick | own CPU, µs | X server, µs | wake-ups | ticks/s | own ÷ plain |")
    print("|---|---|---|---|---|---|")
    for n in names:
        ratio = [m["own"] / p["own"] for m, p in zip(runs[n], runs["plain"])]
        print("| %s | %s | %s | %s | %s | %s |" % (
            n, shown([m["own"] for m in runs[n]]), shown([m["server"] for m in runs[n]]),
            shown([m["wakeups"] for m in runs[n]], 2), shown([m["ticks"] for m in runs[n]], 0),
            shown(ratio, 3)))
    above = [d["own"] - f["own"] for d, f in zip(runs["dravino"], runs["floor"])]
    print("\ndravino above the floor: %s µs per tick" % shown(above))


if __name__ == "__main__":
    main()
