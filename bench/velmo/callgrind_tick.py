#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions per 1 s tick of the running wall clock, counted by callgrind, by part.

Usage: callgrind_tick.py --tools DIR [--settle S] [--seconds S] [--first-minute S]
                         [--keep FILE] PROGRAM

Starts PROGRAM (velmo) on a private Xvfb 1920x1080 under callgrind, lets it start and show
its first frame for the settling time, then zeroes the counts, collects for the measured
seconds and prints the instructions per delivered tick: everything the program ran (the
tick, the painting, sending the changed pixels, the event loop) and, below it, the parts
that the tick's figure is made of. With --first-minute the same run counts the ticks of
the program's first minute too, from S seconds after its start (the settling time must
then be past the minute). bench/table.py calls measure() for velmo and for xclock, whose
ticks are its calls to XtAppAddTimeOut. A 1 s tick is too rare for a toggle on the event loop
to leave the start-up out, hence the zeroing. DIR is the folder of the measurement tools
(for their xkit.py).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

TICK = "plat::Timer::Expired()"
# Each part as the functions whose inclusive cost it is (the first that appears counts).
PARTS = [
    ("the tick's handler", ["velmo::Form1::Timer1_Timer()"]),
    ("  drawing on the surface", ["plat::ImageSurface::DrawLine(float, float, float, float)"]),
    ("  moving the lines", ["plat::Line::Fit()"]),
    ("painting the window", ["QWidgetRepaintManager::paintAndFlush()"]),
    ("  the labels", ["plat::CaptionLabel::paintEvent(QPaintEvent*)",
                      "(anonymous namespace)::ClickableLabel::paintEvent(QPaintEvent*)",
                      "plat::(anonymous namespace)::ClickableLabel::paintEvent(QPaintEvent*)"]),
    ("  fitting captions", ["plat::CaptionFits::Fit(QString const&, QFont const&, QSize const&)"]),
    ("  the lines and shapes", ["plat::GraphicWidget::paintEvent(QPaintEvent*)",
                                "plat::(anonymous namespace)::LineWidget::paintEvent(QPaintEvent*)"]),
    ("  the form's surface", ["plat::FormWidget::paintEvent(QPaintEvent*)"]),
    ("  sending to the X server", ["QWidgetRepaintManager::flush()"]),
]

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from callgrind_calls import calls_to, collected  # noqa: E402


def inclusive(profile):
    """Inclusive instructions of every function, from callgrind_annotate --inclusive."""
    out = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", profile],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    costs = {}
    for line in out.splitlines():
        m = re.match(r"\s*([\d,]+) \([^)]*\)\s+\S*?:(.*?)(?: \[[^]]*\])?$", line)
        if m:
            name = m.group(2).strip()
            costs.setdefault(name, int(m.group(1).replace(",", "")))
    return costs


def free_display():
    for d in range(89, 79, -1):
        if not os.path.exists("/tmp/.X%d-lock" % d):
            return ":%d" % d
    raise SystemExit("no free display among :80 to :89")


def control(pid, order):
    """Asks the callgrind of `pid` to zero its counts or dump them (callgrind_control)."""
    r = subprocess.run(["callgrind_control", order, str(pid)], capture_output=True, text=True)
    if r.returncode:
        raise SystemExit("callgrind_control %s %d: %s" % (order, pid, r.stdout + r.stderr))


def measure(xkit, command, settle=20, seconds=20, tick=TICK, first_minute_from=None,
            display=None, screen="1920x1080x24", keep=None, parts=False):
    """Runs `command` under callgrind on a private Xvfb and counts what it runs per call to
    `tick` over `seconds` after `settle` seconds. With `first_minute_from`, the same run
    also counts, from that many seconds after its start to the end of its first minute,
    the ticks of the first minute (before `settle`, which must then be past 60 s).
    Returns {"instructions", "ticks", "first": {"instructions", "ticks"} or None, and with
    `parts` "costs": each function's inclusive instructions}."""
    if first_minute_from is not None and not first_minute_from < 60 <= settle:
        raise ValueError("the first minute is counted from before 60 s to a settling past it")
    with tempfile.TemporaryDirectory() as tmp, \
            xkit.Xvfb(display or free_display(), screen) as x:
        profile = os.path.join(tmp, "callgrind.out")
        env = dict(x.env, DBUS_SYSTEM_BUS_ADDRESS="unix:path=/nonexistent",
                   DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent",
                   PULSE_SERVER="unix:/nonexistent")
        proc = subprocess.Popen(
            ["setpriv", "--inh-caps=-sys_time", "--bounding-set=-sys_time", "valgrind",
             "--tool=callgrind", "--callgrind-out-file=" + profile] + command,
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        try:
            start = time.monotonic()
            if first_minute_from is not None:
                time.sleep(first_minute_from)
                control(proc.pid, "--zero")
                time.sleep(max(0, start + 60 - time.monotonic()))
                control(proc.pid, "--dump=first-minute")
            time.sleep(max(0, start + settle - time.monotonic()))
            control(proc.pid, "--zero")
            time.sleep(seconds)
            control(proc.pid, "--dump=tick")
        finally:
            xkit.stop_pid(proc, timeout=60)
        # The dumps asked for are numbered in their order; the one at the exit has none.
        dumps = sorted((f for f in os.listdir(tmp) if re.fullmatch(r"callgrind\.out\.\d+", f)),
                       key=lambda f: int(f.rsplit(".", 1)[1]))
        if len(dumps) != (2 if first_minute_from is not None else 1):
            raise SystemExit("callgrind wrote the dumps %s" % ", ".join(sorted(os.listdir(tmp))))
        dumps = [os.path.join(tmp, f) for f in dumps]
        if keep:
            shutil.copyfile(dumps[-1], keep)
        out = {"instructions": collected(dumps[-1]), "ticks": calls_to(dumps[-1], tick),
               "first": None}
        if first_minute_from is not None:
            out["first"] = {"instructions": collected(dumps[0]), "ticks": calls_to(dumps[0], tick)}
        if parts:
            out["costs"] = inclusive(dumps[-1])
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tools", required=True, help="folder of the measurement tools")
    ap.add_argument("--settle", type=float, default=20)
    ap.add_argument("--seconds", type=float, default=20)
    ap.add_argument("--first-minute", type=float, metavar="S",
                    help="also count the first minute's ticks, from S seconds on")
    ap.add_argument("--keep", help="keep the callgrind profile in this file")
    ap.add_argument("-d", "--display")
    ap.add_argument("program")
    args = ap.parse_args()
    if args.first_minute is not None and not args.first_minute < 60 <= args.settle:
        ap.error("--first-minute needs S under 60 and a --settle of 60 or more")
    sys.path.insert(0, os.path.abspath(args.tools))
    import xkit
    m = measure(xkit, [args.program], args.settle, args.seconds,
                first_minute_from=args.first_minute, display=args.display, keep=args.keep,
                parts=True)
    ticks = m["ticks"]
    if not ticks:
        raise SystemExit("no tick was delivered")
    first = m["first"]
    if first and first["ticks"]:
        print("first minute, instructions per tick: %d (%d over %d ticks)"
              % (first["instructions"] // first["ticks"], first["instructions"], first["ticks"]))
    print("instructions per tick: %d (%d over %d ticks)"
          % (m["instructions"] // ticks, m["instructions"], ticks))
    for label, names in PARTS:
        cost = next((m["costs"][n] for n in names if n in m["costs"]), None)
        print("%-28s %s" % (label, "%d" % (cost // ticks) if cost is not None else "—"))


if __name__ == "__main__":
    main()
