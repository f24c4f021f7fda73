# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the accessibility tree of one running application as a screen reader sees it
# over AT-SPI: one object a line, two blanks of indent a level, "role | name".
# Usage: atspi_tree.py APPLICATION TIMEOUT_MS
import sys
import time

import pyatspi


def lines(obj, depth, out):
    name = (obj.name or "").replace("\n", "\\n")
    out.append("  " * depth + obj.getRoleName() + " | " + name)
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            lines(child, depth + 1, out)
    return out


def main():
    wanted, timeout = sys.argv[1], int(sys.argv[2]) / 1000.0
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == wanted and app.childCount > 0:
                print("\n".join(lines(app, 0, [])))
                return
        time.sleep(0.2)


main()
