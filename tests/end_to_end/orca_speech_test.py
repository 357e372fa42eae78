# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind student hears: the real program with Debian's Orca, in German.

The desktop session of desktop_session.py (Xvfb, openbox, a private D-Bus
session with the accessibility bus) gets a speech-dispatcher and an Orca of
its own, both configured in a temporary folder: no user's settings are read
or written, and a screen reader the user runs is left alone. Speech-dispatcher's one output module is its generic module,
whose synthesis command appends the text it is given to a file instead of
sounding it; so the test reads exactly what a voice would say, after Orca
and speech-dispatcher have put symbols into words ("=" as "gleich").

Run with BAHNWENDER_PROGRAM naming the program, under a de_DE.UTF-8 locale
that the machine has (make test-deps generates it).
"""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

import pyatspi

from desktop_session import DesktopSession, run_tests, wait_for

LANGUAGE = "de_DE.UTF-8"

# Speech-dispatcher as Debian sets it up (symbols put into words by the
# same dictionaries), but speaking through one module only, which writes.
# Each piece of text it is given ends with a record separator; the text's
# own line breaks stay inside a piece. No audio device is opened: ALSA's
# null device takes the sound icons the module would play.
SPEECHD_CONF = """\
LogLevel 3
DefaultVolume 100
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "de"
"""

CAPTURE_CONF = """\
GenericExecuteSynth "printf '%%s\\\\036' \\'$DATA\\' >> %(spoken)s"
GenericDelimiters ""
GenericMaxChunkLength 100000
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "MALE1" "capture"
AddVoice "en" "MALE1" "capture"
DefaultVoice "capture"
"""

SEPARATOR = "\x1e"

# Orca's start script looks for other Orcas of the same user by process
# name: with --replace it kills them, without it it refuses to start. The
# user's own screen reader must go on speaking, so the test's Orca starts
# with that look taken out and under the interpreter's process name, where
# no other Orca looks for it.
ORCA_START = """\
import runpy, shutil, sys
main = runpy.run_path(shutil.which("orca"), run_name="orca_start")["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(main())
"""


def spoken_form(text):
    """A text as the voice gets it, with whitespace collapsed and no space
    before a punctuation mark: speech-dispatcher writes "2,011" as "2 ,011"."""
    text = re.sub(r"\s+", " ", text).strip()
    return re.sub(r" (?=[,.;:!?)])", "", text)


class Speech:
    """What speech-dispatcher was given to say, in order."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def pieces(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        return [spoken_form(p) for p in text.split(SEPARATOR) if p.strip()]

    def begin(self):
        """From now on, since() holds only what is said after this call."""
        self.mark = len(self.pieces())

    def since(self):
        return self.pieces()[self.mark:]

    def text(self):
        return " | ".join(self.since())

    def wait_for(self, condition, seconds=6):
        """Waits until what was said since begin() satisfies the condition."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition(self.text()):
                return True
            time.sleep(0.1)
        return condition(self.text())

    def wait_until_quiet(self, quiet=1.0, seconds=6):
        """Waits until nothing new has been said for `quiet` seconds."""
        deadline = time.monotonic() + seconds
        count, since = len(self.pieces()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.pieces())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return


class OrcaSession(DesktopSession):
    """A desktop session in German with speech-dispatcher and Orca started
    before the program, so that Orca meets the window as it opens."""

    def __init__(self, width=1366, height=768):
        super().__init__(width, height, language=LANGUAGE)
        for program in ("orca", "speech-dispatcher"):
            if not shutil.which(program):
                raise RuntimeError("%s is missing: make test-deps installs it" % program)
        if "de_DE.utf8" not in subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split():
            raise RuntimeError("the locale %s is missing: make test-deps generates it" % LANGUAGE)
        self.folder = tempfile.TemporaryDirectory(prefix="bahnwender-orca-")
        self.speech = Speech(os.path.join(self.folder.name, "spoken.txt"))
        self.orca = None

    def __exit__(self, *exception):
        super().__exit__(*exception)
        self.folder.cleanup()

    def _environment(self):
        environment = super()._environment()
        environment["LANGUAGE"] = LANGUAGE
        home = self.folder.name
        environment.update(XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
                           XDG_CACHE_HOME=os.path.join(home, "cache"), GSETTINGS_BACKEND="memory",
                           SPEECHD_ADDRESS="unix_socket:" + os.path.join(home, "speechd.sock"))
        return environment

    def _start_program(self):
        if not self.orca:
            self._start_speech_dispatcher()
            self._start_orca()
        super()._start_program()
        # Orca has spoken the window and the focused slider.
        self.speech.wait_until_quiet()

    def restart_program(self):
        """The program anew, as it starts, under the same Orca: quicker than
        a whole new desktop."""
        self.program.terminate()
        self.program.wait(10)
        self.processes.remove(self.program)
        wait_for(lambda: self._find_application() is None, 20, "the program to leave the accessibility bus")
        self.speech.begin()
        self._start_program()

    def _find_application(self):
        # Only the program this session started last: one that has just
        # ended may still be listed for a moment.
        application = super()._find_application()
        try:
            return application if application and application.get_process_id() == self.program.pid else None
        except Exception:  # gone meanwhile
            return None

    def _start_speech_dispatcher(self):
        home = self.folder.name
        config = os.path.join(home, "config", "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        os.makedirs(os.path.join(home, "speechd-log"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(os.path.join(config, "modules", "capture.conf"), "w") as f:
            f.write(CAPTURE_CONF % {"spoken": self.speech.path})
        socket = os.path.join(home, "speechd.sock")
        self.processes.append(subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
             "--socket-path", socket, "--config-dir", config, "--log-dir", os.path.join(home, "speechd-log")],
            env=self._environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: os.path.exists(socket), 20, "speech-dispatcher's socket")

    def _start_orca(self):
        preferences = os.path.join(self.folder.name, "orca")
        os.makedirs(preferences)
        self.orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_START, "--user-prefs", preferences],
                                     env=self._environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(self.orca)
        # Orca greets: "Bildschirmleser an".
        wait_for(lambda: self.speech.pieces(), 30, "Orca's first words")
        self.speech.wait_until_quiet(0.5)


# Symbols as the voice says them; a colon is said too ("Doppelpunkt"),
# which a sentence meant to be heard leaves out.
SYMBOL_WORDS = {"=": "gleich", "\u2212": "Minus", "%": "Prozent"}
BETWEEN_WORDS = r"[\s,.;!?]*"


def said(phrase):
    """A pattern for a phrase as the voice says it: its words and numbers
    in order, symbols in words, and nothing else between them."""
    tokens = re.findall(r"\d+(?:,\d+)?|\w+|[=\u2212%]", phrase)
    return r"(?<![\w,])" + BETWEEN_WORDS.join(re.escape(SYMBOL_WORDS.get(t, t)) for t in tokens) + r"(?!\w|,\d)"


RESULT = r"Im Target" + BETWEEN_WORDS + r"(\d) von 5 Elektronen"


def bare_position(position):
    """A slider's position said as a number of its own: 2011 for
    "B1 = 2,011", also as Orca writes a value with a point ("2.011", which
    German speech reads as two thousand and eleven). A result's "0 von 5"
    is no position."""
    digits = str(position)
    if position >= 1000:
        digits = digits[:-3] + "[ .]?" + digits[-3:]
    return r"(?<![\w,.])" + digits + r"(?![\d]|[,.]\d| von)"


def b1_readout(position):
    strength = ("%.3f" % (position / 1000)).replace(".", ",")
    return "B1 = %s, B2 = %s" % (strength, ("\u2212" + strength) if position else strength)


# In the order Tab goes: each control's name, and a slider's value in
# words at the start, with its position when the position is in
# thousandths of the value.
TAB_ORDER = [
    ("Magnetfeld B1, B2", "B1 = 2,011, B2 = \u22122,011", 2011),
    ("Dispersion der Geschwindigkeit", "Geschwindigkeitsdispersion: 0,0 %", 0),
    ("Position des Targets", "Oberkante des Targets: 300 px", None),
    ("Magnetfeld B3", "B3 = 0,000", 0),
    ("Start", None, None),
    ("Ende", None, None),
    ("Info", None, None),
    ("Beispiel", None, None),
]

# The info page's heading and the start of each of its paragraphs, and
# the caption of its diagram, in reading order.
INFO_PAGE = ["Bahnwender", "Bei medizinischen Linearbeschleunigern", "Die Elektronen verlassen den Beschleuniger",
             "Drei besondere Sektormagnete", "Ein Metalltarget in diesem Brennpunkt", "Die Abbildung zeigt",
             "Bahnen von fünf unterschiedlich schnellen Elektronen"]


class OrcaSpeechTest(unittest.TestCase):
    """One desktop with Orca for all tests; each test has the program as it
    starts."""

    @classmethod
    def setUpClass(cls):
        cls.session = OrcaSession().__enter__()
        cls.fresh = True

    @classmethod
    def tearDownClass(cls):
        cls.session.__exit__(None, None, None)

    def setUp(self):
        if not OrcaSpeechTest.fresh:
            self.session.restart_program()
        OrcaSpeechTest.fresh = False
        self.speech = self.session.speech

    # -- acting and listening --------------------------------------------

    def press(self, key):
        self.speech.wait_until_quiet(0.5)
        self.speech.begin()
        self.session.key(key)

    def focus(self, name):
        """Gives the focus to the control of that name, whatever its role:
        how Orca hears a control is what is tested, not which role it has."""
        control = next(c for c in self.session.all_controls()
                       if c.name == name and c.accessible.getState().contains(pyatspi.STATE_FOCUSABLE))
        control.grab_focus()
        wait_for(control.focused, 15, "the focus on " + name)
        self.speech.wait_until_quiet()

    def assertSays(self, pattern, what, seconds=5):
        found = self.speech.wait_for(lambda text: re.search(pattern, text, re.IGNORECASE), seconds)
        self.assertTrue(found, "%s: Orca said %r" % (what, self.speech.text()))
        return re.search(pattern, self.speech.text(), re.IGNORECASE)

    def assertNeverSays(self, pattern, what):
        self.speech.wait_until_quiet()
        self.assertNotRegex(self.speech.text(), pattern, what)

    def shown_result(self):
        """The number of electrons on target that the result label shows."""
        for control in self.session.all_controls():
            found = re.fullmatch(r"Im Target:? (\d) von 5 Elektronen", control.name or "")
            if found:
                return found.group(1)
        return None

    def assertSaysTheResult(self, what):
        """The result that shows, said once: runs on the way to it (the
        example makes four) are no news."""
        number = self.assertSays(RESULT, what).group(1)
        self.assertEqual(number, self.shown_result(), "%s: Orca said %r" % (what, self.speech.text()))
        self.speech.wait_until_quiet()
        self.assertEqual(len(re.findall(RESULT, self.speech.text())), 1, "%s: Orca said %r" % (what, self.speech.text()))

    # -- what is said ----------------------------------------------------

    # Orca presents a control as the focus reaches it.
    def test_tab_says_every_control_by_name(self):
        opening = self.speech.text()
        self.assertIn("Bahnwender", opening, "the window as it opens")
        self.assertRegex(opening, said(TAB_ORDER[0][0]), "the slider that has the focus at the start")
        for name, _, _ in TAB_ORDER[1:]:
            with self.subTest(control=name):
                self.press("Tab")
                self.assertSays(said(name), "Tab to " + name)

    # A slider's value is heard as the readout beside it shows it: a bare
    # position in thousandths ("2011" for "B1 = 2,011") says nothing.
    def test_tab_says_each_slider_value_in_words_and_never_its_position(self):
        self.session.key("shift+Tab")  # to the last control, so that Tab comes back to the first slider
        for name, words, position in TAB_ORDER[:4]:
            self.press("Tab")
            self.assertSays(said(name) + r".*" + said(words), "Tab to " + name)
            if position is not None:
                self.assertNeverSays(bare_position(position), "Tab to " + name)

    # The result of a run is heard while the focus stays on the button.
    def test_example_says_the_result(self):
        self.focus("Beispiel")
        self.press("space")
        self.assertSays(said("Im Target 5 von 5 Elektronen"), "Beispiel")
        self.assertSaysTheResult("Beispiel")

    # Each run is news, also when its result is the one before.
    def test_start_says_the_result_every_time(self):
        self.focus("Start")
        for time_pressed in ("first", "second"):
            self.press("space")
            self.assertSaysTheResult("Start, pressed a %s time" % time_pressed)

    # Every key on a slider is a run: its new value and the result are heard.
    def test_keys_on_a_slider_say_its_new_value_and_the_result(self):
        self.focus("Magnetfeld B1, B2")
        for key, position in [("Home", 0), ("Right", 1), ("Next", 11), ("Left", 10)]:
            self.press(key)
            self.assertSays(said(b1_readout(position)), key)
            self.assertSaysTheResult(key)
            self.assertNeverSays(bare_position(position), key)

    # Keyboard users land on "Zurück", and hear what it does.
    def test_info_opens_on_the_button_that_closes_it(self):
        self.focus("Info")
        self.press("space")
        self.assertSays(r"Zurück Druckknopf\W+Schließt die Erklärung", "Info")

    # The page is a picture of text: its text is read as it opens, in order.
    def test_info_page_is_read_as_it_opens(self):
        self.focus("Info")
        self.press("space")
        self.assertSays(r".*".join(said(start) for start in INFO_PAGE), "Info")


if __name__ == "__main__":
    run_tests()
