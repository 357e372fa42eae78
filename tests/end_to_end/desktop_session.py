# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a desktop of its own, seen as a screen reader sees it.

A session starts an X server (Xvfb, on a display number it picks itself),
switches accessibility on on the session's D-Bus (the tests run in a D-Bus
session of their own, see run_tests), optionally starts a window manager
(openbox), then the program. Controls are
found and read through AT-SPI, the interface screen readers use; clicks and
keys go through xdotool, screenshots through ImageMagick's import.
Everything is stopped by its process id when the session ends.
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

PROGRAM = os.environ.get("BAHNWENDER_PROGRAM", "")


def run_tests():
    """Runs the calling script's tests in a D-Bus session of their own, with
    a runtime folder of their own: the accessibility bus keeps its socket
    there, and two test scripts at once must not share it."""
    if os.environ.get("BAHNWENDER_PRIVATE_SESSION"):
        unittest.main(verbosity=2)
        return
    with tempfile.TemporaryDirectory(prefix="bahnwender-session-") as runtime:
        os.chmod(runtime, 0o700)
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, BAHNWENDER_PRIVATE_SESSION="1")
        completed = subprocess.run(["dbus-run-session", "--", sys.executable, "-W", "ignore::DeprecationWarning"] + sys.argv,
                                   env=environment)
    sys.exit(completed.returncode)


