#!/usr/bin/python3
"""A screen reader's walk through KOBRIX over AT-SPI.

Opens AMERICAN TO METRIC from the main menu, picks a unit, types a length
through EditableText, presses CONVERT through its action, hears the result
change and reads it through the Text interface, answers a message box, and
ends the program with EXIT. Every wait has a limit; a failure says what was
expected and what was found.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

STEP_TIMEOUT = 15.0

events = []


def fail(message):
    print(f"a11y client: {message}", file=sys.stderr)
    sys.exit(1)


def pump(seconds=0.0):
    """Lets the events that have arrived be delivered."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, check, timeout=STEP_TIMEOUT):
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = check()
        except Exception:  # an object gone while it was looked at: look again
            found = None
        if found:
            return found
        if time.monotonic() >= end:
            heard = "\n  ".join(f"{t} {n!r} {d!r}" for t, n, _, d in events[-20:])
            fail(f"gave up waiting for {what} after {timeout:.0f} s; the last events heard:\n  {heard}")
        time.sleep(0.05)


def on_event(event):
    try:
        name = event.source.name
    except Exception:
        name = None
    events.append((event.type, name, event.detail1, event.any_data))


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def walk(accessible):
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find(root, role, name, has_value=None):
    """The showing control with this role and name (and, if asked, a Value interface)."""
    for accessible in walk(root):
        if accessible.getRole() != role or accessible.name != name or not showing(accessible):
            continue
        if has_value is not None and ("Value" in pyatspi.utils.listInterfaces(accessible)) != has_value:
            continue
        return accessible
    return None


def give_focus(pid, frame):
    """Gives the program's window the keyboard focus, as a window manager
    would on a desktop: Xvfb has none."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                           check=True, timeout=STEP_TIMEOUT, capture_output=True, text=True)
    window = found.stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=STEP_TIMEOUT)
    wait_for("the window to become active", lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "click", "Toggle", "toggle"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    fail(f"{accessible.name!r} offers no press action, only {names}")


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)

    def the_program():
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None

    app = wait_for("KOBRIX on the accessibility bus", the_program, timeout=30)
    for kind in ("object:text-changed", "object:property-change:accessible-value",
                 "object:property-change:accessible-name", "window:activate"):
        pyatspi.Registry.registerEventListener(on_event, kind)

    frame = app.getChildAtIndex(0)
    if frame.getRole() != pyatspi.ROLE_FRAME:
        fail(f"the window is a {frame.getRoleName()!r}, not a frame")
    wait_for("the window named after START's title", lambda: frame.name == "KOBRIX")
    give_focus(pid, frame)
    pump(0.3)

    # A new screen comes as a window brought to the front, with the screen's title.
    press(wait_for("START's START button", lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, "START")))
    wait_for("the window named after the main menu", lambda: frame.name == "INDEX")
    wait_for("the main menu announced", lambda: any(t == "window:activate" and d == "INDEX" for t, _, _, d in events))
    wait_for("the window's new name told", lambda: any(
        t == "object:property-change:accessible-name" and n == "INDEX" for t, n, _, _ in events))
    # The main menu reads from its prompt down, and each button says where it leads.
    menu = wait_for("the main menu's pane", lambda: find(frame, pyatspi.ROLE_FORM, "INDEX"))
    first = menu.getChildAtIndex(0)
    if first.name != "PLEASE SELECT A TOPIC FROM BELOW.":
        fail(f"the main menu starts with {first.name!r}, not its prompt")
    bolt = find(menu, pyatspi.ROLE_PUSH_BUTTON, "BOLT CIRCLE")
    if bolt is None or bolt.description != "X AND Y COORDINATES":
        fail(f"BOLT CIRCLE is described as {bolt and bolt.description!r}")

    press(find(menu, pyatspi.ROLE_PUSH_BUTTON, "METRIC"))
    wait_for("the window named AMERICAN TO METRIC", lambda: frame.name == "AMERICAN TO METRIC")
    pump(0.3)
    del events[:]

    # Centimetres chosen: the result takes the unit's name.
    press(wait_for("the CENTIMETERS option", lambda: find(frame, pyatspi.ROLE_RADIO_BUTTON, "CENTIMETERS")))
    result = wait_for(
        "a result named CENTIMETERS",
        lambda: find(frame, pyatspi.ROLE_LABEL, "CENTIMETERS", has_value=True),
    )

    field = find(frame, pyatspi.ROLE_TEXT, "ENTER LENGTH HERE THEN PRESS CONVERT")
    if field is None:
        fail("no length field named after its caption")
    field.queryEditableText().setTextContents("1")
    wait_for("the length field to hold 1", lambda: text_of(field) == "1")

    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "CONVERT"))
    # 1 inch is 2.54 cm exactly.
    wait_for("the result 2.54 read through Text", lambda: text_of(result) == "2.54")
    wait_for(
        "the result's text-changed event",
        lambda: any(t.startswith("object:text-changed:insert") and n == "CENTIMETERS" and d == "2.54"
                    for t, n, _, d in events),
    )
    wait_for(
        "the result's value-changed event",
        lambda: any(t == "object:property-change:accessible-value" and n == "CENTIMETERS" for t, n, _, _ in events),
    )
    pump(0.5)
    # One text event for the one change: no deletes of text that was never there.
    changes = [(t, d) for t, n, _, d in events if t.startswith("object:text-changed") and n == "CENTIMETERS"]
    if changes != [("object:text-changed:insert", "2.54")]:
        fail(f"the result sent {changes} for one new value")
    value = result.queryValue().currentValue
    if abs(value - 2.54) > 1e-9:
        fail(f"the result's value is {value}, not 2.54")

    # No miles typed: the message box is an alert with its text, and OK answers it.
    kilometres = find(frame, pyatspi.ROLE_LABEL, "KILOMETERS", has_value=True)
    before = text_of(kilometres)
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "CONVERT TO KILOMETERS"))
    alert = wait_for(
        "a message box",
        lambda: next((a for a in walk(app) if a.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                      and showing(a)), None),
    )
    said = [a.name for a in walk(alert) if a.getRole() == pyatspi.ROLE_LABEL] + [alert.name, alert.description]
    if "YOU MUST ENTER A VALUE FIRST" not in said:
        fail(f"the message box says {said}, not YOU MUST ENTER A VALUE FIRST")
    press(find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the message box to close", lambda: not any(
        a.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and showing(a) for a in walk(app)))
    if text_of(kilometres) != before:
        fail(f"the kilometres changed to {text_of(kilometres)!r} after a failed check")

    # Back to START and EXIT, which ends the program.
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "BACK"))
    wait_for("the main menu again", lambda: frame.name == "INDEX")
    press(wait_for("the main menu's BACK", lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, "BACK")))
    wait_for("START again", lambda: frame.name == "KOBRIX")
    try:
        press(wait_for("START's EXIT button", lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, "EXIT")))
    except GLib.Error:
        pass  # the program may end before it answers
    print("a11y client: every step passed")


if __name__ == "__main__":
    main()
