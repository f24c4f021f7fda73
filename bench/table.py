#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The suite's whole-program figures against their anchors, in one interleaved series.

Usage: table.py [--tools DIR] [--build DIR] [--rounds N] [-T S] [--cpus PROG,SERVER]
                [--frames K] [--callgrind-jobs J] [--skip-callgrind] [--json FILE]
                [--only GROUP|KIND:NAME[@WxH],...] [--replay FILE]

DIR is the folder of the measurement tools (first_frame.py, steady_cost.py, xkit.py); by
default the build's MEASUREMENT_TOOLS cache variable.
Every round measures each program and its anchor back to back, in an order that turns from
round to round, so that the machine's load falls on both alike; the table gives, for each
figure, the median and the range over the rounds of the program, of the anchor and of
their ratio (each round's own ratio). The anchors: `xclock -update 1` (x11-apps), and two
programs of bench/anchors: a minimal Qt window with a line of text and a button, at the size
of each program it is set against (full screen, and pandeo's client size), and the alarm
clock's face done the plain Qt way, full screen. Programs run on CPU PROG and their display
server (Xvfb 1920x1080, or weston headless for the Wayland figures) on CPU SERVER; programs
of the suite run without the right to set the clock and with no bus or sound server to
reach. As the screen grows (800x600 and 3840x2160) each round takes the first frames of
the full-screen programs and of the minimal window, and the resident memory of the
programs and of the plain-Qt-way clock (memory_growth.py). The Wayland figures are series
of their own (alarm/wayland_x11.py): each runs the program on Xvfb and right after it on
weston, the order turning from one series of it to the next, and gives its own ratio.
Instructions come from callgrind, once per program after the rounds (they are deterministic),
J runs at a time: per tick (velmo/callgrind_tick.py; velmo after its first minute and in
it, xclock, dravino at each screen size, the plain-Qt-way clock) and to the first frame
(first_frame_cost.py).
--only runs some of the jobs, still interleaved: groups (second, frame, memory, onems,
wayland, growth) or jobs such as x11:dravino, pair:pandeo, frame:velmo@3840x2160, cg:xclock; the other
figures read n/a. --replay prints again the table of a run that --json saved.
"""
import argparse
import collections
import concurrent.futures
import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no caches left in the source tree
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "velmo"))
# After velmo's: the alarm folder has a callgrind_tick.py of its own.
sys.path.append(os.path.join(HERE, "alarm"))
import callgrind_tick  # noqa: E402
import first_frame_cost  # noqa: E402
import memory_growth  # noqa: E402
import wayland_x11  # noqa: E402
from table_rows import Table, difference_list, median  # noqa: E402


def user_programs():
    """The programs a user starts and the folder of the build that holds each, in the order
    of programs.txt at the root, the list the build reads too."""
    with open(os.path.join(HERE, "..", "programs.txt")) as f:
        rows = [line.split() for line in f if line.strip() and not line.startswith("#")]
    return {name: folder for name, folder, starter in rows if starter == "user"}


PROGRAMS = user_programs()
NOWHERE = "unix:path=/nonexistent"
QUIET_ENV = {"DBUS_SYSTEM_BUS_ADDRESS": NOWHERE, "DBUS_SESSION_BUS_ADDRESS": NOWHERE,
             "PULSE_SERVER": "unix:/nonexistent"}
NO_CLOCK_RIGHT = ["setpriv", "--inh-caps=-sys_time", "--bounding-set=-sys_time"]
# pandeo's client area in pixels (its layout's 8265 × 8070 twips); the other programs
# cover the screen.
PANDEO_SIZE = "551x538"
# The minimal window each program's first frame is set against: the one of its own size.
FRAME_ANCHOR = {name: "minimal_pandeo" if name == "pandeo" else "minimal_full"
                for name in PROGRAMS}
ANCHOR_NAME = {"minimal_full": "minimal Qt window, full screen",
               "minimal_pandeo": "minimal Qt window, " + PANDEO_SIZE.replace("x", "×"),
               "plain": "plain-Qt-way clock, full screen", "xclock": "xclock -update 1"}
SCREEN, SMALL, LARGE = "1920x1080", "800x600", "3840x2160"
GROWN = ("dravino", "velmo")  # the full-screen programs measured as the screen grows
# Per tick under callgrind: the function each delivered tick calls once (xclock re-arms its
# timeout at every tick), the settling seconds, the seconds counted, and for velmo the
# second from which its first minute is counted too.
CALLGRIND_TICK = {"velmo": ("plat::Timer::Expired()", 65, 30, 10),
                  "xclock": ("XtAppAddTimeOut", 10, 30, None),
                  "dravino": ("plat::Timer::Expired()", 15, 20, None),
                  "plain": ("TickProbe::Tick()", 15, 20, None)}
PROBE_SECONDS = 5  # the probed builds print their ticks per second averaged over these
BLOCK_KB = 4096  # a resident block this large at 3840x2160 is a pixel buffer's size
# What the tools say when someone else took the display picked, between the look at its
# lock and the start of its Xvfb: the run is done again on another.
DISPLAY_TAKEN = re.compile(r"display :\d+ is in use by PID|Xvfb :\d+ did not come up")


def timed_jobs():
    """The jobs of a round, each program beside its anchor."""
    pandeo_sized = [n for n, a in FRAME_ANCHOR.items() if a == "minimal_pandeo"]
    full = [n for n, a in FRAME_ANCHOR.items() if a == "minimal_full"]
    frames = ([("frame", n) for n in pandeo_sized]
              + [("frame", "minimal_pandeo"), ("frame", "xclock")]
              + [("frame", n) for n in full[:1]] + [("frame", "minimal_full")]
              + [("frame", n) for n in full[1:]])
    growth = []
    for size in (SMALL, LARGE):
        growth += [("frame", GROWN[0], size), ("frame", "minimal_full", size),
                   ("frame", GROWN[1], size), ("mem", GROWN[0], size), ("mem", "plain", size),
                   ("mem", GROWN[1], size)]
    jobs = [("x11", "velmo"), ("x11", "xclock"),
            ("x11", "dravino"), ("x11", "plain"), ("hog", "dravino"),
            ("x11", "pandeo"), ("pair", "dravino"), ("pair", "pandeo")] + frames + [
            ("x11", "minimal_full")]
    return [j if len(j) == 3 else j + (SCREEN,) for j in jobs] + growth


def callgrind_jobs():
    return [("cg", "velmo", SCREEN), ("cg", "xclock", SCREEN), ("cg", "dravino", SCREEN),
            ("cg", "plain", SCREEN), ("cg", "dravino", SMALL), ("cg", "dravino", LARGE)] + [
            ("cgframe", n, SCREEN) for n in list(PROGRAMS) + sorted(set(FRAME_ANCHOR.values()))]


def groups():
    """The jobs each row group needs, for --only."""
    everything = timed_jobs() + callgrind_jobs()
    pick = lambda test: [j for j in everything if test(*j)]  # noqa: E731
    return {
        "second": pick(lambda k, n, s: k in ("x11", "cg") and n in ("velmo", "xclock")),
        "frame": pick(lambda k, n, s: k in ("frame", "cgframe") and s == SCREEN),
        "memory": pick(lambda k, n, s: k == "x11" and n in ("dravino", "velmo", "pandeo", "plain",
                                                            "minimal_full")),
        "onems": pick(lambda k, n, s: k in ("x11", "hog", "cg") and n in ("dravino", "plain")
                      and s == SCREEN),
        "wayland": pick(lambda k, n, s: k == "pair"),
        "growth": pick(lambda k, n, s: (k in ("frame", "mem") and s != SCREEN)
                       or (k == "cg" and n == "dravino")),
    }


def chosen(only):
    """The jobs that --only names: groups, or KIND:NAME[@WxH]."""
    everything, named = timed_jobs() + callgrind_jobs(), groups()
    wanted = set()
    for item in only.split(","):
        if item in named:
            wanted.update(named[item])
            continue
        kind, _, rest = item.partition(":")
        name, _, size = rest.partition("@")
        job = (kind, name, size or SCREEN)
        if job not in everything:
            raise SystemExit("no such job or group: %s (groups: %s)" % (item, ", ".join(named)))
        wanted.add(job)
    return wanted


class Displays:
    """The displays :80 to :89 handed to the runs, one to each at a time."""

    def __init__(self):
        self.lock = threading.Lock()
        self.taken = set()

    @contextlib.contextmanager
    def one(self):
        with self.lock:
            free = [d for d in range(89, 79, -1)
                    if d not in self.taken and not os.path.exists("/tmp/.X%d-lock" % d)]
            if not free:
                raise SystemExit("no free display among :80 to :89")
            self.taken.add(free[0])
        try:
            yield ":%d" % free[0]
        finally:
            with self.lock:
                self.taken.discard(free[0])


class Bench:
    def __init__(self, args):
        self.args = args
        self.tools = os.path.abspath(args.tools)
        sys.path.insert(0, self.tools)
        global xkit
        import xkit  # noqa: F401
        b = os.path.abspath(args.build)
        self.prog = {name: ["%s/%s/%s" % (b, folder, name)] for name, folder in PROGRAMS.items()}
        self.prog.update({
            "minimal_pandeo": [b + "/bench/anchors/anchor_minimal_window", "--size=" + PANDEO_SIZE],
            "minimal_full": [b + "/bench/anchors/anchor_minimal_window", "--full-screen"],
            "plain": [b + "/bench/anchors/anchor_plain_clock"],
            "xclock": ["xclock", "-update", "1"],
        })
        # Where ticks per second are counted: the bench build with a probe on the tick,
        # averaged over 5 s; the anchor of the plain Qt way counts its own.
        self.probed = {"dravino": [b + "/bench/alarm/dravino_sonda", str(PROBE_SECONDS)]}
        self.cpu_prog, self.cpu_server = args.cpus.split(",")
        self.maps = {}
        self.displays = Displays()
        self.pairs = collections.Counter()  # the series of each program on both sides so far

    def command(self, name, probed=False):
        program = self.probed.get(name, self.prog[name]) if probed else self.prog[name]
        return ["env"] + ["%s=%s" % kv for kv in QUIET_ENV.items()] + NO_CLOCK_RIGHT + program

    def run(self, *job):
        for _ in range(3):
            try:
                return self.run_once(*job)
            except SystemExit as e:
                if not DISPLAY_TAKEN.search(str(e)):
                    raise
                print("%s: again on another display" % str(e).strip(), file=sys.stderr)
        raise SystemExit("no display could be had for %s %s %s" % job)

    def tool(self, command):
        """A measurement tool's output; what it said on failing, in the SystemExit."""
        r = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if r.returncode:
            raise SystemExit("%s ended with %d: %s" % (" ".join(command), r.returncode, r.stderr))
        return r.stdout

    def run_once(self, kind, name, size):
        if kind in ("x11", "hog"):
            return self.steady(name, hog=kind == "hog")
        if kind == "pair":
            return self.pair(name)
        if kind == "frame":
            return self.first_frames(name, size)
        if kind == "mem":
            return memory_growth.measure(self.prog[name][0], size, self.args.settle)
        return self.instructions(kind, name, size)

    # ------------------------------------------------------------------ X11
    def steady(self, name, hog=False):
        """steady_cost.py on Xvfb: the program pinned to its CPU, the tool and its Xvfb to
        the server's CPU."""
        hog_proc = None
        if hog:
            hog_proc = subprocess.Popen(["taskset", "-c", self.cpu_prog, "sh", "-c",
                                         "while :; do :; done"], start_new_session=True)
        try:
            with self.displays.one() as display:
                out = self.tool(
                    ["taskset", "-c", self.cpu_server, sys.executable,
                     os.path.join(self.tools, "steady_cost.py"), "-T", str(self.args.T),
                     "-d", display, "--pin", self.cpu_prog, "--json", "--"]
                    + self.command(name, probed=True))
        finally:
            if hog_proc:
                xkit.stop_pid(hog_proc)
        return json.loads(out[out.index("\n{") + 1:])

    def first_frames(self, name, size):
        with self.displays.one() as display:
            out = self.tool(
                ["taskset", "-c", self.cpu_server, sys.executable,
                 os.path.join(self.tools, "first_frame.py"), "-n", str(self.args.frames),
                 "-d", display, "--screen", size + "x24", "--json", "--",
                 "taskset", "-c", self.cpu_prog] + self.command(name))
        runs = json.loads(out[out.index("\n{") + 1:])["runs"]
        good = [r for r in runs if r.get("rc") == 0 and r.get("content_ms", -1) >= 0]
        if size == SCREEN:
            # When the window maps, for telling the start before the window from its first
            # paint.
            self.maps.setdefault(name, []).append(median([r["map_ms"] for r in good]))
        return median([r["content_ms"] for r in good])

    # ------------------------------------------------------------------ Wayland
    def pair(self, name):
        """The program on X11 and right after it on weston (headless), or the other way round
        at every other series of it, so that each series' ratio compares runs taken side by
        side: both sides the same command (dravino's probed build), pinned alike."""
        series = wayland_x11.Series(self.command(name, probed=True), self.tools, self.args.cpus,
                                    self.args.T)
        x11_first = self.pairs[name] % 2 == 0
        self.pairs[name] += 1
        with self.displays.one() as display:
            return series.pair(display, x11_first)

    # ------------------------------------------------------------------ callgrind
    def instructions(self, kind, name, size):
        """Instructions to the first frame (and the libraries mapped then), or per tick."""
        with self.displays.one() as display:
            if kind == "cgframe":
                total, libs, profile = first_frame_cost.measure(
                    xkit, self.prog[name], size + "x24", display=display)
                shutil.rmtree(os.path.dirname(profile))
                return {"instructions": total, "libraries": len(libs)}
            tick, settle, seconds, first_from = CALLGRIND_TICK[name]
            return callgrind_tick.measure(xkit, self.prog[name], settle, seconds, tick,
                                          first_minute_from=first_from, display=display,
                                          screen=size + "x24")


def cached_tools(build):
    """The build's MEASUREMENT_TOOLS cache variable, or None."""
    try:
        with open(os.path.join(build, "CMakeCache.txt")) as cache:
            for line in cache:
                if line.startswith("MEASUREMENT_TOOLS:PATH="):
                    return line.split("=", 1)[1].strip() or None
    except OSError:
        pass
    return None


def per_tick(run, side, ticks):
    r = run.get(side) or {}
    return r.get("run_ms_per_s", 0) * 1e3 / ticks if ticks else None


def stopped(run):
    """Whether the probe printed last before it had counted PROBE_SECONDS seconds: the
    ticks stopped early in the run (the probe prints from a tick), and its count, from
    before the window measured, says nothing of the window."""
    probe = run.get("probe")
    return bool(probe) and probe.get("window_s", PROBE_SECONDS) < PROBE_SECONDS


def ticks_per_s(run):
    return None if stopped(run) else (run.get("probe") or {}).get("ticks_per_s")


def stalled(runs):
    return sum(1 for o in runs if stopped(o))


def pair_stopped(pair):
    return any(stopped(pair[side]) for side in ("x11", "wayland"))


def pair_cpu(pairs, side, parts):
    """Percent of a CPU, the parts (own, server) summed, of one side of each series; none
    for a series whose ticks stopped on either side, which has nothing to set against."""
    def cpu(run):
        if any(not run.get(part) for part in parts):
            return None  # the program or its server was gone before the end
        return sum(run[part]["run_s"] for part in parts) * 100 / run["seconds"]
    return [None if pair_stopped(p) else cpu(p[side]) for p in pairs]


def pair_ticks(pair, side):
    return None if pair_stopped(pair) else pair[side].get("ticks_per_s")


def pixels(size):
    w, h = size.split("x")
    return int(w) * int(h)


def shown(size):
    return size.replace("x", "×")


def figures(results, cg, maps):
    """The table's rows from every round's runs and the callgrind counts."""
    t = Table()
    x = lambda n: results[("x11", n, SCREEN)]  # noqa: E731
    le = lambda g: (lambda m: m <= g)  # noqa: E731

    def tick_k(name, size=SCREEN, part=None):
        """Thousands of instructions per tick, as a list of the one callgrind run."""
        m = cg.get(("cg", name, size))
        m = m and (m[part] if part else m)
        return [m["instructions"] / m["ticks"] / 1e3] if m and m["ticks"] else []

    t.section("velmo's 1 s tick")
    t.add("velmo instructions per 1 s tick after its first minute, k", ANCHOR_NAME["xclock"],
          tick_k("velmo"), tick_k("xclock"), "≤ 1.0×", le(1.0))
    t.add("velmo instructions per 1 s tick in its first minute, k", ANCHOR_NAME["xclock"],
          tick_k("velmo", part="first"), tick_k("xclock"))
    for side, label, test in (("cmd", "own", le(1.0)), ("server", "X server", le(1.0))):
        t.add("velmo %s CPU per 1 s tick, µs" % label, ANCHOR_NAME["xclock"],
              [per_tick(o, side, 1) for o in x("velmo")],
              [per_tick(o, side, 1) for o in x("xclock")],
              "≤ 1.0×", test)
    both = lambda o: per_tick(o, "cmd", 1) + per_tick(o, "server", 1)  # noqa: E731
    t.add("velmo own + X server CPU per 1 s tick, µs", ANCHOR_NAME["xclock"],
          [both(o) for o in x("velmo")], [both(o) for o in x("xclock")])

    t.section("first frame, %s" % shown(SCREEN))
    frames = lambda n, size=SCREEN: results[("frame", n, size)]  # noqa: E731
    for n in PROGRAMS:
        t.add("first painted frame %s, ms" % n, ANCHOR_NAME[FRAME_ANCHOR[n]], frames(n),
              frames(FRAME_ANCHOR[n]), "≤ 1.1×", le(1.1))
    t.add("first painted frame xclock, ms", ANCHOR_NAME["minimal_pandeo"], frames("xclock"),
          frames("minimal_pandeo"))
    # Qt's own first frame as the window grows from pandeo's size to the whole screen.
    t.add("first painted frame minimal Qt window full screen, ms", ANCHOR_NAME["minimal_pandeo"],
          frames("minimal_full"), frames("minimal_pandeo"))
    for n in PROGRAMS:
        t.add("window mapped %s, ms" % n, ANCHOR_NAME[FRAME_ANCHOR[n]], maps.get(n, []),
              maps.get(FRAME_ANCHOR[n], []))
    frame_cost = lambda n, k: ([cg[("cgframe", n, SCREEN)][k]]  # noqa: E731
                               if ("cgframe", n, SCREEN) in cg else [])
    for n in PROGRAMS:
        t.add("instructions to the first frame %s, M" % n, ANCHOR_NAME[FRAME_ANCHOR[n]],
              [v / 1e6 for v in frame_cost(n, "instructions")],
              [v / 1e6 for v in frame_cost(FRAME_ANCHOR[n], "instructions")], "≤ 1.1×", le(1.1))
    for n in PROGRAMS:
        t.add("shared libraries mapped at the first frame %s" % n, ANCHOR_NAME[FRAME_ANCHOR[n]],
              frame_cost(n, "libraries"), frame_cost(FRAME_ANCHOR[n], "libraries"))

    t.section("resident memory, %s" % shown(SCREEN))
    rss = lambda n: [o["cmd"]["rss_max_kb"] / 1024 for o in x(n)]  # noqa: E731
    for n in ("dravino", "velmo"):
        t.add("resident memory %s, MB" % n, ANCHOR_NAME["plain"], rss(n), rss("plain"),
              "≤ 0.95×", le(0.95))
    # pandeo's window is far smaller than the full-screen plain clock: a figure to read only.
    for n in ("pandeo", "minimal_full"):
        t.add("resident memory %s, MB" % n.replace("minimal_full", "minimal Qt window full screen"),
              ANCHOR_NAME["plain"], rss(n), rss("plain"))

    t.section("dravino's 1 ms tick")
    for side, label, goal in (("cmd", "own", 0.2), ("server", "X server", 0.3)):
        t.add("dravino %s CPU per 1 ms tick, µs" % label, ANCHOR_NAME["plain"],
              [per_tick(o, side, ticks_per_s(o)) for o in x("dravino")],
              [per_tick(o, side, ticks_per_s(o)) for o in x("plain")], "≤ %.1f×" % goal,
              le(goal))
    t.add("dravino instructions per tick, k", ANCHOR_NAME["plain"], tick_k("dravino"),
          tick_k("plain"), "≤ 0.10×", le(0.10))
    # A run whose ticks stopped misses the goal, whatever the other runs counted.
    for runs, label, goal in ((x("dravino"), "idle", 995),
                              (results[("hog", "dravino", SCREEN)], "CPU hog on its CPU", 990)):
        stops = stalled(runs)
        said = "; the ticks stopped in %d of %d runs" % (stops, len(runs)) if stops else ""
        t.add("dravino ticks delivered per s, %s%s" % (label, said),
              "the limit, 1000", [ticks_per_s(o) for o in runs], None, "≥ %d" % goal,
              lambda m, g=goal, s=stops: m >= g and not s)
    t.add("plain-Qt-way clock ticks delivered per s, idle", "the limit, 1000",
          [ticks_per_s(o) for o in x("plain")], None)

    t.section("native Wayland (weston headless, %s), each series on both sides" % shown(SCREEN))
    for n in ("dravino", "pandeo"):
        pairs = results[("pair", n, SCREEN)]
        t.add("%s own CPU, %%" % n, "the same on X11", pair_cpu(pairs, "wayland", ["own"]),
              pair_cpu(pairs, "x11", ["own"]), "≤ 1.2×", le(1.2))
        t.add("%s own + server CPU, %%" % n, "the same on X11",
              pair_cpu(pairs, "wayland", ["own", "server"]),
              pair_cpu(pairs, "x11", ["own", "server"]))
    t.add("dravino ticks delivered per s on Wayland", "the same on X11",
          [pair_ticks(p, "wayland") for p in results[("pair", "dravino", SCREEN)]],
          [pair_ticks(p, "x11") for p in results[("pair", "dravino", SCREEN)]])
    # A series whose two runs found the machine differently busy compares them less well.
    busy = lambda side: [p[side].get("machine_busy_cpus")  # noqa: E731
                         for p in results[("pair", "dravino", SCREEN)]]
    for side, name in (("x11", "X11"), ("wayland", "Wayland")):
        t.add("CPUs busy on the whole machine while dravino ran on %s" % name, "—", busy(side))

    t.section("as the screen grows, %s → %s" % (shown(SMALL), shown(LARGE)))
    t.add("dravino instructions per tick at %s, k" % shown(SMALL), "—", tick_k("dravino", SMALL))
    for size in (SCREEN, LARGE):
        t.add("dravino instructions per tick at %s, k" % shown(size),
              "dravino at %s" % shown(SMALL), tick_k("dravino", size), tick_k("dravino", SMALL),
              "≤ 1.1× (flat)", le(1.1))
    added = (pixels(LARGE) - pixels(SMALL)) / 1e6
    grown = lambda n: [d / added if d is not None else None  # noqa: E731
                       for d in difference_list(frames(n, LARGE), frames(n, SMALL))]
    for n in GROWN:
        for size in (SMALL, LARGE):
            t.add("first painted frame %s at %s, ms" % (n, shown(size)),
                  "minimal Qt window, full screen at %s" % shown(size), frames(n, size),
                  frames("minimal_full", size))
        t.add("first frame %s: ms more per added million pixels" % n,
              "minimal Qt window, full screen", grown(n), grown("minimal_full"), "≤ 1.1×",
              le(1.1))
    mem = lambda n, size: results[("mem", n, size)]  # noqa: E731
    for n in GROWN:
        for size in (SMALL, LARGE):
            t.add("resident memory %s at %s, MB" % (n, shown(size)),
                  "plain-Qt-way clock at %s" % shown(size),
                  [m["VmRSS"] / 1024 for m in mem(n, size)],
                  [m["VmRSS"] / 1024 for m in mem("plain", size)])
    growth = lambda n: [(b["VmRSS"] - a["VmRSS"]) * 1024 / (added * 1e6)  # noqa: E731
                        for a, b in zip(mem(n, SMALL), mem(n, LARGE))]
    large_blocks = lambda n: [[r for r, _, _ in m["blocks"] if r >= BLOCK_KB]  # noqa: E731
                              for m in mem(n, LARGE)]
    for n in GROWN:
        t.add("resident memory %s: bytes more per added pixel" % n, "plain-Qt-way clock",
              growth(n), growth("plain"), "≤ 4.5 B (one 4 B buffer)", le(4.5), on_ratio=False)
    for n in GROWN:
        last = large_blocks(n)[-1:] or [[]]
        t.add("resident blocks of %d MB or more %s at %s (last round: %s)"
              % (BLOCK_KB // 1024, n, shown(LARGE),
                 ", ".join("%.1f MB" % (r / 1024) for r in last[0]) or "none"),
              "plain-Qt-way clock", [len(b) for b in large_blocks(n)],
              [len(b) for b in large_blocks("plain")], "≤ 1 (the window's buffer)", le(1),
              on_ratio=False)
    return t


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tools", help="folder of the measurement tools (default: the build's"
                    " MEASUREMENT_TOOLS)")
    ap.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("-T", type=float, default=10, help="seconds measured per run")
    ap.add_argument("--cpus", default="13,14", help="CPU of the programs, CPU of the servers")
    ap.add_argument("--frames", type=int, default=5, help="first frames per program per round")
    ap.add_argument("--settle", type=float, default=3,
                    help="seconds after the window maps before its memory is read")
    ap.add_argument("--callgrind-jobs", type=int, default=3, help="callgrind runs at a time")
    ap.add_argument("--skip-callgrind", action="store_true")
    ap.add_argument("--json", help="write every run here too")
    ap.add_argument("--replay", metavar="FILE", help="print the table of the runs --json wrote")
    ap.add_argument("--only", help="run only these groups or jobs (see above)")
    args = ap.parse_args()
    if args.replay:
        with open(args.replay) as f:
            saved = json.load(f)
        keyed = lambda runs: {tuple(k.split()): v for k, v in runs.items()}  # noqa: E731
        print(saved["heading"])
        print(figures(collections.defaultdict(list, keyed(saved["runs"])),
                      keyed(saved["callgrind"]), saved["maps"]).markdown())
        return
    args.tools = args.tools or cached_tools(args.build)
    if not args.tools:
        raise SystemExit("the measurement tools' folder is needed: --tools DIR, or once: "
                         "cmake -DMEASUREMENT_TOOLS=DIR " + args.build)
    if not shutil.which("xclock"):
        raise SystemExit("xclock (x11-apps) is the anchor of the 1 s tick; it is not installed")
    bench = Bench(args)
    started, load = time.monotonic(), os.getloadavg()

    jobs, counted = timed_jobs(), [] if args.skip_callgrind else callgrind_jobs()
    if args.only:
        wanted = chosen(args.only)
        jobs, counted = [j for j in jobs if j in wanted], [j for j in counted if j in wanted]
    results, cg = collections.defaultdict(list), {}  # a figure not run reads n/a
    try:
        for r in range(args.rounds):
            order = jobs[r % len(jobs):] + jobs[:r % len(jobs)] if jobs else []
            if r % 2:
                order.reverse()
            for job in order:
                print("round %d: %s %s %s" % ((r + 1,) + job), file=sys.stderr, flush=True)
                results[job].append(bench.run(*job))
        if counted:
            xkit.helper("xwatch")  # built once, before the runs that start their Xvfb at once
            print("callgrind, %d at a time: %s" % (args.callgrind_jobs, ", ".join(
                "%s %s %s" % j for j in counted)), file=sys.stderr, flush=True)
            with concurrent.futures.ThreadPoolExecutor(args.callgrind_jobs) as pool:
                running = {job: pool.submit(bench.run, *job) for job in counted}
                for job, f in running.items():
                    cg[job] = f.result()
    finally:
        heading = ("\n%d rounds, %g s per run, programs on CPU %s, servers on CPU %s; median"
                   " [min–max]; callgrind once; %.0f s; load average %.1f at the start,"
                   " %.1f at the end"
                   % (args.rounds, args.T, bench.cpu_prog, bench.cpu_server,
                      time.monotonic() - started, load[0], os.getloadavg()[0]))
        if args.json:  # what was measured, even when a run failed
            with open(args.json, "w") as f:
                json.dump({"heading": heading, "maps": bench.maps,
                           "runs": {"%s %s %s" % k: v for k, v in results.items()},
                           "callgrind": {"%s %s %s" % k: v for k, v in cg.items()}}, f, indent=1)
    print(heading)
    print(figures(results, cg, bench.maps).markdown())

if __name__ == "__main__":
    main()
