#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions per call of one function, counted by callgrind inside that function only.

Usage: callgrind_calls.py FUNCTION -- PROGRAM [ARGS...]

FUNCTION is the full name callgrind gives it (as in callgrind_annotate), e.g.
'figure::Tick(figure::Face&, plat::ImageSurface&)'. Prints the instructions run
inside it (its callees included) divided by the calls made to it.
"""
import re
import subprocess
import sys
import tempfile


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


def collected(profile):
    """The instructions the profile collected."""
    with open(profile) as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    return 0


def per_call(function, command, **popen):
    """(instructions per call, instructions, calls) of `function` while `command` runs."""
    with tempfile.TemporaryDirectory() as tmp:
        profile = tmp + "/callgrind.out"
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile,
                        "--toggle-collect=" + function] + command,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, **popen)
        total, calls = collected(profile), calls_to(profile, function)
    return (total // calls if calls else None), total, calls


def main():
    if len(sys.argv) < 4 or sys.argv[2] != "--":
        raise SystemExit(__doc__)
    each, total, calls = per_call(sys.argv[1], sys.argv[3:])
    if not calls:
        raise SystemExit("%s was never called" % sys.argv[1])
    print("instructions per call: %d (%d over %d calls)" % (each, total, calls))


if __name__ == "__main__":
    main()
