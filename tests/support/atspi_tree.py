# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the accessibility tree of one running application as a screen reader sees it
# over AT-SPI: one object a line, two blanks of indent a level, "role | name"; with
# "extents", followed by " | screen X Y W H | window X Y W H" for an object with a place.
# Usage: atspi_tree.py APPLICATION TIMEOUT_MS [extents]
import sys
import time

import pyatspi


def extents(obj):
    try:
        component = obj.queryComponent()
    except NotImplementedError:
        return ""
    text = ""
    for label, coords in (("screen", pyatspi.DESKTOP_COORDS), ("window", pyatspi.WINDOW_COORDS)):
        e = component.getExtents(coords)
        text += " | %s %d %d %d %d" % (label, e.x, e.y, e.width, e.height)
    return text


def lines(obj, depth, out, with_extents):
    name = (obj.name or "").replace("\n", "\\n")
    line = "  " * depth + obj.getRoleName() + " | " + name
    out.append(line + (extents(obj) if with_extents else ""))
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            lines(child, depth + 1, out, with_extents)
    return out


def main():
    wanted, timeout = sys.argv[1], int(sys.argv[2]) / 1000.0
    with_extents = sys.argv[3:] == ["extents"]
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == wanted and app.childCount > 0:
                print("\n".join(lines(app, 0, [], with_extents)))
                return
        time.sleep(0.2)


main()
