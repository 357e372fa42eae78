# SPDX-License-Identifier: GPL-3.0-or-later
"""A teacher's task by its number and a teacher's lesson in the real
program, from the keyboard alone, read through AT-SPI as a screen reader
reads it: "Aufgabe Nummer …" from the Extras menu opens an entry named with
the numbers there are; a number that is no task's is told in one line and
changes nothing; a task's number poses it. `bahnwender --lesson` poses its
three tasks in turn: the first solved by keys (Shift with Page Down for the
big jumps), the second's solution shown, the third left with Escape; the
summary is told in words, copied with "Kopieren" and read back from the X
clipboard as columns; "Zurück" puts the sliders back.

Run with BAHNWENDER_PROGRAM naming the program; with
BAHNWENDER_SCREENSHOT_DIR set, the summary is kept there as
lesson-summary-desktop.png.
"""

import os
import subprocess
import unittest

import pyatspi

from desktop_session import PROGRAM, DesktopSession, EventLog, run_tests, wait_for, without_window

LESSON = (1142, 2388, 3640)
B3_LAST = 8000
B3_JUMP = 800
B3_PAGE = 10


def keys_to(position):
    """B3 from its start by keys: jumps of a tenth, large steps, then small ones."""
    jumps, rest = divmod(position, B3_JUMP)
    pages, steps = divmod(rest, B3_PAGE)
    return ["Home"] + ["shift+Next"] * jumps + ["Next"] * pages + ["Right"] * steps


def told(start):
    """Whether a screen reader was told something starting so: the program's
    notification, shown anew for each piece of news."""
    return lambda events: any(e[0] == "object:state-changed:showing" and e[1] == "notification" and e[2].startswith(start)
                              for e in events)


