#!/usr/bin/env python3
"""Runs the built test programs under Wine, several at a time, and counts the results.

    run_tests.py [--filter PATTERN] KIND...      KIND is a folder of build/: checked or win32

A test that crashes or stays silent too long fails, and the run goes on with the next one. Under the emulator a process
with more than one thread, Wine's own services among them, can lose all but its newest thread to a system exception and
then waits for ever, and now and then a process loses its link to the Wine server; so there a test that hangs, or whose
program loses that link without a crash of its own, is run once more in a slot started anew, and fails if it does so
again.
Suites whose names end in
"OnPrinter" run where a PostScript printer is installed; all others run where there is no printer. The 32-bit tests run
on an emulated Pentium II, so that an instruction which the processors of Windows 95's time lack fails them. The tests
that install carried fonts, whose files are made in the programs' folder, run one after another, those of every
program alike.
"""
import argparse
import contextlib
import fcntl
import itertools
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LOCKS = Path.home() / ".cache/vellum-wine"
PROGRAMS = ("vellum_tests.exe", "export_tests.exe", "mutation_tests.exe")
WINE_OPTIONS = {"win64": [], "win32": ["--pentium2"]}
EMULATED = {"win32"}
SILENCE_LIMIT = {"win64": 90, "win32": 400}  # Seconds.
TESTS_PER_WORKER = 25
RESULTS = {"OK": "passed", "FAILED": "failed", "SKIPPED": "skipped"}
RESTART_REQUEST = "The program ended with code 75."  # See tests/support/main.cpp.
HUNG = "The program hung for {} seconds."
LOST_SERVER = "wine client error:"  # Wine's words when a process loses its server.
CRASH = "Crash: "  # See tests/support/crash_handler.cpp.
# These install the fonts that forms carry, whose files are made beside the programs of a width, and some count those
# files; so they run one after another, never beside each other, whichever program holds them.
BESIDE_THE_LIBRARY = ("EmbeddedFonts.", "CarriedFonts.", "Mutation.")
FRAME_LINE = re.compile(r"  at (\S+) (0x[0-9a-f]+)")
STATUS_LINE = re.compile(r"\[ +(RUN|OK|FAILED|SKIPPED) +\] ([^\s,]+)")


@contextlib.contextmanager
def free_slot(width, printer):
    """Yields the command that runs a program in a Wine prefix which no other run is using."""
    LOCKS.mkdir(parents=True, exist_ok=True)
    for number in itertools.count():
        with open(LOCKS / f"{width}-test{number}-{printer}{''.join(WINE_OPTIONS[width])}.busy", "w") as lock:
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except BlockingIOError:
                continue
            options = [*(["--printer"] if printer else []), *WINE_OPTIONS[width]]
            wine = [ROOT / "scripts/wine", "--slot", f"test{number}", *options, width]
            subprocess.run(wine, check=True, stdout=subprocess.DEVNULL)
            yield wine
            return


def output_of(command, folder, silence_limit):
    """Yields a program's lines and then, unless it ended well, a line that says how it ended."""
    process = subprocess.Popen(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, errors="replace")
    lines = queue.Queue()

    def read():
        for line in process.stdout:
            lines.put(line.rstrip())

    def wait():
        process.wait()
        reader.join(2)  # A child of the program may keep the pipe open.
        lines.put(None)

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    threading.Thread(target=wait, daemon=True).start()
    try:
        yield from iter(lambda: lines.get(timeout=silence_limit), None)
        if process.returncode:
            yield f"The program ended with code {process.returncode}."
    except queue.Empty:
        process.kill()
        yield HUNG.format(silence_limit)


def with_source_lines(log, folder):
    """Turns the frames of the crash handler's stack trace into functions and lines, and drops the test library's."""
    if not shutil.which("x86_64-w64-mingw32-addr2line"):
        return log
    frames = [frame for line in log if (frame := FRAME_LINE.fullmatch(line)) and (folder / frame[1]).exists()]
    places = {}
    for module in {frame[1] for frame in frames}:
        own = [frame for frame in frames if frame[1] == module]
        command = ["x86_64-w64-mingw32-addr2line", "-Cfps", "-e", folder / module, *(frame[2] for frame in own)]
        found = subprocess.run(command, capture_output=True, text=True).stdout.splitlines()
        places.update((frame[0], f"  at {place[:240]}") for frame, place in zip(own, found))
    return [line for line in (places.get(line, line) for line in log) if " at gtest.cc:" not in line]


