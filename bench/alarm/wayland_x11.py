#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The 1 ms alarm clock's own CPU on native Wayland against X11, one series after another.

Usage: wayland_x11.py [--build DIR] [--tools DIR] [--series N] [-T S] [--warmup S]
                      [--cpus PROG,SERVER] [--renderer pixman|gl] [--copies]
                      [--program dravino|lumaria] [--json FILE] [--displays FIRST-LAST]
                      [--socket NAME]

Each series runs the probed build of the program (it prints its ticks per second) on Xvfb
1920x1080 and right after it on weston (headless, 1920x1080), or the other way round in
every other series, so that the machine's load falls on both alike and each series has its
own ratio. The program runs on CPU PROG, its display server on CPU SERVER, both pinned.
After the warm-up every thread of the program is read from /proc over T seconds: on-CPU time
(schedstat), user and system time, minor page faults, voluntary and involuntary context
switches; and the server's on-CPU time. Printed: each series' own CPU per tick and ratio,
then per figure the median [min–max] over the series of X11, of Wayland and of the ratio.

weston's pixman renderer (the default here, as in table.py) reads a client's buffer where it
lies and keeps it until the next one is attached; its GL renderer copies the buffer into a
texture and hands it back at once, as desktop compositors do. With --copies both sides run
with libwhole_copies.so preloaded, which counts the copies of a whole window buffer.

DIR is the folder of the measurement tools (for xkit.py); by default the build's
MEASUREMENT_TOOLS cache variable. table.py measures its Wayland rows with Series(...).pair().
"""
import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
NOWHERE = "unix:path=/nonexistent"
QUIET_ENV = {"DBUS_SYSTEM_BUS_ADDRESS": NOWHERE, "DBUS_SESSION_BUS_ADDRESS": NOWHERE,
             "PULSE_SERVER": "unix:/nonexistent"}
NO_CLOCK_RIGHT = ["setpriv", "--inh-caps=-sys_time", "--bounding-set=-sys_time"]
CLK_TCK = os.sysconf("SC_CLK_TCK")


def thread_sample(pid):
    """Summed over the threads of pid: run_s, utime_s, stime_s, minflt, vcsw, ivcsw."""
    tot = dict.fromkeys(("run_s", "utime_s", "stime_s", "minflt", "vcsw", "ivcsw"), 0.0)
    try:
        tids = os.listdir("/proc/%d/task" % pid)
    except OSError:
        return None
    for tid in tids:
        base = "/proc/%d/task/%s/" % (pid, tid)
        try:
            run_ns = int(open(base + "schedstat").read().split()[0])
            st = open(base + "stat").read()
            f = st[st.rindex(")") + 2:].split()
            status = dict(line.split(":", 1) for line in open(base + "status") if ":" in line)
        except (OSError, ValueError, IndexError):
            continue
        tot["run_s"] += run_ns / 1e9
        tot["minflt"] += int(f[7])
        tot["utime_s"] += int(f[11]) / CLK_TCK
        tot["stime_s"] += int(f[12]) / CLK_TCK
        tot["vcsw"] += int(status["voluntary_ctxt_switches"])
        tot["ivcsw"] += int(status["nonvoluntary_ctxt_switches"])
    return tot


def busy_cpus():
    """The machine's busy CPU seconds so far (all but idle and waiting, from /proc/stat)."""
    with open("/proc/stat") as f:
        fields = [int(v) for v in f.readline().split()[1:]]
    return (sum(fields[:8]) - fields[3] - fields[4]) / CLK_TCK


def difference(a, b):
    return {k: b[k] - a[k] for k in a} if a and b else None


def stop(proc):
    if proc.poll() is None:
        os.killpg(proc.pid, 15)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, 9)
            proc.wait()


