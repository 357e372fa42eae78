# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on the screens classrooms have, under a real window
manager: every button and slider lies on the screen or can be scrolled onto
it, "Beispiel" brings the traces into the target, and un-maximising keeps
every control on the screen.

Run with BAHNWENDER_PROGRAM naming the program.
"""

import unittest

from desktop_session import DesktopSession, run_tests, wait_for

BLUE = (0, 0, 255)
SCREENS = [  # width, height, Qt's scale factor
    (1920, 1080, 1.0),
    (1920, 1080, 2.0),   # a projector with the scale doubled
    (1366, 768, 1.0),
    (1366, 768, 1.25),   # 125 % desktop scaling on a laptop
    (1366, 768, 1.5),
    (1024, 600, 1.0),    # a netbook
]
BUTTONS = ["Start", "Beispiel", "Info", "Ende"]
SLIDERS = ["Magnetfeld B1, B2", "Dispersion der Geschwindigkeit", "Magnetfeld B3", "Position des Targets"]


def inside(extents, width, height):
    x, y, w, h = extents
    return w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= width and y + h <= height


class ScreensTest(unittest.TestCase):
    def reachable_controls(self, session):
        for role, names in (("push button", BUTTONS), ("spin button", SLIDERS)):
            for name in names:
                yield session.find(role, name)

    def test_every_control_can_be_reached_and_the_example_works(self):
        for width, height, scale in SCREENS:
            with self.subTest(screen="%dx%d" % (width, height), scale=scale), DesktopSession(width, height, scale) as session:
                def brought_into_view(control):
                    control.grab_focus()  # the window scrolls what has the focus into view
                    try:
                        wait_for(lambda: control.focused() and inside(control.extents(), width, height), 10, control.name)
                    except TimeoutError:
                        pass

                for control in self.reachable_controls(session):
                    if not inside(control.extents(), width, height):
                        brought_into_view(control)
                    self.assertTrue(inside(control.extents(), width, height), "%s at %s" % (control.name, control.extents()))

                example = session.find("push button", "Beispiel")
                brought_into_view(example)
                example.click()
                wait_for(lambda: any(c.name == "Im Target 5 von 5 Elektronen" for c in session.all_controls()), 15, "the result")
                # The target's slider lies near the target: with it in view,
                # so is the target.
                brought_into_view(session.find("spin button", "Position des Targets"))
                session.settle()
                x, y, w, h = session.find("filler", "Target").extents()
                self.assertTrue(inside((x, y, w, h), width, height), "the target at %s" % ((x, y, w, h),))
                # The traces end in the first rows of the target's hit band,
                # just above the target, from above.
                shot = session.screenshot()
                above = shot.count(BLUE, x, y - h, w, h)
                self.assertGreater(above, 0, "blue just above the target")
                self.assertEqual(shot.count(BLUE, x, y + h, w, 3 * h), 0, "nothing goes on below the target")

    # The restored bounds are cut to the screen: un-maximised (a double click
    # on the title bar), the window still shows every control.
    def test_unmaximised_every_control_stays_on_screen(self):
        width, height = 1366, 768
        with DesktopSession(width, height) as session:
            window = session.window()
            wx, wy, ww, wh = window.extents()
            self.assertGreaterEqual(ww, width - 10, "opens maximised")
            session.click(wx + ww // 2, max(2, wy // 2), repeat=2)  # the title bar lies above the client area
            try:
                wait_for(lambda: window.extents() != (wx, wy, ww, wh), 10, "the window restored")
            except TimeoutError:
                pass
            session.settle()  # the restored bounds are checked against the screen once restored
            restored = window.extents()
            self.assertNotEqual(restored, (wx, wy, ww, wh), "the window was restored")
            self.assertTrue(inside(restored, width, height), "restored window at %s" % (restored,))
            for control in self.reachable_controls(session):
                self.assertTrue(inside(control.extents(), width, height), "%s at %s" % (control.name, control.extents()))


if __name__ == "__main__":
    run_tests()
