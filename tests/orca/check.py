#!/usr/bin/python3
"""What Orca speaks as a blind user works KOBRIX from the keyboard.

Run by tests/orca/run.sh inside its own session: Orca is already starting
there, its debug log at $KOBRIX_ORCA_LOG. Each step presses keys as a user
would (xdotool, to the window that has the focus) and then waits, with a
deadline, for the line Orca speaks, and then checks what came before it;
what must not be said is watched for a short while after the line that
ends the step (the only waits without a line to end them).

  check.py KOBRIX SCRATCH [STEP...]   (every step when none is named)

The steps from "menu" to "message-box" go on in the program the one before
left, and so do those of each job ("bolt-circle" to "bolt-circle-copy",
"triangle", "temperature"); the others start their own.

A press's results are checked against what the screen shows, read over
AT-SPI as any client reads it: each is spoken once, in the one notification
of the press, with the value on the screen.
"""

import os
import re
import subprocess
import sys
import time

DEADLINE = 15.0


class Failure(Exception):
    pass


class Speech:
    """The utterances of Orca's debug log, read as they are written."""

    start = re.compile(r"SPEECH OUTPUT: '(.*)$")
    end = re.compile(r"^(.*?)' ?(\[?\{.*\}\]?)?$")

    def __init__(self, path):
        self.path = path
        self.heard = []
        self.offset = 0
        self.partial = b""
        self.open = None  # the lines of an utterance that goes on over several

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        lines = (self.partial + data).split(b"\n")
        self.partial = lines.pop()
        for raw in lines:
            text = raw.decode("utf-8", "replace")
            if self.open is None:
                found = self.start.search(text)
                if not found:
                    continue
                self.open, text = [], found.group(1)
            # A caption of several lines is spoken as its lines: one utterance.
            finished = self.end.match(text)
            self.open.append(finished.group(1) if finished else text.strip())
            if finished:
                # Blanks that line up a list's columns are one blank to a listener.
                self.heard.append(" ".join(" ".join(self.open).split()))
                self.open = None

    def mark(self):
        self.read()
        return len(self.heard)

    def since(self, mark):
        self.read()
        return self.heard[mark:]

    def wait(self, mark, what, pattern, deadline=DEADLINE):
        """The first utterance after `mark` that matches `pattern`, and its place."""
        expression = re.compile(pattern)
        end = time.monotonic() + deadline
        while True:
            self.read()
            for index in range(mark, len(self.heard)):
                if expression.search(self.heard[index]):
                    return index
            if time.monotonic() >= end:
                raise Failure(f"{what}: Orca did not say /{pattern}/ within {deadline:.0f} s; it said:\n    "
                              + "\n    ".join(self.heard[mark:]))
            time.sleep(0.05)


speech = Speech(os.environ["KOBRIX_ORCA_LOG"])
program = None


