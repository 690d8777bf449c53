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
left; "resistor" and "menu-cement" start their own.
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
                self.heard.append(" ".join(part.strip() for part in self.open).strip())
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
    mark = press("CALCULATE", "Return", r"^notification NUMBER OF DEGREES BETWEEN HOLES 45, WALL THICKNESS 1\.4134\.?$")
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
    speech.wait(launch(kobrix, scratch, "--screen", "resist"), "RESIST shown", r"^CALCULATE push button")
    press("Tab", "Tab", r"^BACK push button")
    press("the first band", "Down", r"^band 1")
    press("a colour", "Down", r"^black\.?$")


def opening_cement_from_the_menu(kobrix, scratch):
    speech.wait(launch(kobrix, scratch), "START shown", r"^START push button")
    press("the main menu", "Return", r"^BOLT CIRCLE push button")
    press("Tab", "Tab", r"^CEMENT push button")
    mark = press("CEMENT opened", "Return", r"^LENGTH OF PAD IN FEET text")
    expect_order("CEMENT opened", speech.since(mark), r"^CEMENT PAD form", r"^LENGTH OF PAD IN FEET text")


STEPS = [
    ("menu", opening_a_screen_from_a_menu),
    ("results", a_result_is_spoken_once_with_its_caption),
    ("review", reviewing_the_screen_reads_each_result_with_its_value),
    ("message-box", a_message_box_closes_without_the_screen_read_again),
    ("resistor", a_resistor_colour_chosen_with_the_arrows_is_spoken),
    ("menu-cement", opening_cement_from_the_menu),
]

if __name__ == "__main__":
    sys.exit(main())