class Program:
    def __init__(self, kind, name):
        self.kind, self.name = kind, name
        self.width = "win32" if kind == "win32" else "win64"
        self.folder = ROOT / "build" / kind

    def output(self, wine, *arguments):
        return output_of([*wine, self.folder / self.name, *arguments], self.folder, SILENCE_LIMIT[self.width])

    def list_tests(self, pattern):
        with free_slot(self.width, False) as wine:
            lines = list(self.output(wine, "--gtest_list_tests", f"--gtest_filter={pattern}"))
        if any(line.startswith("The program ") for line in lines):
            sys.exit("\n".join([f"{self.kind}/{self.name} cannot list its tests:", *lines]))
        tests, suite = [], ""
        for line in filter(None, lines):
            if line.startswith("  "):
                tests.append(suite + line.split()[0])
            else:
                suite = line.split()[0]
        return tests

    def report(self, result, test, log, counts):
        counts[result] += 1
        if result != "passed":
            print("\n    ".join([f"{result}: {self.kind} {test}", *with_source_lines(log, self.folder)]), flush=True)

    def lost_to_wine(self, log):
        """Says how the program was lost if it hung, or lost its Wine server while nothing of its own crashed."""
        if log[-1:] == [HUNG.format(SILENCE_LIMIT[self.width])]:
            return "hung"
        if any(LOST_SERVER in line for line in log) and not any(line.startswith(CRASH) for line in log):
            return "lost its Wine server"
        return None

    def run_until_it_ends(self, wine, waiting, counts, retried):
        """Runs the waiting tests in one process and removes those that got a result."""
        with tempfile.NamedTemporaryFile("w") as flags:
            print("--gtest_filter=" + ":".join(waiting), file=flags, flush=True)
            running, log, total, before = None, [], len(waiting), counts["failed"]
            for line in self.output(wine, f"--gtest_flagfile={flags.name}"):
                status = STATUS_LINE.search(line)
                if status and status[1] == "RUN":
                    running, log = status[2], []
                elif status and status[2] == running:
                    waiting.remove(running)
                    self.report(RESULTS[status[1]], running, log, counts)
                    running, log = None, []
                else:
                    log.append(line)
        if RESTART_REQUEST in log and len(waiting) < total:
            return
        if running or waiting:
            culprit = running or waiting[0]
            lost = self.width in EMULATED and culprit not in retried and self.lost_to_wine(log)
            if lost:
                print(f"{lost}, run once more in a slot started anew: {self.kind} {culprit}", flush=True)
                retried.add(culprit)
                subprocess.run([wine[0], "--fresh", *wine[1:]], check=True, stdout=subprocess.DEVNULL)
                return
            waiting.remove(culprit)
            self.report("failed", culprit, log, counts)
        elif log and log[-1].startswith("The program ") and counts["failed"] == before:
            self.report("failed", f"{self.name}, after its last test", log, counts)

    def run(self, tests, printer, turn=contextlib.nullcontext()):
        """Runs the tests in one prefix; with a turn, only while it holds that lock."""
        counts, retried = Counter(), set()
        with turn:
            with free_slot(self.width, printer) as wine:
                while tests:
                    self.run_until_it_ends(wine, tests, counts, retried)
        return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--filter", default="*")
    parser.add_argument("kinds", nargs="+")
    options = parser.parse_args()
    jobs = int(os.environ.get("JOBS", min(6, os.cpu_count())))

    turns = {kind: threading.Lock() for kind in options.kinds}  # For the tests beside the library.
    with ThreadPoolExecutor(jobs) as pool:
        runs = []
        for program in (Program(kind, name) for kind in options.kinds for name in PROGRAMS):
            listed = program.list_tests(options.filter)
            for printer in (False, True):
                tests = [test for test in listed if ("OnPrinter." in test) == printer]
                together = [test for test in tests if test.startswith(BESIDE_THE_LIBRARY)]
                tests = [test for test in tests if test not in together]
                workers = max(1, min(jobs, -(-len(tests) // TESTS_PER_WORKER)))
                shares = [tests[i::workers] for i in range(workers)]
                runs += [pool.submit(program.run, share, printer) for share in shares if share]
                if together:
                    runs.append(pool.submit(program.run, together, printer, turns[program.kind]))
        counts = sum((run.result() for run in runs), Counter())

    if counts["skipped"]:
        print(f"Skipped, each with its reason above: {counts['skipped']}")
    print(f"{counts['passed']} passed, {counts['failed']} failed")
    return 0 if counts["passed"] and not counts["failed"] else 1


if __name__ == "__main__":
    sys.exit(main())
