#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every tracked source file names its licence in an SPDX line near its top.

  scripts/spdx.py          list the source files without the line; exit 1 if any
  scripts/spdx.py --add    write the line into those files, in each file's comment form

Run from anywhere inside the checkout. Exits 77 (skipped) outside a git checkout,
where the tracked files cannot be told from build output.
"""
import os
import subprocess
import sys

TAG = "SPDX-License-Identifier:"
LICENCE = "GPL-3.0-or-later"
# The tag counts when it sits this close to the top (after a shebang or an XML declaration).
HEAD_LINES = 3

SLASHES = "// {}\n"
HASH = "# {}\n"
XML = "<!-- {} -->\n"
ROFF = '.\\" {}\n'

BY_SUFFIX = {
    ".cpp": SLASHES,
    ".h": SLASHES,
    ".cmake": HASH,
    ".sh": HASH,
    ".py": HASH,
    ".desktop": HASH,
    ".svg": XML,
    ".xml": XML,
    ".1": ROFF,
}
BY_NAME = {"CMakeLists.txt": HASH, "programs.txt": HASH}


def comment_form(path, first_line):
    name = os.path.basename(path)
    if name in BY_NAME:
        return BY_NAME[name]
    form = BY_SUFFIX.get(os.path.splitext(name)[1])
    if form:
        return form
    if first_line.startswith("#!"):
        return HASH
    return None


def tracked_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True, check=True)
    return [p for p in out.stdout.decode().split("\0") if p]


def first_line(path):
    with open(path, "rb") as f:
        return f.readline().decode("utf-8", "replace")


def has_tag(path):
    with open(path, encoding="utf-8") as f:
        for _, line in zip(range(HEAD_LINES), f):
            if TAG in line:
                return True
    return False


def add_tag(path, form):
    with open(path, encoding="utf-8") as f:
        lines = f.readlines()
    at = 1 if lines and (lines[0].startswith("#!") or lines[0].startswith("<?xml")) else 0
    lines.insert(at, form.format(f"{TAG} {LICENCE}"))
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(lines)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        files = tracked_files(root)
    except (OSError, subprocess.CalledProcessError):
        print("spdx: not a git checkout; nothing to check")
        return 77
    missing = []
    for rel in files:
        path = os.path.join(root, rel)
        if not os.path.isfile(path) or os.path.islink(path):
            continue
        form = comment_form(rel, first_line(path))
        if form and not has_tag(path):
            missing.append((rel, form))
    if "--add" in sys.argv[1:]:
        for rel, form in missing:
            add_tag(os.path.join(root, rel), form)
            print(f"spdx: added to {rel}")
        return 0
    for rel, _ in missing:
        print(f"spdx: no '{TAG}' line at the top of {rel}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
