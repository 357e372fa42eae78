# SPDX-License-Identifier: GPL-3.0-or-later
"""What the real program writes, with the faults a classroom's computers
have: a full disk, a file-size limit, a folder that is not there, a folder
it may not write to. Each writer (--picture, --map, and standard output for
--readings, --hits, --describe, --help, --version) either writes whole or
says in one line, with the system's reason, that it could not, and fails;
no file is left half written, and a file that was there stays as it was.

The full disk is a device node made in the test's own folder (as root;
`mknod DIR/full c 1 7` is what /dev/full is), never the system's /dev/full
for a file the program opens itself: a fault there could replace the
machine's own node. The size limit is RLIMIT_FSIZE with SIGXFSZ ignored, as
`ulimit -f` in a shell whose trap ignores XFSZ. A folder the program may
not write to is a folder of root's, the program run as nobody (as root, the
permission checks would let it write anywhere).

Run with BAHNWENDER_PROGRAM naming the program.
"""

import errno
import locale
import os
import pwd
import resource
import signal
import stat
import subprocess
import tempfile
import threading
import unittest

PROGRAM = os.environ.get("BAHNWENDER_PROGRAM", "")
EXAMPLE = "b1=1.363&b3=5.355&spread=4.0&target=300"
ROOT = os.geteuid() == 0

# The system's own words for an error, in German, as the program is to say
# them under a German locale.
locale.setlocale(locale.LC_MESSAGES, "de_DE.UTF-8")
REASON = {number: os.strerror(number) for number in (errno.ENOSPC, errno.EFBIG, errno.EACCES, errno.EBADF)}
locale.setlocale(locale.LC_MESSAGES, "C")
ENGLISH = {number: os.strerror(number) for number in REASON}

WRITERS = {
    "picture": lambda file: ["--setting", EXAMPLE, "--picture", file],
    "map": lambda file: ["--setting", EXAMPLE, "--map", file],
}
PRINTERS = {
    "readings": ["--setting", EXAMPLE, "--readings"],
    "hits": ["--setting", EXAMPLE, "--hits", "b3"],
    "describe": ["--task", "2388", "--describe"],
    "help": ["--help"],
    "version": ["--version"],
}


