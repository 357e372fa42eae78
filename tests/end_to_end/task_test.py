# SPDX-License-Identifier: GPL-3.0-or-later
"""A task as a student at home meets it in the real program, read through
AT-SPI as a screen reader reads it: `bahnwender --task N` opens with the
task posed and its givens locked; a wrong setting checked by keys names the
electrons that missed; B3 set by keys to where the program's own hit counts
put all five on the target, then checked, is solved.

Run with BAHNWENDER_PROGRAM naming the program; with
BAHNWENDER_SCREENSHOT_DIR set, the solved task is kept there as
task-desktop.png.
"""

import os
import unittest

import pyatspi

from desktop_session import PROGRAM, DesktopSession, EventLog, run_tests, wait_for, without_window

TASK = 1142  # level 1: B1, the spread and the target given, B3 to find
B3_LAST = 8000
B3_PAGE = 10


def keys_to(position):
    """The keys that bring B3 from either end to a position: the end, large
    steps, then small ones."""
    from_start = ["Home"] + ["Next"] * (position // B3_PAGE) + ["Right"] * (position % B3_PAGE)
    back = B3_LAST - position
    from_end = ["End"] + ["Prior"] * (back // B3_PAGE) + ["Left"] * (back % B3_PAGE)
    return min(from_start, from_end, key=len)


class TaskTest(unittest.TestCase):
    def setUp(self):
        givens = without_window("--task", str(TASK), "--describe").splitlines()[-1]
        self.assertTrue(givens.startswith("task=%d&b1=" % TASK), givens)
        self.givens = givens
        counts = [int(line.split("\t")[1]) for line in without_window("--setting", givens, "--hits", "b3").splitlines()]
        self.assertEqual(len(counts), B3_LAST + 1)
        # Of the positions where all five reach the target, the one fewest keys away.
        self.solution = min((p for p, n in enumerate(counts) if n == 5), key=lambda p: len(keys_to(p)))
        self.assertLess(counts[0], 5, "B3 at its start misses")
        self.session = DesktopSession(1366, 768, arguments=["--task", str(TASK), "--zoom", "1"]).__enter__()

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def feedback(self):
        """What the last check said, as a screen reader reads it."""
        return self.session.find("label", "Rückmeldung").description

    def check_by_keys(self, expected_start):
        session = self.session
        session.key("Tab")
        check = session.find("push button", "Prüfen")
        wait_for(check.focused, 15, "the focus on Prüfen")

        def told(events):
            return [e[2] for e in events if e[0] == "object:state-changed:showing" and e[1] == "notification"
                    and e[2].startswith(expected_start)]

        with EventLog("object:state-changed:showing") as log:
            session.key("space")
            # The screen reader is told what the check found.
            self.assertTrue(log.wait_for(told), log.events)
        return wait_for(lambda: self.feedback() if self.feedback().startswith(expected_start) else None, 15,
                        "feedback starting " + expected_start)

    def test_a_wrong_setting_names_the_missing_electrons_and_a_solution_by_keys_is_solved(self):
        session = self.session
        task = session.find("label", "Aufgabe")
        self.assertTrue(task.showing())
        self.assertTrue(task.description.startswith("Aufgabe %d. Gegeben sind B1 = " % TASK), task.description)
        # The givens are unavailable to a screen reader, and say why.
        for caption in ("Magnetfeld B1, B2", "Dispersion der Geschwindigkeit", "Position des Targets"):
            with self.subTest(given=caption):
                states = session.find("spin button", caption).accessible.getState()
                self.assertFalse(states.contains(pyatspi.STATE_ENABLED) or states.contains(pyatspi.STATE_SENSITIVE))
                self.assertIn("vorgegeben", session.find("spin button", caption).description)
        slider = session.find("spin button", "Magnetfeld B3")
        self.assertTrue(slider.accessible.getState().contains(pyatspi.STATE_SENSITIVE))
        wait_for(slider.focused, 15, "the focus on B3, the slider to set")

        # B3 at its start: each electron that missed is named with where it
        # ended, as the readings of that run have it.
        said = self.check_by_keys("Prüfung 1")
        readings = without_window("--setting", self.givens + "&b3=0.000", "--readings").splitlines()[1:]
        missed = [r.split("\t") for r in readings if r.split("\t")[2] != "im Target"]
        self.assertTrue(missed)
        self.assertIn("%d von 5 Elektronen im Target." % (5 - len(missed)), said)
        for number, _, end, column, row, _ in missed:
            self.assertIn("Elektron %s %s bei Spalte %s, Zeile %s." % (number, end, column, row), said)
        self.assertEqual(said.count("Elektron "), len(missed), said)

        # B3 set by keys to a position of all five, then checked.
        session.key("shift+Tab")
        wait_for(slider.focused, 15, "the focus back on B3")
        keys = keys_to(self.solution)
        session.key(keys[0])
        for key in dict.fromkeys(keys[1:]):
            session.key_repeated(key, keys.count(key))
        wait_for(lambda: slider.value() == self.solution, 60, "B3 at %d" % self.solution)
        said = self.check_by_keys("Gelöst")
        self.assertEqual(said, "Gelöst, alle fünf Elektronen sind im Target, nach 2 Prüfungen.")
        self.assertEqual(session.find("notification").name, said)

        folder = os.environ.get("BAHNWENDER_SCREENSHOT_DIR")
        if folder:
            session.settle()
            session.save_window(os.path.join(folder, "task-desktop.png"), 1009, 681)


if __name__ == "__main__":
    run_tests()