def shown_results(names):
    """What the program's screen shows now: each named control's text, and
    the lines of its lists, read over AT-SPI."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    app = next(a for a in desktop if a is not None and a.get_process_id() == program.pid)

    def walk(accessible):
        yield accessible
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is not None:
                yield from walk(child)

    values, lines = {}, []
    for accessible in walk(app):
        role = accessible.getRole()
        # A list's lines, those scrolled out of sight too.
        if role != pyatspi.ROLE_LIST_ITEM and not accessible.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if role == pyatspi.ROLE_LIST_ITEM:
            lines.append(" ".join(accessible.name.split()))
        elif accessible.name in names and (role == pyatspi.ROLE_TEXT or (
                role == pyatspi.ROLE_LABEL and "Value" in pyatspi.utils.listInterfaces(accessible))):
            values[accessible.name] = accessible.queryText().getText(0, -1)
    return values, lines


def expect_results(what, mark, names, lines=None):
    """The press after `mark` was heard as one notification that gives each
    named result once, with the value the screen shows, and then the list's
    lines (at most 12 of them, and how many more), as the screen shows them."""
    speech.wait(mark, what, r"^notification ")
    time.sleep(1.0)
    heard = [h for h in speech.since(mark) if h.startswith("notification ")]
    if len(heard) != 1:
        raise Failure(f"{what}: {len(heard)} notifications for one press:\n    " + "\n    ".join(heard))
    said = heard[0][len("notification "):].rstrip(".")
    values, shown_lines = shown_results(names)
    wanted = []
    for name in names:
        if not values.get(name):
            raise Failure(f"{what}: the screen shows no {name}")
        wanted.append(f"{name} {' '.join(values[name].split())}")
    if lines is not None:
        if len(shown_lines) != lines:
            raise Failure(f"{what}: the list shows {len(shown_lines)} lines, not {lines}")
        wanted += shown_lines[:12]
        if len(shown_lines) > 12:
            wanted.append(f"AND {len(shown_lines) - 12} MORE IN THE LIST")
    parts = said.split(", ")
    for phrase in wanted:
        if parts.count(phrase) != 1:
            raise Failure(f"{what}: {phrase!r} was said {parts.count(phrase)} times in {said!r}")
    if parts != wanted:
        raise Failure(f"{what}: Orca said {said!r}, not {', '.join(wanted)!r}")
    return said


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.15)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def launch(kobrix, scratch, *arguments):
    """A fresh program; the mark of what Orca said before it started."""
    global program
    if program is not None:
        program.terminate()
        program.wait(10)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    log = open(os.path.join(scratch, "kobrix.log"), "a")
    mark = speech.mark()
    program = subprocess.Popen([kobrix, *arguments], env=env, stdout=log, stderr=subprocess.STDOUT)
    return mark


def expect_order(what, heard, *patterns):
    """Each pattern matched by a later utterance than the one before."""
    at = 0
    for pattern in patterns:
        expression = re.compile(pattern)
        while at < len(heard) and not expression.search(heard[at]):
            at += 1
        if at == len(heard):
            raise Failure(f"{what}: /{pattern}/ not heard in order; Orca said:\n    " + "\n    ".join(heard))
        at += 1


def main():
    kobrix, scratch = sys.argv[1], sys.argv[2]
    wanted = sys.argv[3:]
    speech.wait(0, "Orca starting", r"^Screen reader on")
    failures = 0
    for name, step in STEPS:
        if wanted and name not in wanted:
            continue
        started = time.monotonic()
        try:
            step(kobrix, scratch)
        except Failure as failure:
            failures += 1
            print(f"orca: FAILED {name}: {failure}", file=sys.stderr)
        else:
            print(f"orca: ok {name} ({time.monotonic() - started:.1f} s)")
    if program is not None:
        program.terminate()
        program.wait(10)
    return 1 if failures else 0


def quiet(mark, what, pattern, seconds):
    """Fails if an utterance after `mark` matches `pattern` within `seconds`."""
    try:
        index = speech.wait(mark, what, pattern, seconds)
    except Failure:
        return
    raise Failure(f"{what}: Orca said {speech.heard[index]!r}")


def press(what, key, pattern, deadline=DEADLINE):
    """Presses `key` and waits for the utterance; the utterances from the key on."""
    mark = speech.mark()
    keys(key)
    speech.wait(mark, what, pattern, deadline)
    return mark


def opening_a_screen_from_a_menu(kobrix, scratch):
    speech.wait(launch(kobrix, scratch), "START shown", r"^START push button")
    press("the main menu", "Return", r"^BOLT CIRCLE push button")
    mark = press("BOLT CIRCLE opened", "Return", r"^NUMBER OF HOLES text")
    expect_order("BOLT CIRCLE opened", speech.since(mark), r"^BOLT CIRCLE form", r"^NUMBER OF HOLES text")


def a_result_is_spoken_once_with_its_caption(kobrix, scratch):
    type_text("8")
    press("Tab", "Tab", r"^CIRCLE DIAMETER text")
    type_text("5")
    mark = speech.mark()
    keys(*["Tab"] * 6)
    speech.wait(mark, "six Tabs", r"^HOLE DIAMETER text")
    type_text(".5")
    # Enter in a field works out its result; 8 holes of 0.5 on a 5-inch circle
    # are 45 degrees apart, with 5 sin 22.5 - 0.5 = 1.4134 between them.
    mark = press("CALCULATE", "Return", r"^notification NUMBER OF DEGREES BETWEEN HOLES 45, WALL THICKNESS 1\.4134, HOLE #1 ")
    expect_results("CALCULATE", mark, ["NUMBER OF DEGREES BETWEEN HOLES", "WALL THICKNESS"], lines=8)
    # The focus stays in the field: where-am-I finds it there.
    press("where am I", "KP_Enter", r"^HOLE DIAMETER")
    heard = speech.since(mark)
    if sum(1 for h in heard if h.startswith("notification")) != 1:
        raise Failure("the results were not spoken exactly once:\n    " + "\n    ".join(heard))


def reviewing_the_screen_reads_each_result_with_its_value(kobrix, scratch):
    wanted = {r"^NUMBER OF DEGREES BETWEEN HOLES 45$", r"^WALL THICKNESS 1\.4134$"}
    mark = speech.mark()
    # The current line, then line after line to the bottom (KP_8, KP_9 with Num Lock off).
    press("flat review", "KP_Up", r".")
    for _ in range(16):
        if all(any(re.search(w, h) for h in speech.since(mark)) for w in wanted):
            return
        press("the next line", "KP_Page_Up", r".")
    raise Failure("flat review did not read each result with its value:\n    " + "\n    ".join(speech.since(mark)))


def a_message_box_closes_without_the_screen_read_again(kobrix, scratch):
    keys("ctrl+a", "BackSpace")
    mark = press("CALCULATE without a hole size", "Return",
                 r"YOU MUST ENTER A HOLE SIZE TO CALCULATE THE WALL THICKNESS")
    speech.wait(mark, "the message box", r"^OK push button")
    expect_order("the message box", speech.since(mark), r"^alert", r"YOU MUST ENTER A HOLE SIZE")
    mark = press("OK", "Return", r"^HOLE DIAMETER text")
    heard = speech.since(mark)
    expect_order("back on the screen", heard, r"^BOLT CIRCLE form", r"^HOLE DIAMETER text")
    if any("ENTER THE NUMBER OF HOLES" in h for h in heard):
        raise Failure("the screen's texts were read again:\n    " + "\n    ".join(heard))
    # The Enter that closed the box pressed nothing else.
    quiet(mark, "the Enter that closed the box", r"^alert", 2.0)


def a_resistor_colour_chosen_with_the_arrows_is_spoken(kobrix, scratch):
    # The screen opens on the first colour box, its first entry.
    mark = launch(kobrix, scratch, "--screen", "resist")
    speech.wait(mark, "RESIST shown", r"^band 1")
    # What the box is, then its text: each once.
    speech.wait(mark, "the box's text", r"^choose color")
    heard = speech.since(mark)
    if sum("choose color" in h for h in heard) != 1 or sum("band 1" in h for h in heard) != 1:
        raise Failure("the first colour box was heard as:\n    " + "\n    ".join(heard))
    press("a colour", "Down", r"^black\.?$")


def opening_cement_from_the_menu(kobrix, scratch):
    speech.wait(launch(kobrix, scratch), "START shown", r"^START push button")
    press("the main menu", "Return", r"^BOLT CIRCLE push button")
    press("Tab", "Tab", r"^CEMENT push button")
    mark = press("CEMENT opened", "Return", r"^LENGTH OF PAD IN FEET text")
    expect_order("CEMENT opened", speech.since(mark), r"^CEMENT PAD form", r"^LENGTH OF PAD IN FEET text")


# A bolt circle worked from the keyboard alone: six 1/2-inch holes on a
# 4-inch circle, 60 degrees apart, with 4 sin 30 - 0.5 = 1.5 between them.
def a_bolt_circle_by_ear(kobrix, scratch):
    speech.wait(launch(kobrix, scratch, "--screen", "boltcircle"), "BOLT CIRCLE shown", r"^NUMBER OF HOLES text")
    type_text("6")
    press("Tab", "Tab", r"^CIRCLE DIAMETER text")
    type_text("4")
    mark = speech.mark()
    keys(*["Tab"] * 6)
    speech.wait(mark, "six Tabs", r"^HOLE DIAMETER text")
    type_text("1/2")
    mark = press("CALCULATE", "Return", r"^notification NUMBER OF DEGREES BETWEEN HOLES 60, WALL THICKNESS 1\.5, HOLE #1 ")
    expect_results("CALCULATE", mark, ["NUMBER OF DEGREES BETWEEN HOLES", "WALL THICKNESS"], lines=6)


def the_same_press_again_says_it_again(kobrix, scratch):
    mark = press("CALCULATE again", "Return", r"^notification ")
    expect_results("CALCULATE again", mark, ["NUMBER OF DEGREES BETWEEN HOLES", "WALL THICKNESS"], lines=6)


def a_field_is_read_back_whole(kobrix, scratch):
    press("Tab", "Tab", r"text\.?$")
    mark = press("back to HOLE DIAMETER", "shift+Tab", r"^HOLE DIAMETER text")
    speech.wait(mark, "the field's text", r"^1/2 selected")
    time.sleep(1.0)
    heard = speech.since(mark)
    if any(re.search(r"^1/ selected|^1/$|unselected", h, re.I) for h in heard):
        raise Failure("the field was not read as it is:\n    " + "\n    ".join(heard))
    if sum(1 for h in heard if h.startswith("1/2")) != 1:
        raise Failure("the field's text was read more than once:\n    " + "\n    ".join(heard))


def the_hole_list_starts_on_the_first_hole(kobrix, scratch):
    press("PRINT", "shift+Tab", r"^PRINT push button")
    mark = press("the list", "shift+Tab", r"^HOLE #1 X = 0 Y = 2\b")
    expect_order("the list", speech.since(mark), r"^HOLE CO-ORDINATES", r"^HOLE #1 X = 0 Y = 2\b")
    press("Down", "Down", r"^HOLE #2 X = 1\.732")


def copying_the_results_is_heard(kobrix, scratch):
    press("Copy All Results", "ctrl+shift+c", r"^notification COPIED 8 RESULTS\.?$")


# A triangle by its letters: legs of 3 and 4 give a hypotenuse of 5.
def a_triangle_by_ear(kobrix, scratch):
    speech.wait(launch(kobrix, scratch, "--screen", "triangle"), "TRIANGLE shown", r"^VERTICAL LEG C text")
    type_text("3")
    press("Tab", "Tab", r"^HORIZONTAL LEG B text")
    type_text("4")
    mark = press("CALCULATE", "Return", r"^notification HYPOTENUSE A 5, ")
    expect_results("CALCULATE", mark, ["HYPOTENUSE A", "ANGLE A1 OPPOSITE B AT THE TOP CORNER IN DEGREES",
                                       "ANGLE A2 OPPOSITE C AT THE RIGHT-HAND CORNER IN DEGREES"])
    press("Copy All Results", "ctrl+shift+c", r"^notification COPIED 3 RESULTS\.?$")


# 212 degrees Fahrenheit is 100 Celsius, heard at every press.
def a_temperature_by_ear(kobrix, scratch):
    speech.wait(launch(kobrix, scratch, "--screen", "temp"), "TEMP shown", r"^FAHRENHEIT text")
    type_text("212")
    for what in ("CONVERT", "CONVERT again"):
        mark = press(what, "Return", r"^notification CELSIUS 100\.?$")
        expect_results(what, mark, ["CELSIUS"])
    press("Copy All Results", "ctrl+shift+c", r"^notification COPIED 1 RESULTS\.?$")


# F1 after the press: the working window is announced with its title and
# read; Esc closes it and the field the user left is heard again.
def the_working_is_heard_when_it_opens(kobrix, scratch):
    mark = press("F1", "F1", r"WORKING - TEMPERATURE")
    speech.wait(mark, "the working read", r"FAHRENHEIT|CELSIUS|C = ")
    press("Esc", "Escape", r"^FAHRENHEIT")


def screens_open_on_their_first_entry(kobrix, scratch):
    mark = launch(kobrix, scratch, "--screen", "index")
    speech.wait(mark, "DIVIDING HEAD shown", r"^NUMBER OF TURNS TO ROTATE HEAD 360 DEGREES text")
    if any(h.startswith("EXIT") for h in speech.since(mark)):
        raise Failure("the dividing head opened on EXIT")
    mark = launch(kobrix, scratch, "--screen", "sine")
    speech.wait(mark, "SINE PLATE shown", r"^ENTER SIZE OF SINE PLATE IN INCHES text")
    heard = speech.since(mark)
    expect_order("SINE PLATE shown", heard, r"^SINE PLATE (form|frame)", r"^ENTER SIZE OF SINE PLATE IN INCHES text")
    if any("Form7" in h or h.startswith("BACK TO MAIN MENU") for h in heard):
        raise Failure("the sine plate was heard as:\n    " + "\n    ".join(heard))


def a_scroll_bar_step_says_its_value_alone(kobrix, scratch):
    press("the degrees", "Tab", r"^DEGREES")
    mark = press("a step", "Right", r"^1\.?$")
    quiet(mark, "the step", r"^notification", 2.0)


def the_pipe_sizes_say_what_they_are(kobrix, scratch):
    speech.wait(launch(kobrix, scratch, "--screen", "pipe"), "PIPE THREADS shown", r"^PIPE SIZE 2 push button")
    mark = press("2", "Return", r"^notification ")
    expect_results("2", mark, ["PITCH DIAMETER AT THE END OF THE PIPE A", "PITCH DIAMETER AT THE END OF THE GAUGE B",
                                 "OUTSIDE DIAMETER OF THE PIPE D", "NORMAL ENGAGEMENT BY HAND L1",
                                 "LENGTH OF EFFECTIVE THREAD L2", "THREADS PER INCH", "TAP DRILL SIZE"])


STEPS = [
    ("menu", opening_a_screen_from_a_menu),
    ("results", a_result_is_spoken_once_with_its_caption),
    ("review", reviewing_the_screen_reads_each_result_with_its_value),
    ("message-box", a_message_box_closes_without_the_screen_read_again),
    ("resistor", a_resistor_colour_chosen_with_the_arrows_is_spoken),
    ("menu-cement", opening_cement_from_the_menu),
    ("bolt-circle", a_bolt_circle_by_ear),
    ("bolt-circle-again", the_same_press_again_says_it_again),
    ("bolt-circle-field", a_field_is_read_back_whole),
    ("bolt-circle-list", the_hole_list_starts_on_the_first_hole),
    ("bolt-circle-copy", copying_the_results_is_heard),
    ("triangle", a_triangle_by_ear),
    ("temperature", a_temperature_by_ear),
    ("working", the_working_is_heard_when_it_opens),
    ("first-focus", screens_open_on_their_first_entry),
    ("sine-bar", a_scroll_bar_step_says_its_value_alone),
    ("pipe", the_pipe_sizes_say_what_they_are),
]

if __name__ == "__main__":
    sys.exit(main())
