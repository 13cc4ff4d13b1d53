#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads and drives the running gammatune window the way a screen reader does, over AT-SPI.
#   atspi.py status                  the status line's whole text (its description)
#   atspi.py headline                the status line's headline (its name), what is in view
#   atspi.py save-line               the line beside Save: where it writes, and whether it can
#   atspi.py enabled NAME [ROLE]     "yes" or "no": whether the push button (or the control of
#                                    that role) NAME can be used
#   atspi.py menu-enabled NAME       the same for the menu item NAME
#   atspi.py value NAME              the current value of the slider NAME
#   atspi.py text NAME               the text the field NAME shows
#   atspi.py chooser                 the display chooser as a screen reader tells it: the label
#                                    it is labelled by and its choice, "Display: All displays";
#                                    "none" where no chooser is showing
#   atspi.py press NAME              presses the button NAME
#   atspi.py present                 waits up to 30 s for the window to come onto the bus
#   atspi.py press-and-watch NAME    presses the button NAME and prints the status line's whole
#                                    text each time the accessibility event of a new name
#                                    announces it; while a save waits for authorisation it prints
#                                    that too, and then the outcome, one a line
# Exits 1 when the window or the control is not found, or no event came.
import sys
import time

import pyatspi
from gi.repository import GLib


def application(seconds=5):
    for _ in range(seconds * 10):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "gammatune":
                return app
        time.sleep(0.1)
    sys.exit("gammatune is not on the accessibility bus")


def find(node, test):
    if node is None:
        return None
    if test(node):
        return node
    for child in node:
        found = find(child, test)
        if found is not None:
            return found
    return None


def control(app, role, name):
    found = find(app, lambda n: n.getRoleName() == role and n.name == name)
    if found is None:
        sys.exit(f"no {role} named {name!r}")
    return found


def labels_with_descriptions(app):
    found = []

    def walk(node, depth):
        for child in node:
            if child is None:
                continue
            if child.getRoleName() == "label" and child.description:
                found.append((depth, child))
            walk(child, depth + 1)
    walk(app, 0)
    return found


def status_line(app):
    # Of the two labels with a description, the status line lies deeper, in its scroll area;
    # its description is its whole text.
    found = labels_with_descriptions(app)
    if not found:
        sys.exit("no status line")
    return max(found, key=lambda pair: pair[0])[1]


def save_line(app):
    # The other, right below the buttons, says what it is in its description.
    found = labels_with_descriptions(app)
    if len(found) < 2:
        sys.exit("no line beside Save")
    return min(found, key=lambda pair: pair[0])[1]


WAITING = "Waiting for authorisation"


def press_and_watch(app, name):
    line = status_line(app)
    before = line.name
    heard = []
    loop = GLib.MainLoop()

    def on_change(event):
        if event.source == line and event.source.name != before:
            name = event.source.name
            whole = event.source.description
            if not heard or heard[-1] != whole:
                heard.append(whole)
            if not name.startswith(WAITING):
                loop.quit()

    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-name")
    GLib.timeout_add(200, lambda: control(app, "push button", name).queryAction().doAction(0) and False)
    GLib.timeout_add(15000, loop.quit)
    loop.run()
    if not heard:
        sys.exit("no accessibility event told of a new status")
    print("\n".join(heard))


def main():
    command = sys.argv[1]
    app = application(30 if command == "present" else 5)
    if command == "status":
        print(status_line(app).description)
    elif command == "headline":
        print(status_line(app).name)
    elif command == "save-line":
        print(save_line(app).name)
    elif command == "enabled":
        role = sys.argv[3] if len(sys.argv) > 3 else "push button"
        button = control(app, role, sys.argv[2])
        print("yes" if button.getState().contains(pyatspi.STATE_ENABLED) else "no")
    elif command == "menu-enabled":
        item = control(app, "menu item", sys.argv[2])
        print("yes" if item.getState().contains(pyatspi.STATE_ENABLED) else "no")
    elif command == "value":
        print(control(app, "slider", sys.argv[2]).queryValue().currentValue)
    elif command == "text":
        field = control(app, "spin button", sys.argv[2])
        print(field.queryText().getText(0, -1))
    elif command == "labels":
        # Every label, with its name, description and the roles above it, for a failure's report.
        def walk(node):
            for child in node:
                if child is None:
                    continue
                if child.getRoleName() == "label":
                    roles, parent = [], child.parent
                    while parent is not None:
                        roles.append(parent.getRoleName())
                        parent = parent.parent
                    print(f"label {child.name!r} ({child.description!r}) in {'/'.join(roles)}")
                walk(child)
        walk(app)
    elif command == "names":
        # Every control's role and name, one a line, as a screen reader lists them.
        def walk(node):
            for child in node:
                if child is not None:
                    print(f"{child.getRoleName()}: {child.name}")
                    walk(child)
        walk(app)
    elif command == "chooser":
        found = find(app, lambda n: n.getRoleName() == "combo box"
                     and n.getState().contains(pyatspi.STATE_SHOWING))
        if found is None:
            print("none")
        else:
            labels = [target.name for relation in found.getRelationSet()
                      if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                      for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
            print(f"{' '.join(labels)} {found.name}")
    elif command == "press":
        control(app, "push button", sys.argv[2]).queryAction().doAction(0)
    elif command == "press-and-watch":
        press_and_watch(app, sys.argv[2])
    elif command != "present":
        sys.exit(f"unknown command {command}")


main()
