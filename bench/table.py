#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The suite's whole-program figures against their anchors, in one interleaved series.

Usage: table.py [--tools DIR] [--build DIR] [--rounds N] [-T S] [--cpus PROG,SERVER]
                [--frames K] [--skip-callgrind] [--json FILE] [--only KIND:NAME,...]

DIR is the folder of the measurement tools (first_frame.py, steady_cost.py, xkit.py); by
default the build's MEASUREMENT_TOOLS cache variable.
Every round measures each program and its anchor back to back, in an order that turns from
round to round, so that the machine's load falls on both alike; the table gives, for each
figure, the median and the range over the rounds of the program, of the anchor and of
their ratio (each round's own ratio). The anchors: `xclock -update 1` (x11-apps), and two
programs of bench/anchors: a minimal Qt window with a line of text and a button, at the size
of each program it is set against (full screen, and pandeo's client size), and the alarm
clock's face done the plain Qt way, full screen. Programs run on CPU PROG and their display server (Xvfb 1920x1080, or weston headless
for the Wayland figures) on CPU SERVER; programs of the suite run without the right to set
the clock and with no bus or sound server to reach. Instructions per tick, and to the first
frame (first_frame_cost.py), come from one callgrind run of each program at the end.
"""
import argparse
import collections
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no caches left in the source tree
sys.path.insert(0, HERE)
import callgrind_calls  # noqa: E402
import first_frame_cost  # noqa: E402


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


class Bench:
    def __init__(self, args):
        self.args = args
        self.tools = os.path.abspath(args.tools)
        sys.path.insert(0, self.tools)
        global xkit, steady_cost
        import xkit  # noqa: F401
        import steady_cost  # noqa: F401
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
        self.probed = {"dravino": [b + "/bench/alarm/dravino_sonda", "5"]}
        self.cpu_prog, self.cpu_server = args.cpus.split(",")
        self.maps = {}

    def command(self, name, probed=False):
        program = self.probed.get(name, self.prog[name]) if probed else self.prog[name]
        return ["env"] + ["%s=%s" % kv for kv in QUIET_ENV.items()] + NO_CLOCK_RIGHT + program

    def display(self):
        for d in range(89, 79, -1):
            if not os.path.exists("/tmp/.X%d-lock" % d):
                return ":%d" % d
        raise SystemExit("no free display among :80 to :89")

    # ------------------------------------------------------------------ X11
    def steady(self, name, hog=False):
        """steady_cost.py on Xvfb: the program pinned to its CPU, the tool and its Xvfb to
        the server's CPU."""
        hog_proc = None
        if hog:
            hog_proc = subprocess.Popen(["taskset", "-c", self.cpu_prog, "sh", "-c",
                                         "while :; do :; done"], start_new_session=True)
        try:
            out = subprocess.run(
                ["taskset", "-c", self.cpu_server, sys.executable,
                 os.path.join(self.tools, "steady_cost.py"), "-T", str(self.args.T),
                 "-d", self.display(), "--pin", self.cpu_prog, "--json", "--"]
                + self.command(name, probed=True),
                stdout=subprocess.PIPE, text=True, check=True).stdout
        finally:
            if hog_proc:
                xkit.stop_pid(hog_proc)
        return json.loads(out[out.index("\n{") + 1:])

    def first_frames(self, name):
        out = subprocess.run(
            ["taskset", "-c", self.cpu_server, sys.executable,
             os.path.join(self.tools, "first_frame.py"), "-n", str(self.args.frames),
             "-d", self.display(), "--json", "--", "taskset", "-c", self.cpu_prog] + self.command(name),
            stdout=subprocess.PIPE, text=True, check=True).stdout
        runs = json.loads(out[out.index("\n{") + 1:])["runs"]
        good = [r for r in runs if r.get("rc") == 0 and r.get("content_ms", -1) >= 0]
        # When the window maps, for telling the start before the window from its first paint.
        self.maps.setdefault(name, []).append(statistics.median([r["map_ms"] for r in good])
                                              if good else None)
        return [r["content_ms"] for r in good]

    # ------------------------------------------------------------------ Wayland
    def wayland(self, name):
        """CPU of the program and of weston (headless) over T seconds after a warm-up."""
        with tempfile.TemporaryDirectory() as runtime:
            os.chmod(runtime, 0o700)
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
            env.pop("DISPLAY", None)
            weston = subprocess.Popen(
                ["taskset", "-c", self.cpu_server, "weston", "--backend=headless-backend.so",
                 "--socket=tempo-bench", "--width=1920", "--height=1080",
                 "--idle-time=0", "--use-pixman"],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                start_new_session=True)
            prog = None
            try:
                deadline = time.monotonic() + 10
                while not os.path.exists(os.path.join(runtime, "tempo-bench")):
                    if time.monotonic() > deadline or weston.poll() is not None:
                        raise SystemExit("weston did not come up")
                    time.sleep(0.05)
                penv = dict(env, WAYLAND_DISPLAY="tempo-bench", QT_QPA_PLATFORM="wayland")
                prog = subprocess.Popen(["taskset", "-c", self.cpu_prog] + self.command(name),
                                        env=penv, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
                time.sleep(3)
                if prog.poll() is not None:
                    raise SystemExit("%s ended on Wayland (rc=%s)" % (name, prog.returncode))
                a, sa = steady_cost.tree_sample(prog.pid), xkit.cpu_sample(weston.pid)
                t0 = time.monotonic()
                time.sleep(self.args.T)
                b, sb = steady_cost.tree_sample(prog.pid), xkit.cpu_sample(weston.pid)
                secs = time.monotonic() - t0
                return {"cmd": steady_cost.rates(a, b, secs), "server": steady_cost.rates(sa, sb, secs)}
            finally:
                if prog:
                    xkit.stop_pid(prog)
                xkit.stop_pid(weston)

    # ------------------------------------------------------------------ callgrind
    def instructions_per_tick(self, name, tick, seconds=30):
        """Everything the event loop runs, per delivered tick, under callgrind on Xvfb."""
        with tempfile.TemporaryDirectory() as tmp, xkit.Xvfb(self.display(), "1920x1080x24") as x:
            profile = os.path.join(tmp, "callgrind.out")
            env = dict(x.env, **QUIET_ENV)
            proc = subprocess.Popen(
                NO_CLOCK_RIGHT + ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile,
                                  "--toggle-collect=QCoreApplication::exec()"] + self.prog[name],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                start_new_session=True)
            time.sleep(seconds)
            xkit.stop_pid(proc, timeout=60)
            ticks = callgrind_calls.calls_to(profile, tick)
            return callgrind_calls.collected(profile) / ticks if ticks else None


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


def ticks_per_s(run):
    return (run.get("probe") or {}).get("ticks_per_s")


def summary(values):
    vals = [v for v in values if v is not None]
    if not vals:
        return "n/a"
    med = statistics.median(vals)
    fmt = "%.0f" if abs(med) >= 100 else ("%.1f" if abs(med) >= 10 else "%.2f")
    return (fmt + " [" + fmt + "–" + fmt + "]") % (med, min(vals), max(vals))


def ratio_list(a, b):
    return [x / y if x is not None and y else None for x, y in zip(a, b)]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tools", help="folder of the measurement tools (default: the build's"
                    " MEASUREMENT_TOOLS)")
    ap.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("-T", type=float, default=10, help="seconds measured per run")
    ap.add_argument("--cpus", default="13,14", help="CPU of the programs, CPU of the servers")
    ap.add_argument("--frames", type=int, default=5, help="first frames per program per round")
    ap.add_argument("--skip-callgrind", action="store_true")
    ap.add_argument("--json", help="write every run here too")
    ap.add_argument("--only", help="run only these jobs, e.g. x11:dravino,x11:plain,hog:dravino"
                    " (kinds: x11, hog, wl, frame); the other figures read n/a")
    args = ap.parse_args()
    args.tools = args.tools or cached_tools(args.build)
    if not args.tools:
        raise SystemExit("the measurement tools' folder is needed: --tools DIR, or once: "
                         "cmake -DMEASUREMENT_TOOLS=DIR " + args.build)
    if not shutil.which("xclock"):
        raise SystemExit("xclock (x11-apps) is the anchor of the 1 s tick; it is not installed")
    bench = Bench(args)

    jobs = [
        ("x11", "velmo"), ("x11", "xclock"),
        ("x11", "dravino"), ("x11", "plain"), ("hog", "dravino"),
        ("x11", "pandeo"), ("wl", "dravino"), ("wl", "pandeo"),
    ] + [("frame", n) for n in PROGRAMS] + [
        ("frame", "minimal_pandeo"), ("frame", "xclock"),
        ("frame", "minimal_full"), ("x11", "minimal_full"),
    ]
    if args.only:
        wanted = {tuple(j.split(":", 1)) for j in args.only.split(",")}
        unknown = wanted - set(jobs)
        if unknown:
            raise SystemExit("no such job: " + ", ".join("%s:%s" % j for j in sorted(unknown)))
        jobs = [j for j in jobs if j in wanted]
    results = collections.defaultdict(list)  # a figure not run reads n/a
    for r in range(args.rounds):
        order = jobs[r % len(jobs):] + jobs[:r % len(jobs)]
        if r % 2:
            order.reverse()
        for kind, name in order:
            print("round %d: %s %s" % (r + 1, kind, name), file=sys.stderr, flush=True)
            if kind == "x11":
                results[(kind, name)].append(bench.steady(name))
            elif kind == "hog":
                results[(kind, name)].append(bench.steady(name, hog=True))
            elif kind == "wl":
                results[(kind, name)].append(bench.wayland(name))
            else:
                results[(kind, name)].append(bench.first_frames(name))
    callgrind = {}
    if not args.skip_callgrind:
        print("callgrind: dravino, plain", file=sys.stderr, flush=True)
        callgrind["dravino"] = bench.instructions_per_tick("dravino", "plat::Timer::Expired()")
        callgrind["plain"] = bench.instructions_per_tick("plain", "TickProbe::Tick()")
        print("callgrind: first frames", file=sys.stderr, flush=True)
        for n in list(PROGRAMS) + sorted(set(FRAME_ANCHOR.values())):
            total, libs, profile = first_frame_cost.measure(xkit, bench.prog[n], "1920x1080x24")
            shutil.rmtree(os.path.dirname(profile))
            callgrind["frame " + n] = {"instructions": total, "libraries": len(libs)}

    x = lambda n: results[("x11", n)]  # noqa: E731
    rows = []

    def row(figure, cand, anchor, goal, test):
        ratios = ratio_list(cand, anchor) if anchor is not None else None
        med = statistics.median([v for v in (ratios or cand) if v is not None] or [float("nan")])
        rows.append((figure, summary(cand), summary(anchor) if anchor is not None else "—",
                     summary(ratios) if ratios is not None else "—", goal,
                     "yes" if test(med) else "NO"))

    # velmo's and xclock's 1 s tick: own and server CPU per second is CPU per tick.
    for side, label in (("cmd", "own"), ("server", "X server")):
        row("velmo %s CPU per 1 s tick, µs (xclock -update 1)" % label,
            [per_tick(o, side, 1) for o in x("velmo")], [per_tick(o, side, 1) for o in x("xclock")],
            "≤ 1.0×", lambda m: m <= 1.0)
    row("velmo own + X server per 1 s tick, µs (xclock)",
        [per_tick(o, "cmd", 1) + per_tick(o, "server", 1) for o in x("velmo")],
        [per_tick(o, "cmd", 1) + per_tick(o, "server", 1) for o in x("xclock")],
        "≤ 1.0×", lambda m: m <= 1.0)
    frames = lambda n: [statistics.median(f) if f else None for f in results[("frame", n)]]  # noqa: E731
    anchor_label = {"minimal_full": "full screen", "minimal_pandeo": "at pandeo's size"}
    for n in PROGRAMS:
        row("first painted frame %s, ms (minimal Qt window %s)" % (n, anchor_label[FRAME_ANCHOR[n]]),
            frames(n), frames(FRAME_ANCHOR[n]), "≤ 1.1×", lambda m: m <= 1.1)
    row("first painted frame xclock, ms (minimal Qt window at pandeo's size)",
        frames("xclock"), frames("minimal_pandeo"), "(anchor)", lambda m: True)
    # Qt's own first frame as the window grows from pandeo's size to the whole screen.
    row("first painted frame minimal Qt window full screen, ms (minimal Qt window at pandeo's size)",
        frames("minimal_full"), frames("minimal_pandeo"), "(for reading)", lambda m: True)
    for n in PROGRAMS:
        row("window mapped %s, ms (minimal Qt window %s)" % (n, anchor_label[FRAME_ANCHOR[n]]),
            bench.maps.get(n, []), bench.maps.get(FRAME_ANCHOR[n], []), "(for reading)",
            lambda m: True)
    plain_rss = [o["cmd"]["rss_max_kb"] / 1024 for o in x("plain")]
    for n in ("dravino", "velmo"):
        row("resident memory %s, MB (plain Qt way)" % n,
            [o["cmd"]["rss_max_kb"] / 1024 for o in x(n)], plain_rss, "≤ 0.95×", lambda m: m <= 0.95)
    # pandeo's window is far smaller than the full-screen plain clock: a figure to read only.
    row("resident memory pandeo, MB (plain Qt way, full screen)",
        [o["cmd"]["rss_max_kb"] / 1024 for o in x("pandeo")], plain_rss, "(for reading)",
        lambda m: True)
    row("resident memory minimal Qt window full screen, MB (plain Qt way)",
        [o["cmd"]["rss_max_kb"] / 1024 for o in x("minimal_full")], plain_rss, "(for reading)",
        lambda m: True)
    for side, label, goal in (("cmd", "own", 0.2), ("server", "X server", 0.3)):
        row("dravino %s CPU per 1 ms tick, µs (plain Qt way)" % label,
            [per_tick(o, side, ticks_per_s(o)) for o in x("dravino")],
            [per_tick(o, side, ticks_per_s(o)) for o in x("plain")],
            "≤ %.1f×" % goal, lambda m, g=goal: m <= g)
    if callgrind:
        row("dravino instructions per tick, whole loop (plain Qt way)",
            [callgrind.get("dravino")], [callgrind.get("plain")], "≤ 0.10×", lambda m: m <= 0.10)
    if callgrind:
        cost = lambda n, k: [callgrind["frame " + n][k]]  # noqa: E731
        for n in PROGRAMS:
            row("instructions to the first frame %s, M (minimal Qt window %s)"
                % (n, anchor_label[FRAME_ANCHOR[n]]),
                [v / 1e6 for v in cost(n, "instructions")],
                [v / 1e6 for v in cost(FRAME_ANCHOR[n], "instructions")], "≤ 1.1×",
                lambda m: m <= 1.1)
        for n in PROGRAMS:
            row("shared libraries mapped at the first frame %s (minimal Qt window)" % n,
                cost(n, "libraries"), cost(FRAME_ANCHOR[n], "libraries"), "(for reading)",
                lambda m: True)
    row("dravino ticks delivered per s, idle",
        [ticks_per_s(o) for o in x("dravino")], None, "≥ 995", lambda m: m >= 995)
    row("dravino ticks delivered per s, CPU hog on its CPU",
        [ticks_per_s(o) for o in results[("hog", "dravino")]], None, "≥ 990", lambda m: m >= 990)
    row("plain Qt way ticks delivered per s, idle",
        [ticks_per_s(o) for o in x("plain")], None, "(anchor)", lambda m: True)
    for n in ("dravino", "pandeo"):
        wl = results[("wl", n)]
        row("%s own CPU %% at 1 ms, Wayland (X11)" % n,
            [o["cmd"]["run_ms_per_s"] / 10 for o in wl], [o["cmd"]["run_ms_per_s"] / 10 for o in x(n)],
            "≤ 1.2×", lambda m: m <= 1.2)
        row("%s own + server CPU %% at 1 ms, Wayland (X11)" % n,
            [(o["cmd"]["run_ms_per_s"] + o["server"]["run_ms_per_s"]) / 10 for o in wl],
            [(o["cmd"]["run_ms_per_s"] + o["server"]["run_ms_per_s"]) / 10 for o in x(n)],
            "(for reading)", lambda m: True)

    print("\n%d rounds, %g s per run, programs on CPU %s, servers on CPU %s; median [min–max]"
          % (args.rounds, args.T, bench.cpu_prog, bench.cpu_server))
    print("| figure (anchor) | program | anchor | ratio | goal | met |")
    print("|---|---|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(r) + " |")
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"runs": {"%s %s" % k: v for k, v in results.items()}, "callgrind": callgrind},
                      f, indent=1)


if __name__ == "__main__":
    main()