def limited_to(size):
    """For preexec_fn: files may grow to `size` bytes, and a write beyond
    fails with EFBIG instead of killing the program."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


class Run:
    def __init__(self, completed):
        self.code = completed.returncode
        self.out = completed.stdout
        self.lines = completed.stderr.decode(errors="replace").splitlines()


class ProgramInAFolder(unittest.TestCase):
    """The real program, run in a German locale beside a folder of the test's own."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="bahnwender-output-")
        self.addCleanup(self.folder.cleanup)
        self.dir = self.folder.name
        os.chmod(self.dir, 0o755)
        # Qt's own note on a missing runtime folder would be a line more.
        self.runtime = os.path.join(self.dir, "runtime")
        os.mkdir(self.runtime, 0o700)

    def run_program(self, arguments, stdout=subprocess.PIPE, preexec=None, user=None, cwd=None):
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE")}
        environment.update(LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8", XDG_RUNTIME_DIR=self.runtime)
        command = [PROGRAM] + arguments
        if user:
            entry = pwd.getpwnam(user)
            os.chown(self.runtime, entry.pw_uid, entry.pw_gid)
            environment["HOME"] = self.runtime
            command = ["setpriv", "--reuid", str(entry.pw_uid), "--regid", str(entry.pw_gid), "--clear-groups"] + command
        return Run(subprocess.run(command, env=environment, stdout=stdout, stderr=subprocess.PIPE, preexec_fn=preexec,
                                  timeout=120, cwd=cwd))

    def path(self, *names):
        return os.path.join(self.dir, *names)

    def listing(self, folder):
        return sorted(name for name in os.listdir(folder) if name != "runtime")

    def full_device(self):
        if not ROOT:
            self.skipTest("making a device node needs root")
        node = self.path("full")
        os.mknod(node, 0o666 | stat.S_IFCHR, os.makedev(1, 7))
        return node

    def expect_one_line(self, run, *words):
        self.assertEqual(run.code, 1, run.lines)
        self.assertEqual(len(run.lines), 1, run.lines)
        line = run.lines[0]
        self.assertTrue(line.startswith("bahnwender: "), line)
        for word in words:
            self.assertIn(word, line)
        return line


class WrittenOutputTest(ProgramInAFolder):
    # -- files -------------------------------------------------------------

    def test_a_full_device_is_said_and_stays_a_device(self):
        node = self.full_device()
        for writer, arguments in WRITERS.items():
            with self.subTest(writer):
                run = self.run_program(arguments(node))
                line = self.expect_one_line(run, node, REASON[errno.ENOSPC])
                self.assertNotIn(ENGLISH[errno.ENOSPC], line)
                self.assertTrue(stat.S_ISCHR(os.stat(node).st_mode), "never replaced by a file")
                self.assertEqual(self.listing(self.dir), ["full"], "no temporary file beside it")

    # Writes failing part-way: nothing half written is left, a new file is
    # not there, an existing one keeps every byte it had.
    def test_a_size_limit_leaves_no_part_and_the_old_file_whole(self):
        old = b"the teacher's sheet of last week\n"
        for writer, arguments in WRITERS.items():
            for existing in (False, True):
                with self.subTest(writer, existing=existing):
                    target = self.path("sheet.png")
                    if existing:
                        with open(target, "wb") as file:
                            file.write(old)
                    elif os.path.exists(target):
                        os.remove(target)
                    run = self.run_program(arguments(target), preexec=limited_to(1024))
                    self.expect_one_line(run, target, REASON[errno.EFBIG])
                    self.assertEqual(self.listing(self.dir), ["sheet.png"] if existing else [])
                    if existing:
                        with open(target, "rb") as file:
                            self.assertEqual(file.read(), old)

    def test_a_missing_folder_is_named(self):
        missing = self.path("no such folder")
        for writer, arguments in WRITERS.items():
            with self.subTest(writer):
                target = os.path.join(missing, "sheet.png")
                run = self.run_program(arguments(target))
                self.expect_one_line(run, target, "den Ordner %s gibt es nicht" % missing)
                self.assertFalse(os.path.exists(missing))

    def test_a_folder_that_may_not_be_written_to(self):
        closed = self.path("closed")
        os.mkdir(closed, 0o755)
        user = None
        if ROOT:
            user = "nobody"
        else:
            os.chmod(closed, 0o555)
        for writer, arguments in WRITERS.items():
            with self.subTest(writer):
                target = os.path.join(closed, "sheet.png")
                run = self.run_program(arguments(target), user=user)
                self.expect_one_line(run, target, REASON[errno.EACCES])
                self.assertEqual(os.listdir(closed), [])

    # Written whole where nothing fails: through a named pipe as it is read,
    # and onto a device node, which stays what it was.
    def test_pipes_and_devices_are_written_through(self):
        pipe = self.path("pipe")
        os.mkfifo(pipe)
        received = []

        def read():
            with open(pipe, "rb") as end:
                received.append(end.read())
        reader = threading.Thread(target=read)
        reader.start()
        run = self.run_program(WRITERS["map"](pipe))
        reader.join(60)
        self.assertEqual((run.code, run.lines), (0, []))
        self.assertTrue(received and received[0].startswith(b"\x89PNG\r\n\x1a\n") and received[0].endswith(b"IEND\xaeB`\x82"))
        self.assertTrue(stat.S_ISFIFO(os.stat(pipe).st_mode))

        run = self.run_program(WRITERS["map"]("/dev/stdout"))
        self.assertEqual((run.code, run.lines), (0, []))
        self.assertEqual(run.out, received[0], "the same picture on standard output")

    # -- standard output ------------------------------------------------------

    def test_standard_output_on_a_full_device(self):
        node = self.full_device()
        for printer, arguments in PRINTERS.items():
            with self.subTest(printer):
                with open(node, "wb") as full:
                    run = self.run_program(arguments, stdout=full)
                line = self.expect_one_line(run, "Standardausgabe", REASON[errno.ENOSPC])
                self.assertNotIn(ENGLISH[errno.ENOSPC], line)

    def test_standard_output_into_a_file_past_the_size_limit(self):
        # The band is 8,001 lines, some 60 KB: cut at 4 KiB.
        with open(self.path("band.txt"), "wb") as band:
            run = self.run_program(PRINTERS["hits"], stdout=band, preexec=limited_to(4096))
        self.expect_one_line(run, "Standardausgabe", REASON[errno.EFBIG])

    # A reader that has read enough (head) closes the pipe: no complaint,
    # with SIGPIPE ignored as some shells and services start programs.
    def test_a_reader_that_stops_early_is_no_error(self):
        def ignore_pipe():
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)
        read, write = os.pipe()
        os.close(read)
        with os.fdopen(write, "wb") as closed:
            run = self.run_program(PRINTERS["hits"], stdout=closed, preexec=ignore_pipe)
        self.assertEqual((run.code, run.lines), (0, []))


LONG = "x" * 100_000

