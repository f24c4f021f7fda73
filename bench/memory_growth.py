#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Resident memory after the first frame, as the screen grows.

Usage: memory_growth.py [--build DIR] [--sizes 1920x1080,3840x2160] [--settle S] [PROGRAM...]

For each screen size, starts each full-screen program (velmo and dravino by default) and the
plain-Qt-way clock of bench/anchors (full screen as well) on a private Xvfb of that size,
confined as every script runs a program of the suite, waits until the window is mapped and
then the settling time (the first frame and its first ticks), and reads the process's
memory: VmRSS, its anonymous and shared parts, and its largest resident blocks. Then prints
each program's resident memory against the anchor's at the same size, and how much it grows
per pixel from the smallest size to the largest: one pixel buffer a window is 4 B a pixel.
"""
import argparse
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CONFINED = ["env", "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent",
            "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent", "PULSE_SERVER=unix:/nonexistent",
            "setpriv", "--inh-caps=-sys_time", "--bounding-set=-sys_time"]


def programs(build):
    out = {}
    with open(os.path.join(HERE, "..", "programs.txt")) as f:
        for line in f:
            fields = line.split("#", 1)[0].split()
            if len(fields) == 3:
                out[fields[0]] = os.path.join(build, fields[1], fields[0])
    out["plain"] = os.path.join(build, "bench", "anchors", "anchor_plain_clock")
    return out


class Xvfb:
    """A private Xvfb of the given size, on the display it picks; ended by its PID."""

    def __init__(self, size):
        r, w = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", size + "x24", "-nolisten", "tcp",
             "-noreset"], pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
        os.close(r)
        if not number.strip():
            self.end()
            sys.exit("Xvfb did not start")
        self.display = ":" + number.decode().strip()

    def end(self):
        self.proc.terminate()
        self.proc.wait()


def mapped(display, timeout=30):
    """Waits until a top-level window is viewable on the display."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        tree = subprocess.run(["xwininfo", "-display", display, "-root", "-children"],
                              capture_output=True, text=True).stdout
        for wid in re.findall(r"^\s+(0x[0-9a-f]+) ", tree, re.M):
            info = subprocess.run(["xwininfo", "-display", display, "-id", wid],
                                  capture_output=True, text=True).stdout
            if "IsViewable" in info:
                return True
        time.sleep(0.05)
    return False


def memory(pid):
    status = open("/proc/%d/status" % pid).read()
    out = {k: int(re.search(k + r":\s+(\d+)", status).group(1))
           for k in ("VmRSS", "RssAnon", "RssShmem")}
    blocks = []
    size = rss = 0
    name = ""
    for line in open("/proc/%d/smaps" % pid):
        if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
            if rss:
                blocks.append((rss, size, name))
            fields = line.split()
            name = fields[5] if len(fields) > 5 else "[anonymous]"
            size = rss = 0
        elif line.startswith("Size:"):
            size = int(line.split()[1])
        elif line.startswith("Rss:"):
            rss = int(line.split()[1])
    if rss:
        blocks.append((rss, size, name))
    out["blocks"] = sorted((b for b in blocks if not b[2].startswith("/usr")), reverse=True)[:3]
    return out


def measure(command, size, settle):
    x = Xvfb(size)
    try:
        env = dict(os.environ, DISPLAY=x.display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        proc = subprocess.Popen(CONFINED + [command], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            if not mapped(x.display):
                sys.exit("%s: no window on %s" % (command, size))
            time.sleep(settle)
            return memory(proc.pid)
        finally:
            proc.terminate()
            proc.wait()
    finally:
        x.end()


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build")
    ap.add_argument("--sizes", default="1920x1080,3840x2160")
    ap.add_argument("--settle", type=float, default=3)
    ap.add_argument("programs", nargs="*", default=["dravino", "velmo"])
    args = ap.parse_args()
    known = programs(os.path.abspath(args.build))
    sizes = args.sizes.split(",")
    names = args.programs + ["plain"]
    seen = {}
    for size in sizes:
        for n in names:
            m = measure(known[n], size, args.settle)
            seen[(n, size)] = m
            print("%-8s %-10s RSS %7.1f MB (anonymous %6.1f, shared %6.1f); largest blocks: %s"
                  % (n, size, m["VmRSS"] / 1024, m["RssAnon"] / 1024, m["RssShmem"] / 1024,
                     ", ".join("%.1f of %.1f MB %s" % (r / 1024, s / 1024, name)
                               for r, s, name in m["blocks"])), flush=True)
    pixels = lambda s: int(s.split("x")[0]) * int(s.split("x")[1])  # noqa: E731
    print()
    for n in names:
        ratios = ["%s %.2f×" % (s, seen[(n, s)]["VmRSS"] / seen[("plain", s)]["VmRSS"])
                  for s in sizes]
        growth = ""
        if len(sizes) > 1:
            added = pixels(sizes[-1]) - pixels(sizes[0])
            kb = seen[(n, sizes[-1])]["VmRSS"] - seen[(n, sizes[0])]["VmRSS"]
            growth = "; grows %.1f B a pixel from %s to %s" % (kb * 1024 / added, sizes[0],
                                                                sizes[-1])
        print("%-8s against the plain Qt way: %s%s" % (n, ", ".join(ratios), growth))


if __name__ == "__main__":
    main()