def without_window(*arguments):
    """What the program prints for options that open no window, in German."""
    environment = dict(os.environ, LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8", LANGUAGE="")
    environment.pop("DISPLAY", None)
    return subprocess.run([PROGRAM] + list(arguments), env=environment, capture_output=True, text=True,
                          check=True).stdout


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise TimeoutError("waited %d s for %s" % (seconds, what))


class Control:
    """One accessible object with the few things the tests ask of it."""

    def __init__(self, accessible, session):
        self.accessible = accessible
        self.session = session

    @property
    def role(self):
        return self.accessible.getRoleName()

    @property
    def name(self):
        return self.accessible.name

    @property
    def description(self):
        return self.accessible.description

    def extents(self):
        """(x, y, width, height) on the screen, in screen pixels."""
        e = self.accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return tuple(round(v * self.session.extents_scale) for v in (e.x, e.y, e.width, e.height))

    def showing(self):
        return self.accessible.getState().contains(pyatspi.STATE_SHOWING)

    def focused(self):
        return self.accessible.getState().contains(pyatspi.STATE_FOCUSED)

    def value(self):
        return self.accessible.queryValue().currentValue

    def text(self):
        return self.accessible.queryText().getText(0, -1)

    def children(self):
        return [Control(self.accessible.getChildAtIndex(i), self.session) for i in range(self.accessible.childCount)]

    def press(self):
        self.accessible.queryAction().doAction(0)

    def grab_focus(self):
        self.accessible.queryComponent().grabFocus()

    def labelled_by(self):
        names = []
        for relation in self.accessible.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return names

    def ancestors(self):
        found, parent = [], self.accessible.parent
        while parent is not None and parent.getRoleName() != "application":
            found.append(Control(parent, self.session))
            parent = parent.parent
        return found

    def click(self):
        x, y, width, height = self.extents()
        self.session.click(x + width // 2, y + height // 2)


class DesktopSession:
    def __init__(self, width=1920, height=1080, scale=1.0, window_manager=True, language="de_DE.UTF-8", arguments=()):
        self.width, self.height, self.scale = width, height, scale
        self.window_manager, self.language, self.arguments = window_manager, language, list(arguments)
        self.processes = []
        self.display = None
        self.extents_scale = 1.0
        self.application = None

    # -- start and stop ---------------------------------------------------

    def __enter__(self):
        try:
            self._start_server()
            self._enable_accessibility()
            if self.window_manager:
                self._start_window_manager()
            self._start_program()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exception):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(5)
        self.processes.clear()

    def _start_server(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (self.width, self.height), "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(server)
        with os.fdopen(read_end) as report:
            number = report.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not report its display")
        self.display = ":" + number

    def _environment(self):
        environment = dict(os.environ, DISPLAY=self.display, LANG=self.language, LC_ALL=self.language, LANGUAGE="")
        environment.pop("WAYLAND_DISPLAY", None)
        environment.pop("QT_QPA_PLATFORM", None)
        return environment

    # What a screen reader does when it starts: it tells applications that
    # accessibility is wanted, and they connect to the accessibility bus.
    def _enable_accessibility(self):
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                        "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL, env=self._environment())

    # Openbox has now and then not come up at all on a busy machine (no
    # window manager after 20 s): a window manager that gave up or never
    # answered is started once more, and what it said comes with the
    # failure.
    def _start_window_manager(self, attempts=3):
        said = ""
        for _ in range(attempts):
            with tempfile.TemporaryFile() as errors:
                manager = subprocess.Popen(["openbox", "--sm-disable"], env=self._environment(),
                                           stdout=subprocess.DEVNULL, stderr=errors)
                self.processes.append(manager)
                try:
                    wait_for(lambda: manager.poll() is not None or self._window_manager_running(), 20, "the window manager")
                    if manager.poll() is None:
                        return
                except TimeoutError:
                    manager.kill()
                    manager.wait(5)
                self.processes.remove(manager)
                errors.seek(0)
                said = errors.read().decode(errors="replace").strip()
        raise RuntimeError("no window manager after %d starts; openbox said: %s" % (attempts, said or "nothing"))

    def _window_manager_running(self):
        return b"window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self._environment(),
                                              capture_output=True).stdout

    def _start_program(self):
        if not os.path.exists(PROGRAM):
            raise RuntimeError("BAHNWENDER_PROGRAM names no program: %r" % PROGRAM)
        environment = self._environment()
        environment["QT_SCALE_FACTOR"] = str(self.scale)
        self.program = subprocess.Popen([PROGRAM] + self.arguments, env=environment, stderr=subprocess.DEVNULL)
        self.processes.append(self.program)
        self.application = wait_for(self._find_application, 30, "the program on the accessibility bus")
        frame = wait_for(lambda: self.window() if self.window() and self.window().showing() else None, 30, "the window")
        # The window manager maximises the window after it appears: wait
        # until its size holds still.
        last = None
        for _ in range(50):
            time.sleep(0.2)
            now = frame.accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            now = (now.x, now.y, now.width, now.height)
            if now == last:
                break
            last = now
        # Qt reports extents in its own, scaled pixels: the window's width
        # against what the screen shows of it tells the factor.
        self.extents_scale = 1.0
        _, _, width, _ = frame.extents()
        if self.scale != 1.0 and abs(width * self.scale - self.window_width_on_screen()) < abs(width - self.window_width_on_screen()):
            self.extents_scale = self.scale
        time.sleep(0.3)

    def _find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            application = desktop.getChildAtIndex(i)
            if application is not None and application.name == "Bahnwender":
                return application
        return None

    def window_width_on_screen(self):
        output = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Bahnwender$", "getwindowgeometry", "--shell"],
                                env=self._environment(), capture_output=True, text=True).stdout
        widths = [int(line.split("=")[1]) for line in output.splitlines() if line.startswith("WIDTH=")]
        return max(widths) if widths else 0

    # -- looking ------------------------------------------------------------

    def window(self):
        for i in range(self.application.childCount):
            child = self.application.getChildAtIndex(i)
            if child is not None and child.getRoleName() == "frame":
                return Control(child, self)
        return None

    def all_controls(self):
        found = []

        def walk(accessible):
            for i in range(accessible.childCount):
                child = accessible.getChildAtIndex(i)
                if child is not None:
                    found.append(Control(child, self))
                    walk(child)

        walk(self.application)
        return found

    def find(self, role, name=None):
        for control in self.all_controls():
            if control.role == role and (name is None or control.name == name):
                return control
        raise LookupError("no %s named %r" % (role, name))

    def focused(self):
        for control in self.all_controls():
            if control.focused():
                return control
        return None

    def screenshot(self):
        """The screen as rows of RGB bytes."""
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self._environment(),
                             capture_output=True, check=True).stdout
        return Screenshot(raw, self.width, self.height)

    # -- acting -------------------------------------------------------------

    def click(self, x, y, repeat=1):
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "--repeat", str(repeat), "--delay", "80", "1"],
                       env=self._environment(), check=True)
        time.sleep(0.4)

    def key(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", key], env=self._environment(), check=True)
            time.sleep(0.25)

    def key_repeated(self, key, times):
        """One key pressed many times, as a held key repeats it."""
        if times > 0:
            subprocess.run(["xdotool", "key", "--repeat", str(times), "--repeat-delay", "15", key],
                           env=self._environment(), check=True)
            time.sleep(0.25)

    def save_window(self, path, width, height):
        """The window's client area, from its top left corner, as a PNG."""
        x, y, _, _ = self.window().extents()
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage", path],
                       env=self._environment(), check=True)

    def settle(self):
        time.sleep(0.4)


class Screenshot:
    def __init__(self, raw, width, height):
        self.raw, self.width, self.height = raw, width, height

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.raw[i:i + 3])

    def count(self, colour, left, top, width, height):
        left, top = max(0, left), max(0, top)
        right, bottom = min(self.width, left + width), min(self.height, top + height)
        return sum(1 for y in range(top, bottom) for x in range(left, right) if self.pixel(x, y) == colour)


class EventLog:
    """AT-SPI events of some kinds, as a screen reader would receive them."""

    def __init__(self, *kinds):
        self.kinds = kinds
        self.events = []

    def __enter__(self):
        for kind in self.kinds:
            pyatspi.Registry.registerEventListener(self._record, kind)
        return self

    def __exit__(self, *exception):
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self._record, kind)

    def _record(self, event):
        try:
            self.events.append((event.type, event.source.getRoleName(), event.source.name, event.source.description, event.any_data))
        except Exception:  # the source may be gone already
            pass

    def wait_for(self, condition, seconds=15):
        """Lets events arrive (pyatspi delivers them from its main loop)
        until the condition on them holds; returns whether it did."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            if condition(self.events):
                return True
            time.sleep(0.05)
        return False