# Command lines a careless user types: what each must do. Exit code; the
# files it leaves in an empty folder, exactly; and its one line on standard
# error (none where it succeeds), with words it must have and must not.
# Arguments may be bytes: a name that is no text in the system's encoding.
COMMAND_LINES = [
    # Names are taken exactly or refused.
    ("a picture's name that is no UTF-8", [b"--picture", b"bild\xff.png"], 1, [], ["bild\\xff.png", "Zeichenkodierung"], []),
    ("a map's name that is no UTF-8", [b"--map=bild\xff.png"], 1, [], ["bild\\xff.png", "Zeichenkodierung"], []),
    ("an empty picture name", ["--picture", ""], 1, [], ["--picture braucht einen Dateinamen"], []),
    ("an empty map name", ["--map="], 1, [], ["--map braucht einen Dateinamen"], []),
    ("a picture's name forgotten", ["--picture", "--readings"], 1, [], ["--picture braucht einen Dateinamen"], []),
    ("a map's name forgotten at the end", ["--b1", "1.2", "--map"], 1, [], ["--map braucht einen Dateinamen"], []),
    ("a value forgotten", ["--zoom", "--picture", "p.png"], 1, [], ["„--zoom“ braucht einen Wert"], []),
    # Outputs: files go together and with one printer; two printers do not.
    ("a picture and the readings", ["--picture", "p.png", "--readings"], 0, ["p.png"], None, []),
    ("a map and a picture", ["--map", "m.png", "--picture", "p.png"], 0, ["m.png", "p.png"], None, []),
    ("a map and the hits", ["--map", "m.png", "--hits", "b3"], 0, ["m.png"], None, []),
    ("the hits and the readings", ["--hits", "b1", "--readings"], 1, [], ["--hits", "--readings", "Standardausgabe"], []),
    ("a task described and the readings", ["--task", "1142", "--describe", "--readings"], 1, [], ["--describe", "--readings"], []),
    ("two printers beside a picture", ["--readings", "--picture", "p.png", "--hits", "b3"], 1, [], ["--readings", "--hits"], []),
    # One line, control characters escaped, long values cut.
    ("a task with a line break", ["--task", "1142\n", "--describe"], 1, [], ["1142\\n", "1000 bis 3999"], []),
    ("a zoom with a line break", ["--zoom", "1\n2"], 1, [], ["1\\n2"], []),
    ("a language with a line break", ["--language", "en\n"], 1, [], ["en\\n"], []),
    ("a long picture name", ["--picture", LONG], 1, [], ["xxxx…"], []),
    ("a long map name", ["--map", LONG], 1, [], ["xxxx…"], []),
    ("a long hits value", ["--hits", LONG], 1, [], ["xxxx…"], []),
    ("a long task", ["--task", LONG], 1, [], ["xxxx…", "1000 bis 3999"], []),
    ("a long zoom", ["--zoom", LONG], 1, [], ["xxxx…"], []),
    ("a long unknown option", ["--" + LONG], 1, [], ["„--xxxx", "xxxx…"], []),
    ("a long lesson", ["--lesson", LONG], 1, [], ["Lektion", "xxxx…"], ["2000"]),
    ("a long language", ["--language", LONG], 1, [], ["Sprache", "xxxx…"], ["2000"]),
    ("a long setting", ["--setting", LONG], 1, [], ["Einstellung", "2000"], []),
]


class CommandLineTest(ProgramInAFolder):
    """Every command line of the table, each in an empty folder of its own."""

    def test_every_command_line_has_its_one_answer(self):
        for number, (name, arguments, code, files, words, absent) in enumerate(COMMAND_LINES):
            with self.subTest(name):
                folder = self.path("case %d" % number)
                os.mkdir(folder)
                run = self.run_program(arguments, cwd=folder)
                self.assertEqual(run.code, code, run.lines)
                self.assertEqual(sorted(os.listdir(folder)), files)
                for file in files:
                    with open(os.path.join(folder, file), "rb") as written:
                        self.assertTrue(written.read().startswith(b"\x89PNG\r\n\x1a\n"), file)
                if words is None:
                    self.assertEqual(run.lines, [])
                    continue
                line = self.expect_one_line(run, *words)
                self.assertLess(len(line), 250, "a short line")
                for word in absent:
                    self.assertNotIn(word, line)

    def test_the_readings_printed_beside_a_picture_are_the_readings(self):
        alone = self.run_program(PRINTERS["readings"])
        together = self.run_program(PRINTERS["readings"] + ["--picture", self.path("p.png")])
        self.assertEqual((together.code, together.lines), (0, []))
        self.assertEqual(together.out, alone.out)
        self.assertTrue(os.path.getsize(self.path("p.png")) > 0)

    # Standard output closed: one reason for every printer, the true one.
    def test_closed_standard_output_gives_one_reason(self):
        for printer in ("readings", "help", "describe"):
            with self.subTest(printer):
                run = self.run_program(PRINTERS[printer], preexec=lambda: os.close(1))
                self.expect_one_line(run, "Standardausgabe", REASON[errno.EBADF])


if __name__ == "__main__":
    if not os.path.exists(PROGRAM):
        raise SystemExit("BAHNWENDER_PROGRAM names no program: %r" % PROGRAM)
    unittest.main(verbosity=2)