class Series:
    """Measured runs of one command on X11 and on Wayland, as its methods are called.

    `command` is the confined command line (bus and sound addresses, no right to set the
    clock); each run puts it on the program's CPU."""

    def __init__(self, command, tools, cpus="13,14", T=10, warmup=3, renderer="pixman",
                 preload=None, socket="tempo-bench"):
        self.cpu_prog, self.cpu_server = cpus.split(",")
        self.command, self.T, self.warmup, self.renderer = command, T, warmup, renderer
        self.preload, self.socket = preload, socket
        sys.path.insert(0, os.path.abspath(tools))
        global xkit
        import xkit  # noqa: F401

    def measure(self, env, server_pid):
        """Starts the program in env, measures it and the server, ends it."""
        if self.preload:
            env = dict(env, LD_PRELOAD=self.preload)
        with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
            prog = subprocess.Popen(["taskset", "-c", self.cpu_prog] + self.command, env=env,
                                    stdout=out, stderr=err, start_new_session=True)
            try:
                time.sleep(self.warmup)
                if prog.poll() is not None:
                    raise SystemExit("the program ended during the warm-up (rc=%s)" % prog.returncode)
                # taskset, env and setpriv each run the next in the same process.
                a, sa, busy = thread_sample(prog.pid), thread_sample(server_pid), busy_cpus()
                if self.preload:
                    os.kill(prog.pid, signal.SIGUSR1)
                t0 = time.monotonic()
                time.sleep(self.T)
                b, sb = thread_sample(prog.pid), thread_sample(server_pid)
                secs = time.monotonic() - t0
                busy = busy_cpus() - busy
                if self.preload:
                    os.kill(prog.pid, signal.SIGUSR1)
                    time.sleep(0.2)
            finally:
                stop(prog)
            out.seek(0)
            probes = [line for line in out.read().splitlines() if line.startswith("PROBE")]
            err.seek(0)
            copies = [line for line in err.read().splitlines() if line.startswith("COPIES")]
        # How busy the whole machine was meanwhile: a series whose two runs saw different
        # loads compares them less well.
        run = {"seconds": secs, "own": difference(a, b), "server": difference(sa, sb),
               "machine_busy_cpus": busy / secs}
        if probes:
            # A probe that last printed before it had counted its whole window says the
            # ticks stopped early; the reader of the run decides what that means.
            run["probe"] = {k: float(v) for k, v in
                            (kv.split("=") for kv in probes[-1].split()[1:])}
        run["ticks_per_s"] = run.get("probe", {}).get("ticks_per_s")
        if len(copies) >= 2:
            first, last = (dict(kv.split("=") for kv in c.split()[1:]) for c in copies[:2])
            run["copies"] = {k: float(last[k]) - float(first[k]) for k in first}
        return run

    def x11(self, display):
        with xkit.Xvfb(display, "1920x1080x24") as x:
            os.sched_setaffinity(x.pid, {int(self.cpu_server)})
            return self.measure(dict(x.env, **QUIET_ENV), x.pid)

    def wayland(self):
        with tempfile.TemporaryDirectory() as runtime:
            os.chmod(runtime, 0o700)
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
            env.pop("DISPLAY", None)
            weston = subprocess.Popen(
                ["taskset", "-c", self.cpu_server, "weston", "--backend=headless-backend.so",
                 "--socket=" + self.socket, "--width=1920", "--height=1080", "--idle-time=0",
                 "--use-" + self.renderer],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                start_new_session=True)
            try:
                deadline = time.monotonic() + 10
                while not os.path.exists(os.path.join(runtime, self.socket)):
                    if time.monotonic() > deadline or weston.poll() is not None:
                        raise SystemExit("weston did not come up")
                    time.sleep(0.05)
                return self.measure(dict(env, WAYLAND_DISPLAY=self.socket,
                                         QT_QPA_PLATFORM="wayland", **QUIET_ENV), weston.pid)
            finally:
                stop(weston)

    def pair(self, display, x11_first=True):
        """One series: a run on each side, right one after the other, in the order given."""
        runs = {}
        for kind in ("x11", "wayland") if x11_first else ("wayland", "x11"):
            runs[kind] = self.x11(display) if kind == "x11" else self.wayland()
        return runs


def confined(program):
    """The program's command line with no bus or sound server to reach and no right to set
    the clock."""
    return ["env"] + ["%s=%s" % kv for kv in QUIET_ENV.items()] + NO_CLOCK_RIGHT + program


def per_tick(run, side, key, scale=1.0):
    d, tps = run.get(side), run.get("ticks_per_s")
    if not d or not tps:
        return None
    return d[key] * scale / (run["seconds"] * tps)


def copy_figure(run, key, scale):
    c = run.get("copies")
    if c is None:
        return None
    if scale is None:
        return c[key] / run["seconds"]
    return c[key] * scale / (run["seconds"] * run["ticks_per_s"])


def summary(values):
    vals = [v for v in values if v is not None]
    if not vals:
        return "n/a"
    med = statistics.median(vals)
    fmt = "%.0f" if abs(med) >= 100 else ("%.1f" if abs(med) >= 10 else "%.3f")
    return (fmt + " [" + fmt + "–" + fmt + "]") % (med, min(vals), max(vals))


