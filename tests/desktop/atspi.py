#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of a running program, on the accessibility bus of the session
bus in DBUS_SESSION_BUS_ADDRESS.

  atspi.py labels APP                  prints the text of every label of APP, one a line
  atspi.py press APP BUTTON [SECONDS]  presses the push button named BUTTON ("" for the one
                                       with no name), waiting up to SECONDS (15) for APP and
                                       for each of its answers; exit 1 when APP or the
                                       button is not there
"""
import sys
import time

import pyatspi
from gi.repository import Atspi



def application(name, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def descendants(node, role, depth=2):
    """The controls of the application's windows: a form's controls are its children. Each
    step is a round trip to a program that may answer only between the frames of a busy
    handler, so the walk goes no deeper."""
    found = []
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == role:
            found.append(child)
        if depth > 1:
            found.extend(descendants(child, role, depth - 1))
    return found


def main():
    what, name = sys.argv[1], sys.argv[2]
    # A busy program answers late; the library's own wait is under a second.
    seconds = int(sys.argv[4]) if len(sys.argv) > 4 else 15
    Atspi.set_timeout(seconds * 1000, seconds * 1000)
    app = application(name, seconds)
    if app is None:
        print(f"atspi: no application {name}", file=sys.stderr)
        return 1
    if what == "labels":
        for label in descendants(app, "label"):
            print(label.name)
        return 0
    buttons = [b for b in descendants(app, "push button") if b.name == sys.argv[3]]
    if len(buttons) != 1:
        print(f"atspi: {len(buttons)} buttons named {sys.argv[3]!r} in {name}", file=sys.stderr)
        return 1
    buttons[0].queryAction().doAction(0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
