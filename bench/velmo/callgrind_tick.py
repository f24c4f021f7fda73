#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions per 1 s tick of the running wall clock, counted by callgrind, by part.

Usage: callgrind_tick.py --tools DIR [--settle S] [--seconds S] [--keep FILE] PROGRAM

Starts PROGRAM (velmo) on a private Xvfb 1920x1080 under callgrind, lets it start and show
its first frame for the settling time, then zeroes the counts, collects for the measured
seconds and prints the instructions per delivered tick: everything the program ran (the
tick, the painting, sending the changed pixels, the event loop) and, below it, the parts
that the tick's figure is made of. A 1 s tick is too rare for a toggle on the event loop
to leave the start-up out, hence the zeroing. DIR is the folder of the measurement tools
(for their xkit.py).
"""
import argparse
import os
import re
import signal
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
    ("  the labels", ["(anonymous namespace)::ClickableLabel::paintEvent(QPaintEvent*)",
                      "plat::(anonymous namespace)::ClickableLabel::paintEvent(QPaintEvent*)"]),
    ("  fitting captions", ["plat::CaptionFits::Fit(QString const&, QFont const&, QSize const&)"]),
    ("  the lines", ["plat::(anonymous namespace)::LineWidget::paintEvent(QPaintEvent*)"]),
    ("  the shapes", ["plat::(anonymous namespace)::ShapeWidget::paintEvent(QPaintEvent*)"]),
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


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tools", required=True, help="folder of the measurement tools")
    ap.add_argument("--settle", type=float, default=20)
    ap.add_argument("--seconds", type=float, default=20)
    ap.add_argument("--keep", help="keep the callgrind profile in this file")
    ap.add_argument("-d", "--display")
    ap.add_argument("program")
    args = ap.parse_args()
    sys.path.insert(0, os.path.abspath(args.tools))
    import xkit
    display = args.display or free_display()
    with tempfile.TemporaryDirectory() as tmp, xkit.Xvfb(display, "1920x1080x24") as x:
        profile = os.path.join(tmp, "callgrind.out")
        env = dict(x.env, DBUS_SYSTEM_BUS_ADDRESS="unix:path=/nonexistent",
                   DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent",
                   PULSE_SERVER="unix:/nonexistent")
        proc = subprocess.Popen(
            ["setpriv", "--inh-caps=-sys_time", "--bounding-set=-sys_time", "valgrind",
             "--tool=callgrind", "--callgrind-out-file=" + profile, args.program],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        try:
            time.sleep(args.settle)
            subprocess.run(["callgrind_control", "--zero", str(proc.pid)], check=True,
                           stdout=subprocess.DEVNULL)
            time.sleep(args.seconds)
            subprocess.run(["callgrind_control", "--dump=tick", str(proc.pid)], check=True,
                           stdout=subprocess.DEVNULL)
        finally:
            proc.send_signal(signal.SIGTERM)
            proc.wait(timeout=60)
        dumps = sorted(f for f in os.listdir(tmp) if f.startswith("callgrind.out.") and
                       not f.endswith(".%d" % proc.pid))
        dumps = [f for f in dumps if re.fullmatch(r"callgrind\.out\.\d+\.1", f)] or dumps
        if not dumps:
            raise SystemExit("callgrind wrote no dump: " + ", ".join(os.listdir(tmp)))
        dump = os.path.join(tmp, dumps[0])
        if args.keep:
            subprocess.run(["cp", dump, args.keep], check=True)
        summary = collected(dump)
        ticks = calls_to(dump, TICK)
        costs = inclusive(dump)
    if not ticks:
        raise SystemExit("no tick was delivered")
    print("instructions per tick: %d (%d over %d ticks)" % (summary // ticks, summary, ticks))
    for label, names in PARTS:
        cost = next((costs[n] for n in names if n in costs), None)
        print("%-28s %s" % (label, "%d" % (cost // ticks) if cost is not None else "—"))


if __name__ == "__main__":
    main()