class LessonTest(unittest.TestCase):
    def start(self, *arguments):
        self.session = DesktopSession(1366, 768, arguments=list(arguments) + ["--zoom", "1"]).__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        return self.session

    def press_and_hear(self, keys, start):
        with EventLog("object:state-changed:showing") as log:
            self.session.key(*keys)
            self.assertTrue(log.wait_for(told(start)), [e for e in log.events if e[1] == "notification"])

    def focus_on(self, role, name):
        """The control of that role and name that is showing (the pages'
        "Zurück" are several), once it has the focus."""
        def showing():
            return next((c for c in self.session.all_controls() if c.role == role and c.name == name and c.showing()), None)
        control = wait_for(showing, 15, name + " showing")
        wait_for(control.focused, 15, "the focus on " + name)
        return control

    def test_a_task_by_its_number_from_the_menu_with_keys_only(self):
        session = self.start()
        extras = session.find("push button", "Extras")
        for _ in range(12):
            if extras.focused():
                break
            session.key("Tab")
        wait_for(extras.focused, 15, "the focus on Extras")
        session.key("space")  # the menu opens
        session.settle()
        # From the end: past "Sprache" and the teacher's three items.
        session.key("Up", "Up", "Up", "Up", "Up", "Return")
        entry = wait_for(lambda: session.focused() if session.focused() and session.focused().role == "text" else None,
                         15, "the focus in the entry")
        self.assertEqual(entry.name, "Nummer der Aufgabe (1000 bis 3999)")

        # Letters go nowhere; a number that is no task's gets its line.
        before = [session.find("spin button", name).value() for name in ("Magnetfeld B1, B2", "Magnetfeld B3")]
        line = "Aufgabe 999 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999."
        self.press_and_hear(["9", "a", "9", "9", "Return"], line)
        self.assertEqual(entry.text(), "999")
        self.assertTrue(session.find("label", "Hinweis").showing())
        self.assertEqual(session.find("label", "Hinweis").description, line)
        self.assertEqual(entry.description, line)
        self.assertTrue(entry.focused())
        self.assertFalse(session.find("label", "Aufgabe").showing(), "no task")
        self.assertEqual([session.find("spin button", name).value() for name in ("Magnetfeld B1, B2", "Magnetfeld B3")],
                         before)

        self.press_and_hear(["ctrl+a", "2", "3", "8", "8", "Return"], "Aufgabe 2388. Gegeben sind ")
        self.assertTrue(session.find("label", "Aufgabe").description.startswith("Aufgabe 2388."))
        self.focus_on("spin button", "Magnetfeld B1, B2")
        self.assertFalse(session.find("text", "Nummer der Aufgabe (1000 bis 3999)").showing())

    def test_a_lesson_from_the_command_line_to_its_summary(self):
        givens = without_window("--task", str(LESSON[0]), "--describe").splitlines()[-1]
        counts = [int(line.split("\t")[1]) for line in without_window("--setting", givens, "--hits", "b3").splitlines()]
        solution = min((p for p, n in enumerate(counts) if n == 5), key=lambda p: len(keys_to(p)))
        self.assertLess(len(keys_to(solution)), 60, "a solution is a few dozen keys away, not hundreds")

        session = self.start("--lesson", ",".join(map(str, LESSON)))
        progress = session.find("label", "Lektion")
        self.assertEqual(progress.description, "Aufgabe 1 von 3")
        following = session.find("push button", "Weiter")
        self.assertFalse(following.accessible.getState().contains(pyatspi.STATE_SENSITIVE))

        # The first: B3 by keys, checked, solved; then "Weiter", just before "Prüfen".
        slider = self.focus_on("spin button", "Magnetfeld B3")
        keys = keys_to(solution)
        session.key(keys[0])
        for key in dict.fromkeys(keys[1:]):
            session.key_repeated(key, keys.count(key))
        wait_for(lambda: slider.value() == solution, 60, "B3 at %d" % solution)
        session.key("Tab")
        self.focus_on("push button", "Prüfen")
        self.press_and_hear(["space"], "Gelöst")
        wait_for(lambda: following.accessible.getState().contains(pyatspi.STATE_SENSITIVE), 15, "Weiter taking input")
        session.key("shift+Tab")
        self.focus_on("push button", "Weiter")
        self.press_and_hear(["space"], "Aufgabe 2 von 3. Aufgabe 2388.")
        self.assertEqual(progress.description, "Aufgabe 2 von 3")

        # The second: its solution shown, then on.
        self.focus_on("spin button", "Magnetfeld B1, B2")
        session.key("Tab", "Tab", "Tab")
        self.focus_on("push button", "Lösung zeigen")
        self.press_and_hear(["space"], "Die Lösung ist eingestellt")
        session.key("shift+Tab", "shift+Tab")
        self.focus_on("push button", "Weiter")
        self.press_and_hear(["space"], "Aufgabe 3 von 3. Aufgabe 3640.")

        # The third left with Escape: the summary, told in words (a number
        # ends its sentence where the text has a colon).
        self.press_and_hear(["Escape"], "1 von 3 Aufgaben gelöst. Aufgabe 1142. gelöst, 1 Prüfung, ")
        words = session.find("notification").name
        self.assertIn("Aufgabe 2388. nicht gelöst, 0 Prüfungen, ohne Tipp, Lösung angesehen.", words)
        self.assertIn("Aufgabe 3640. nicht gelöst, 0 Prüfungen", words)
        table = session.find("table", "Übersicht")
        self.assertTrue(table.showing())
        self.focus_on("push button", "Zurück")

        folder = os.environ.get("BAHNWENDER_SCREENSHOT_DIR")
        if folder:
            session.settle()
            session.save_window(os.path.join(folder, "lesson-summary-desktop.png"), 1009, 681)

        session.key("Tab")
        self.focus_on("push button", "Kopieren")
        session.key("space")
        copied = wait_for(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=session._environment(),
                                                 capture_output=True).stdout.decode() or None, 10, "the summary on the clipboard")
        rows = [line.split("\t") for line in copied.splitlines()]
        self.assertEqual(rows, [["Aufgabe", "Gelöst", "Prüfungen", "Tipp", "Lösung gezeigt"],
                                ["1142", "ja", "1", "nein", "nein"],
                                ["2388", "nein", "0", "nein", "ja"],
                                ["3640", "nein", "0", "nein", "nein"]])

        # Back at the program's start, as before the lesson.
        session.key("Escape")
        self.focus_on("push button", "Extras")
        self.assertFalse(progress.showing())
        self.assertEqual([session.find("spin button", name).value() for name in ("Magnetfeld B1, B2", "Magnetfeld B3")],
                         [2011, 0])


if __name__ == "__main__":
    run_tests()
