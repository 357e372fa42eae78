# SPDX-License-Identifier: GPL-3.0-or-later
"""What the real program hands out: the readings printed by --readings, the
picture written by --picture, and under a desktop of its own (Xvfb, a
window manager, the X clipboard read with xclip) the picture and the setting
copied by their shortcuts and the readings page's table copied for a
spreadsheet.

The pictures are read with a PNG reader of their own (zlib and the PNG
filters), not Qt's, so that a fault of Qt's writer is not hidden by the same
fault in its reader.

Run with BAHNWENDER_PROGRAM naming the program.
"""

import csv
import io
import os
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

from desktop_session import DesktopSession, EventLog, PROGRAM, run_tests, wait_for

EXAMPLE = "b1=1.363&b3=5.355&spread=4.0&target=300"
EDGES = {"über den linken Rand", "über den rechten Rand", "über den oberen Rand", "über den unteren Rand"}
GERMAN = dict(os.environ, LANGUAGE="", LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")


def read_png(data):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    position, idat, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if zlib.crc32(kind + body) != struct.unpack(">I", data[position + 8 + length:position + 12 + length])[0]:
            raise ValueError("bad checksum in " + kind.decode())
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("unexpected PNG kind %r" % (header,))
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def readings(*arguments):
    result = subprocess.run([PROGRAM, *arguments, "--readings"], env=GERMAN, capture_output=True, text=True, timeout=60)
    return result.returncode, list(csv.reader(io.StringIO(result.stdout), delimiter="\t"))


class CommandLineTest(unittest.TestCase):
    def test_the_example_brings_all_five_into_the_target(self):
        code, table = readings("--setting", EXAMPLE)
        self.assertEqual(code, 0)
        self.assertEqual(table[0][0], "Elektron")
        self.assertEqual(len(table), 6)
        self.assertEqual([row[0] for row in table[1:]], ["1", "2", "3", "4", "5"])
        self.assertEqual([row[2] for row in table[1:]], ["im Target"] * 5)
        self.assertEqual([float(row[1]) for row in table[1:]], [-8.0, -4.0, 0.0, 4.0, 8.0])
        for row in table[1:]:  # on the target's top, between its ends
            self.assertTrue(875 <= int(row[3]) < 875 + 97 and 290 <= int(row[4]) <= 300, row)

    # Without fields every electron leaves the picture: which edge, and a
    # last pixel on that edge.
    def test_at_the_start_each_electron_leaves_over_an_edge(self):
        for arguments in ((), ("--spread", "3"), ("--b1", "0", "--target", "220")):
            code, table = readings(*arguments)
            self.assertEqual(code, 0, arguments)
            for row in table[1:]:
                self.assertIn(row[2], EDGES, arguments)
                column, line = int(row[3]), int(row[4])
                on_edge = {"über den linken Rand": column <= 0, "über den rechten Rand": column >= 989,
                           "über den oberen Rand": line <= 0, "über den unteren Rand": line >= 419}
                self.assertTrue(on_edge[row[2]], row)
                self.assertGreater(int(row[5]), 0)

    def test_the_picture_needs_no_display(self):
        with tempfile.TemporaryDirectory() as folder:
            file = os.path.join(folder, "sheet.png")
            environment = dict(GERMAN)
            for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
                environment.pop(name, None)
            result = subprocess.run([PROGRAM, "--b1", "1.2", "--b3", "4.4", "--spread", "2.0", "--picture", file],
                                    env=environment, capture_output=True, timeout=60)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(file, "rb") as picture:
                width, height, rows = read_png(picture.read())
            self.assertEqual(width, 990)
            self.assertGreater(height, 430)
            blue = sum(1 for row in rows[:420] for pixel in row if pixel == (0, 0, 255))
            self.assertGreater(blue, 500)
            self.assertEqual(rows[height - 1][0], (255, 255, 255))

    def test_a_picture_that_cannot_be_written_says_so_in_one_line(self):
        with tempfile.TemporaryDirectory() as folder:
            file = os.path.join(folder, "no such folder", "sheet.png")
            result = subprocess.run([PROGRAM, "--picture", file], env=dict(GERMAN, QT_QPA_PLATFORM="offscreen"),
                                    capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        lines = [line for line in result.stderr.splitlines() if line.startswith("bahnwender:")]
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertIn(file, lines[0])


def xclip(session, *arguments):
    return subprocess.run(["xclip", "-selection", "clipboard", "-o", *arguments], env=session._environment(),
                          capture_output=True, timeout=20).stdout


class ClipboardTest(unittest.TestCase):
    def setUp(self):
        self.session = DesktopSession(1366, 768, arguments=("--setting", EXAMPLE)).__enter__()

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def test_the_shortcuts_copy_the_picture_and_the_setting(self):
        self.session.key("ctrl+shift+c")
        line = wait_for(lambda: xclip(self.session).decode() or None, 10, "the share line on the clipboard")
        self.assertTrue(line.endswith("Einstellung: " + EXAMPLE), line)
        self.assertIn("B3 = 5,355", line)

        self.session.key("ctrl+c")
        copied = wait_for(lambda: xclip(self.session, "-t", "image/png") or None, 10, "the picture on the clipboard")
        with tempfile.TemporaryDirectory() as folder:
            file = os.path.join(folder, "written.png")
            subprocess.run([PROGRAM, "--setting", EXAMPLE, "--picture", file], env=GERMAN, check=True, timeout=60)
            with open(file, "rb") as written:
                self.assertEqual(read_png(copied), read_png(written.read()))

    def test_the_readings_copy_pastes_into_columns(self):
        self.session.key("ctrl+m")
        # A screen reader reads the page's table as a table, with its headers.
        table = wait_for(lambda: self.session.find("table", "Messwerte"), 10, "the readings table").accessible.queryTable()
        self.assertEqual((table.nRows, table.nColumns), (5, 6))
        self.assertEqual(table.getColumnDescription(0), "Elektron")
        self.assertEqual(table.getColumnHeader(2).name, "Ende")
        self.session.find("push button", "Kopieren").press()
        time.sleep(0.5)
        text = wait_for(lambda: xclip(self.session).decode() or None, 10, "the readings on the clipboard")
        pasted = list(csv.reader(io.StringIO(text), delimiter="\t"))
        _, printed = readings("--setting", EXAMPLE)
        self.assertEqual(len(pasted), 6)
        self.assertEqual(pasted[0], printed[0])
        for copied_row, printed_row in zip(pasted[1:], printed[1:]):
            self.assertEqual(len(copied_row), 6)
            # German spreadsheets read a decimal comma.
            self.assertEqual([cell.replace(",", ".") for cell in copied_row], printed_row)
        self.assertIn(",", pasted[1][1])


class SaveFailureTest(unittest.TestCase):
    """"Bild speichern" into a folder that is not there: the user is told
    in a message that must be dismissed, which a screen reader reads as it
    opens, and the window stays as it was."""

    def setUp(self):
        self.session = DesktopSession(1366, 768, arguments=("--setting", EXAMPLE)).__enter__()
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.session.__exit__(None, None, None)
        self.folder.cleanup()

    def alerts(self):
        return [control for control in self.session.all_controls() if control.role == "alert" and control.showing()]

    def test_a_failed_save_is_said_and_changes_nothing(self):
        session = self.session
        missing = os.path.join(self.folder.name, "none")
        target = os.path.join(missing, "bild.png")
        result = session.find("notification").name
        with EventLog("window:activate", "object:state-changed:showing") as events:
            session.key("ctrl+s")
            wait_for(lambda: session.focused() is not None and session.focused().role == "text", 15, "the file name's field")
            session.key("ctrl+a")
            subprocess.run(["xdotool", "type", "--delay", "20", target], env=session._environment(), check=True)
            session.key("Return")
            alert = wait_for(lambda: (self.alerts() or [None])[0], 15, "the message")
            said = "Das Bild lässt sich nicht nach %s schreiben: den Ordner %s gibt es nicht." % (target, missing)
            texts = [control.name for control in [alert] + alert.children()]
            self.assertIn(said, texts)
            # What a screen reader hears as the message opens: it becomes the
            # active window, with the words in it.
            self.assertTrue(events.wait_for(lambda seen: any(kind == "window:activate" and role == "alert" for kind, role, *_ in seen)),
                            events.events)
        # It waits to be dismissed: the keyboard is in it, not in the window.
        focused = session.focused()
        self.assertIn("alert", [control.role for control in focused.ancestors()], (focused.role, focused.name))
        time.sleep(1)
        self.assertTrue(self.alerts(), "still there until dismissed")
        session.key("Return")
        wait_for(lambda: not self.alerts(), 10, "the message gone")
        self.assertFalse(os.path.exists(missing))
        self.assertEqual(session.find("notification").name, result)
        self.assertTrue(session.window().showing())
        session.key("ctrl+shift+c")  # and it answers as before
        line = wait_for(lambda: xclip(session).decode() or None, 10, "the share line on the clipboard")
        self.assertTrue(line.endswith("Einstellung: " + EXAMPLE), line)


if __name__ == "__main__":
    run_tests()
