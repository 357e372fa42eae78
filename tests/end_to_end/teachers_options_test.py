# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's desk on the command line of the real program: a listing of
a level's tasks reproducible by its seed, each of them posing with --task;
the lesson's link as a QR code that an independent decoder (zbarimg) reads
back, from --web-address or from the administrator's system-wide file; the
worksheet and its solutions as A4 PDFs whose text pdftotext reads, whose QR
code decodes from pdftoppm's rendering, and whose every printed value,
set on the sliders, brings all five electrons onto the target in the
program's own run (--readings); bad input refused in one line.

Run with BAHNWENDER_PROGRAM naming the program.
"""

import os
import re
import subprocess
import tempfile
import unittest

PROGRAM = os.environ.get("BAHNWENDER_PROGRAM", "")
SCHOOL = "https://schule.example/bahnwender/"
LESSON = "1142,2388,3640"


def run(*arguments, language="de", environment=None):
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")
    env.pop("QT_QPA_PLATFORM", None)
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    env.update(environment or {})
    return subprocess.run([PROGRAM, "--language", language, *arguments], capture_output=True, text=True,
                          env=env, timeout=120)


def decoded(picture):
    result = subprocess.run(["zbarimg", "--quiet", "--raw", picture], capture_output=True, text=True, timeout=60)
    return result.stdout.strip()


def pdf_text(pdf):
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout


def one_line(text):
    return " ".join(text.split())


class TeachersDeskTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def describe(self, number, language="de"):
        result = run("--task", str(number), "--describe", language=language)
        self.assertEqual(result.returncode, 0, result.stderr)
        words, givens = result.stdout.splitlines()
        return words, givens

    def test_a_seed_lists_the_same_tasks_and_each_poses_with_task(self):
        first, second = run("--tasks", "1", "--seed", "7"), run("--tasks", "1", "--seed", "7")
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertEqual(first.stdout, second.stdout)
        lines = first.stdout.splitlines()
        self.assertEqual(len(lines), 10, "ten by default")
        self.assertNotEqual(run("--tasks", "1", "--seed", "8").stdout, first.stdout)
        for line in lines:
            number, words = line.split("\t")
            self.assertRegex(number, r"^1\d\d\d$")
            self.assertEqual(words, self.describe(number)[0], number)
        three = run("--tasks", "3", "--count", "3", "--seed", "1", language="en").stdout.splitlines()
        self.assertEqual(len(three), 3)
        self.assertTrue(all(re.match(r"^3\d{3}\tTask 3\d{3}\. ", line) for line in three), three)

    def test_the_qr_code_holds_the_lessons_link_from_the_option_or_the_system(self):
        picture = self.path("lesson.png")
        result = run("--lesson", LESSON, "--web-address", SCHOOL, "--qr", picture)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(decoded(picture), SCHOOL + "#lesson=" + LESSON)
        size = subprocess.run(["identify", "-format", "%w %h", picture], capture_output=True, text=True).stdout
        width, height = map(int, size.split())
        self.assertGreaterEqual(width, 300)
        self.assertGreater(height, width, "the link printed under the code")

        # The administrator's key, in a configuration folder of the test's own.
        config = self.path("xdg")
        os.makedirs(os.path.join(config, "bahnwender"))
        with open(os.path.join(config, "bahnwender", "bahnwender.conf"), "w") as conf:
            conf.write("[General]\nweb-address=http://10.0.0.5/bw/index.html\n")
        system = {"XDG_CONFIG_DIRS": config}
        task = self.path("task.png")
        self.assertEqual(run("--task", "2388", "--qr", task, environment=system).returncode, 0)
        self.assertEqual(decoded(task), "http://10.0.0.5/bw/index.html#task=2388")
        self.assertEqual(run("--task", "2388", "--qr", task, "--web-address", SCHOOL, environment=system).returncode, 0)
        self.assertEqual(decoded(task), SCHOOL + "#task=2388", "the option wins for its run")

        # Without an address: one line how an administrator sets it, nothing written.
        empty = {"XDG_CONFIG_DIRS": self.path("nowhere")}
        missing = self.path("none.png")
        result = run("--task", "2388", "--qr", missing, environment=empty)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stderr.strip().splitlines()), 1, result.stderr)
        self.assertIn("bahnwender.conf", result.stderr)
        self.assertFalse(os.path.exists(missing))

    def test_the_worksheet_is_a4_with_each_task_in_words_and_its_code(self):
        for language in ("de", "en"):
            sheet = self.path(f"sheet_{language}.pdf")
            result = run("--lesson", LESSON, "--web-address", SCHOOL, "--worksheet", sheet, language=language)
            self.assertEqual(result.returncode, 0, result.stderr)
            info = subprocess.run(["pdfinfo", sheet], capture_output=True, text=True, check=True).stdout
            self.assertRegex(info, r"Page size:\s+595(\.\d+)? x 842(\.\d+)? pts \(A4\)")
            text = one_line(pdf_text(sheet))
            for number in LESSON.split(","):
                self.assertIn(number, text)
                self.assertIn(one_line(self.describe(number, language)[0]), text, f"{language}: task {number}")
            self.assertIn("Elektronen im Target" if language == "de" else "Electrons on target", text)
            page = self.path(f"page_{language}")
            subprocess.run(["pdftoppm", "-r", "150", "-f", "1", "-l", "1", "-png", sheet, page], check=True)
            self.assertEqual(decoded(page + "-1.png"), SCHOOL + "#lesson=" + LESSON)

    def test_every_printed_solution_and_range_brings_all_five_onto_the_target(self):
        solutions = self.path("solutions.pdf")
        result = run("--lesson", LESSON, "--solutions", solutions)
        self.assertEqual(result.returncode, 0, result.stderr)
        text = pdf_text(solutions)
        checked = 0
        starts = [(m.start(), m.group(1)) for m in re.finditer(r"Aufgabe (\d{4})\.", text)]
        self.assertEqual([number for _, number in starts], LESSON.split(","))
        for (start, number), (end, _) in zip(starts, starts[1:] + [(len(text), "")]):
            block = text[start:end]
            givens = self.describe(number)[1]
            solution = re.search(r"^\s*(B1 = ([\d.]+) · )?B3 = ([\d.]+)\s*$", block, re.M)
            self.assertIsNotNone(solution, f"task {number}")
            b1 = solution.group(2) or re.search(r"b1=([\d.]+)", givens).group(1)
            settings = [(b1, solution.group(3))]
            for name, low, high, other in re.findall(
                    r"^\s*(B[13]): alle fünf im Target von ([\d.]+) bis ([\d.]+), mit B[13] = ([\d.]+)", block, re.M):
                for value in (low, high):
                    settings.append((value, other) if name == "B1" else (other, value))
            self.assertGreater(len(settings), 1, f"task {number}: its ranges")
            rest = "&".join(pair for pair in givens.split("&") if pair.split("=")[0] in ("spread", "target"))
            for b1_value, b3_value in settings:
                run_text = run("--setting", f"b1={b1_value}&b3={b3_value}&{rest}", "--readings").stdout
                self.assertEqual(run_text.count("im Target"), 5, f"task {number}: B1 {b1_value}, B3 {b3_value}")
                checked += 1
        self.assertGreater(checked, len(LESSON.split(",")), "the ranges' ends were checked too")

    def test_bad_input_is_one_line_and_exit_1_with_nothing_written(self):
        long_address = "https://schule.example/" + "a" * 500
        cases = {
            "level 4": ["--tasks", "4"],
            "count 0": ["--tasks", "1", "--count", "0"],
            "count 1001": ["--tasks", "1", "--count", "1001"],
            "seed x": ["--tasks", "1", "--seed", "x"],
            "worksheet without tasks": ["--worksheet", self.path("w.pdf")],
            "solutions without tasks": ["--solutions", self.path("s.pdf")],
            "missing folder": ["--task", "1142", "--worksheet", self.path("no/such/w.pdf")],
            "ftp address": ["--web-address", "ftp://x", "--task", "1142", "--qr", self.path("q.png")],
            "long address": ["--web-address", long_address, "--task", "1142", "--qr", self.path("q.png")],
            "tasks without a value": ["--tasks"],
        }
        for name, arguments in cases.items():
            with self.subTest(name):
                result = run(*arguments)
                self.assertEqual(result.returncode, 1, name)
                self.assertEqual(result.stdout, "", name)
                self.assertEqual(len(result.stderr.strip().splitlines()), 1, f"{name}: {result.stderr!r}")
                self.assertLess(len(result.stderr), 200, name)
                self.assertEqual(os.listdir(self.folder.name), [], f"{name}: nothing written")


if __name__ == "__main__":
    unittest.main()