FIGURES = [
    ("own CPU µs per tick", "own", "run_s", 1e6),
    ("own user µs per tick (clock ticks)", "own", "utime_s", 1e6),
    ("own system µs per tick (clock ticks)", "own", "stime_s", 1e6),
    ("own page faults per 1000 ticks", "own", "minflt", 1e3),
    ("own voluntary switches per tick", "own", "vcsw", 1),
    ("own involuntary switches per 1000 ticks", "own", "ivcsw", 1e3),
    ("server CPU µs per tick", "server", "run_s", 1e6),
]


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(HERE, "..", "..", "build"))
    ap.add_argument("--tools", help="folder of the measurement tools (default: the build's"
                    " MEASUREMENT_TOOLS)")
    ap.add_argument("--series", type=int, default=3)
    ap.add_argument("-T", type=float, default=10, help="seconds measured per run")
    ap.add_argument("--warmup", type=float, default=3)
    ap.add_argument("--cpus", default="13,14", help="CPU of the program, CPU of the server")
    ap.add_argument("--program", default="dravino", choices=("dravino", "lumaria"))
    ap.add_argument("--renderer", default="pixman", choices=("pixman", "gl"),
                    help="weston's renderer: pixman keeps a buffer until the next one comes,"
                    " gl copies it into a texture and hands it back at once")
    ap.add_argument("--copies", action="store_true",
                    help="count the copies of a whole window buffer (1 MiB or more) on both"
                    " sides, with the build's libwhole_copies.so preloaded")
    ap.add_argument("--json", help="write every run here too")
    ap.add_argument("--displays", default="80-89",
                    help="the X displays FIRST-LAST the X11 runs may take (the first free one)")
    ap.add_argument("--socket", default="tempo-bench", help="the name of weston's socket")
    args = ap.parse_args()
    tools = args.tools
    if not tools:
        sys.path.insert(0, os.path.join(HERE, ".."))
        import table  # noqa: E402
        tools = table.cached_tools(args.build)
    if not tools:
        raise SystemExit("the measurement tools' folder is needed: --tools DIR, or once: "
                         "cmake -DMEASUREMENT_TOOLS=DIR " + args.build)
    b = os.path.abspath(args.build)
    s = Series(confined(["%s/bench/alarm/%s_sonda" % (b, args.program), "5"]), tools,
               args.cpus, args.T, args.warmup, args.renderer,
               "%s/bench/alarm/libwhole_copies.so" % b if args.copies else None, args.socket)
    first, _, last = args.displays.partition("-")
    displays = range(int(first), int(last or first) + 1)
    # The tools keep to their own displays unless a run is given others.
    xkit.ALLOWED_DISPLAYS = displays
    runs = {"x11": [], "wayland": []}
    for i in range(args.series):
        print("series %d" % (i + 1), file=sys.stderr, flush=True)
        display = next((d for d in displays if not os.path.exists("/tmp/.X%d-lock" % d)), None)
        if display is None:
            raise SystemExit("no free display among :%d to :%d" % (displays[0], displays[-1]))
        for kind, run in s.pair(display, x11_first=i % 2 == 0).items():
            runs[kind].append(run)
    for i, (x, w) in enumerate(zip(runs["x11"], runs["wayland"])):
        xo, wo = per_tick(x, "own", "run_s", 1e6), per_tick(w, "own", "run_s", 1e6)
        print("series %d: own CPU per tick X11 %.1f µs, Wayland %.1f µs, ratio %.3f;"
              " machine busy %.1f / %.1f CPUs"
              % (i + 1, xo, wo, wo / xo, x["machine_busy_cpus"], w["machine_busy_cpus"])
              if xo and wo else "series %d: n/a" % (i + 1))
    print("%d series, %g s each after %g s, program on CPU %s, server on CPU %s; median [min–max]"
          % (args.series, args.T, args.warmup, s.cpu_prog, s.cpu_server))
    print("| figure | X11 | Wayland | Wayland ÷ X11 |")
    print("|---|---|---|---|")
    print("| ticks per s | %s | %s | |" % (summary([r["ticks_per_s"] for r in runs["x11"]]),
                                          summary([r["ticks_per_s"] for r in runs["wayland"]])))
    for label, side, key, scale in FIGURES:
        x = [per_tick(r, side, key, scale) for r in runs["x11"]]
        w = [per_tick(r, side, key, scale) for r in runs["wayland"]]
        ratios = [b / a if a and b is not None else None for a, b in zip(x, w)]
        print("| %s | %s | %s | %s |" % (label, summary(x), summary(w), summary(ratios)))
    if args.copies:
        for label, key, scale in (("whole-buffer copies per s", "count", None),
                                  ("their time, µs per tick", "ns", 1e-3)):
            x, w = ([copy_figure(r, key, scale) for r in runs[k]] for k in ("x11", "wayland"))
            print("| %s | %s | %s | |" % (label, summary(x), summary(w)))
    if args.json:
        with open(args.json, "w") as f:
            json.dump(runs, f, indent=1)


if __name__ == "__main__":
    main()
