#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every tracked C++ file reads as clang-format writes it.

  scripts/format_check.py CLANG_FORMAT    name the files that differ; exit 1 if any

The root's .clang-format decides. Exits 77 (skipped) outside a git checkout, where the
tracked files cannot be told from build output; finding no C++ file at all is a failure,
so a broken listing cannot pass as a clean tree.
"""
import concurrent.futures
import os
import subprocess
import sys

SUFFIXES = (".cpp", ".h")


def tracked_sources(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True, check=True)
    names = [p for p in out.stdout.decode().split("\0") if p.endswith(SUFFIXES)]
    # A file deleted in the working tree but not yet in the index has nothing to format.
    return [p for p in names if os.path.isfile(os.path.join(root, p))]


def differs(clang_format, root, name):
    path = os.path.join(root, name)
    with open(path, "rb") as f:
        text = f.read()
    run = subprocess.run([clang_format, "--style=file", path], capture_output=True)
    if run.returncode != 0:
        raise RuntimeError(f"{clang_format} failed on {name}: {run.stderr.decode().strip()}")
    return run.stdout != text


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    clang_format = sys.argv[1]
    if not os.access(clang_format, os.X_OK):
        print(f"clang-format not found ({clang_format}): install clang-format and configure "
              "again", file=sys.stderr)
        return 1
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        names = tracked_sources(root)
    except (OSError, subprocess.CalledProcessError):
        print("not a git checkout: skipped", file=sys.stderr)
        return 77
    if not names:
        print("no tracked C++ file found: nothing was checked", file=sys.stderr)
        return 1
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        verdicts = list(pool.map(lambda n: differs(clang_format, root, n), names))
    unformatted = [n for n, bad in zip(names, verdicts) if bad]
    for name in unformatted:
        print(f"{name}: differs from clang-format (clang-format -i {name})")
    print(f"{len(names)} C++ files checked, {len(unformatted)} differ")
    return 1 if unformatted else 0


if __name__ == "__main__":
    sys.exit(main())
