#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a Qt Widgets program runs before its first frame is on screen, on a private Xvfb.

Usage: first_frame_cost.py [--tools DIR] [--screen WxHxD] [--top N] [--libs] [--profile FILE]
                           -- PROGRAM [ARGS...]

Runs PROGRAM under callgrind from its very start to the end of its first painting and
flushing of a window (the first return of QWidgetRepaintManager::paintAndFlush), and prints
the instructions it ran, the shared libraries mapped into it at that moment (valgrind's own
left out) and, with --top, the N functions of most inclusive cost (--profile keeps the whole profile). Instructions are
deterministic: compare two programs by them, not by a time taken on a loaded machine.
DIR is the folder of the measurement tools (xkit.py), by default the build's
MEASUREMENT_TOOLS from ./build.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no caches left in the source tree
FIRST_FRAME = "QWidgetRepaintManager::paintAndFlush()"
NOWHERE = "unix:path=/nonexistent"
QUIET_ENV = {"DBUS_SYSTEM_BUS_ADDRESS": NOWHERE, "DBUS_SESSION_BUS_ADDRESS": NOWHERE,
             "PULSE_SERVER": "unix:/nonexistent"}
NO_CLOCK_RIGHT = ["setpriv", "--inh-caps=-sys_time", "--bounding-set=-sys_time"]


def free_display():
    for d in range(89, 79, -1):
        if not os.path.exists("/tmp/.X%d-lock" % d):
            return ":%d" % d
    raise SystemExit("no free display among :80 to :89")


def mapped_libraries(pid):
    """The shared objects mapped into the process, without valgrind's own."""
    libs = set()
    with open("/proc/%d/maps" % pid) as maps:
        for line in maps:
            path = line.split(None, 5)[5].strip() if len(line.split(None, 5)) > 5 else ""
            if re.search(r"\.so(\.|$)", path) and "valgrind" not in path:
                libs.add(path)
    return sorted(libs)


def measure(xkit, command, screen, timeout=120, display=None):
    """Instructions to the first frame, the libraries mapped then, and the profile's path
    (in a folder the caller removes). The Xvfb runs on `display`, by default a free one."""
    tmp = tempfile.mkdtemp(prefix="first-frame-cost-")
    profile = os.path.join(tmp, "callgrind.out")
    with xkit.Xvfb(display or free_display(), screen) as x:
        proc = subprocess.Popen(
            NO_CLOCK_RIGHT + ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile,
                              "--dump-after=" + FIRST_FRAME] + command,
            env=dict(x.env, **QUIET_ENV), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        try:
            deadline = time.monotonic() + timeout
            first = None
            while first is None:
                dumps = sorted(glob.glob(profile + ".*"), key=lambda p: int(p.rsplit(".", 1)[1]))
                if dumps and "totals:" in open(dumps[0]).read():
                    first = dumps[0]
                elif proc.poll() is not None or time.monotonic() > deadline:
                    raise SystemExit("%s showed no frame under callgrind" % command[0])
                else:
                    time.sleep(0.05)
            libs = mapped_libraries(proc.pid)
        finally:
            xkit.stop_pid(proc, timeout=60)
    with open(first) as f:
        total = next(int(line.split()[1]) for line in f if line.startswith("totals:"))
    return total, libs, first


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tools", help="folder of the measurement tools")
    ap.add_argument("--screen", default="1920x1080x24")
    ap.add_argument("--top", type=int, default=0, help="also print the N costliest functions")
    ap.add_argument("--libs", action="store_true", help="also list the libraries")
    ap.add_argument("--profile", help="keep the profile to the first frame in this file")
    ap.add_argument("cmd", nargs=argparse.REMAINDER)
    args = ap.parse_args()
    cmd = args.cmd[1:] if args.cmd[:1] == ["--"] else args.cmd
    if not cmd:
        ap.error("no PROGRAM given (put it after --)")
    if not args.tools:
        sys.path.insert(0, HERE)
        import table  # noqa: E402
        args.tools = table.cached_tools(os.path.join(HERE, "..", "build"))
    if not args.tools:
        raise SystemExit("the measurement tools' folder is needed: --tools DIR")
    sys.path.insert(0, os.path.abspath(args.tools))
    import xkit  # noqa: E402

    total, libs, profile = measure(xkit, cmd, args.screen)
    print("instructions to the first frame: %d (%.1f M)" % (total, total / 1e6))
    print("shared libraries mapped: %d" % len(libs))
    if args.libs:
        for lib in libs:
            print("  " + lib)
    if args.top:
        out = subprocess.run(["callgrind_annotate", "--inclusive=yes", profile],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
        rows = [line for line in out.splitlines() if re.match(r"\s*[\d,]+ \(", line)]
        print("\n".join(rows[:args.top]))
    if args.profile:
        shutil.copyfile(profile, args.profile)
    shutil.rmtree(os.path.dirname(profile))


if __name__ == "__main__":
    main()
