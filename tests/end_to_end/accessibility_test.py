# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader meets it, over AT-SPI on a private
D-Bus session, under a window manager: the window, the sliders' names and
values, the result after "Beispiel", and the info page from the keyboard.

Run with BAHNWENDER_PROGRAM naming the program.
"""

import unittest

from desktop_session import DesktopSession, run_tests, EventLog, wait_for

SLIDERS = {  # caption: value in words at the start
    "Magnetfeld B1, B2": "B1 = 2,011, B2 = \u22122,011",
    "Dispersion der Geschwindigkeit": "Geschwindigkeitsdispersion: 0,0 %",
    "Magnetfeld B3": "B3 = 0,000",
    "Position des Targets": "Oberkante des Targets: 300 px",
}


class AccessibilityTest(unittest.TestCase):
    def setUp(self):
        self.session = DesktopSession(1366, 768).__enter__()

    def tearDown(self):
        self.session.__exit__(None, None, None)

    # A screen reader takes the outermost frame for the window and speaks
    # focus changes only from the active window: the window must be the one
    # frame, named, and every control must lie in it.
    def test_the_window_is_the_one_frame(self):
        window = self.session.window()
        self.assertEqual(window.name, "Bahnwender")
        frames = [c.name for c in self.session.all_controls() if c.role == "frame"]
        self.assertEqual(frames, ["Bahnwender"], "panels must not be frames")
        for name in ("Start", "Beispiel", "Info", "Ende"):
            ancestors = self.session.find("push button", name).ancestors()
            self.assertEqual([a.role for a in ancestors].count("frame"), 1, name)
            self.assertIn("panel", [a.role for a in ancestors], name)

    # A slider is a spin box, whose text a screen reader reads as its value
    # (without the colon, which a voice would say).
    def test_sliders_have_their_caption_as_name_and_their_value_in_words(self):
        for caption, words in SLIDERS.items():
            with self.subTest(slider=caption):
                slider = self.session.find("spin button", caption)
                self.assertEqual(slider.labelled_by(), [caption])
                self.assertEqual(slider.text(), words.replace(": ", " "))
                readout = self.session.find("label", words)
                self.assertTrue(readout.showing(), "the value shows beside the slider")
        self.assertEqual(self.session.find("spin button", "Magnetfeld B3").value(), 0)

    def test_a_moved_slider_tells_its_new_value(self):
        session = self.session
        slider = session.find("spin button", "Magnetfeld B3")
        slider.grab_focus()
        wait_for(slider.focused, 15, "the focus on the slider")

        def changed(events):
            return [e for e in events if e[1] == "spin button" and e[2] == "Magnetfeld B3"]

        with EventLog("object:property-change:accessible-value") as log:
            session.key("Right", "Right")
            arrived = log.wait_for(lambda events: len(changed(events)) >= 2)
        self.assertTrue(arrived, log.events)
        self.assertEqual(slider.value(), 2)
        self.assertEqual(slider.text(), "B3 = 0,002")

    def test_example_gives_the_status_and_the_result_and_says_so(self):
        session = self.session
        example = session.find("push button", "Beispiel")
        example.grab_focus()
        wait_for(example.focused, 15, "the focus on Beispiel")
        result_shown = ("object:state-changed:showing", "notification", "Im Target 5 von 5 Elektronen")

        def button_said(events):
            return [e[3] for e in events if e[1] == "push button" and e[2] == "Beispiel"]

        with EventLog("object:state-changed:showing", "object:property-change:accessible-description") as log:
            session.key("Return")
            # The result reaches the screen reader as a notification shown,
            # once, and not again in the description of the focused button.
            log.wait_for(lambda events: result_shown in [e[:3] for e in events])
        self.assertEqual([e[:3] for e in log.events].count(result_shown), 1, "one press of the example, one notification")
        self.assertFalse(any("Im Target" in d for d in button_said(log.events)), button_said(log.events))
        names = [c.name for c in session.all_controls() if c.role == "status bar"]
        self.assertEqual(names, ["Geschwindigkeitsdispersion: 4,0 %"])

    def test_the_info_page_keeps_the_focus_and_closes_with_escape(self):
        session = self.session
        info = session.find("push button", "Info")
        info.grab_focus()
        wait_for(info.focused, 15, "the focus on Info")
        session.key("Return")
        back = session.find("push button", "Zurück")
        wait_for(back.focused, 15, "the focus on Zurück")
        # The page's text is a label in the page's panel, which Orca reads as
        # the focus enters the panel.
        page = next(c for c in session.find("panel", "Erklärung").children() if c.role == "label" and "Wolfram" in c.name)
        self.assertIn("achromatisch", page.name)
        visited = []
        expected = "Zurück"
        for key in ["Tab"] * 4 + ["shift+Tab"] * 4:
            session.key(key)
            # With two controls on the page, each key moves to the other one.
            expected = page.name if expected == "Zurück" else "Zurück"
            focused = wait_for(lambda: session.focused() if session.focused() and session.focused().name == expected else None,
                               10, "the focus on " + expected[:20])
            visited.append("page" if focused.name == page.name else focused.name)
        self.assertEqual(visited, ["page", "Zurück"] * 4)
        session.key("Escape")
        wait_for(info.focused, 15, "the focus back on Info")
        self.assertFalse(back.showing())


if __name__ == "__main__":
    run_tests()
