"""Builds the presets, runs the test programs they register with CTest, and counts the results. See scripts/test."""

import argparse
import json
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SECONDS_PER_PROGRAM = os.environ.get("QM_TEST_TIMEOUT", "1200")
TIMED_OUT = 124
SHARDS_OF_A_SLOW_PROGRAM = 4
EVERY_TEST = "*"


@dataclass
class Tally:
    passed: int = 0
    failures: list[str] = field(default_factory=list)

    def add(self, other):
        self.passed += other.passed
        self.failures += other.failures


def one_check(name, success):
    return Tally(passed=1) if success else Tally(failures=[name])


@dataclass
class Job:
    """One process: a test program, or a share of its tests."""

    name: str
    command: list[str]
    folder: str
    environment: dict[str, str]
    is_fuzzer: bool
    is_slow: bool

    def run(self):
        """Answers the job's tally and what there is to say about it."""
        started = time.monotonic()
        process = subprocess.run(
            ["timeout", "--foreground", "--kill-after=30", SECONDS_PER_PROGRAM, *self.command],
            cwd=self.folder,
            env=os.environ | self.environment,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            text=True,
            errors="replace",
        )
        tally = self.count(process.returncode, process.stdout)
        verdict = "FAILED" if tally.failures else "ok"
        line = f"{self.name:<40} {verdict:<6} {tally.passed:>4} passed {time.monotonic() - started:>5.0f} s"
        return tally, f"{process.stdout}\n{line}" if tally.failures else line

    def count(self, exit_code, output):
        if self.is_fuzzer:
            return one_check(self.name, exit_code == 0)
        passed = re.findall(r"^\[       OK \]", output, re.MULTILINE)
        failed = re.findall(r"^\[  (?:FAILED |SKIPPED) \] ([\w/]+\.[\w/]+).* \(\d+ ms\)", output, re.MULTILINE)
        # Wine answers 0 for some programs that never reach their end, so the closing line must be there too.
        if exit_code == TIMED_OUT:
            failed.append("hung")
        elif not failed and (exit_code != 0 or "[  PASSED  ]" not in output):
            failed.append(f"did not start, crashed or upset a sanitizer (exit code {exit_code})")
        return Tally(len(passed), [f"{self.name}: {what}" for what in failed])


def say(text):
    print(f"== {text}", flush=True)


def succeeds(*command, **options):
    return subprocess.run(command, cwd=ROOT, stdin=subprocess.DEVNULL, **options).returncode == 0


def all_presets():
    return [preset["name"] for preset in json.loads((ROOT / "CMakePresets.json").read_text())["buildPresets"]]


def programs_of(preset, wanted):
    listing = subprocess.check_output(["ctest", "--show-only=json-v1"], cwd=ROOT / "build" / preset)
    return [program for program in json.loads(listing)["tests"] if not wanted or program["name"] in wanted]


def build(preset, wanted):
    say(f"Building {preset}")
    if not succeeds("cmake", "--preset", preset, "--no-warn-unused-cli", stdout=subprocess.DEVNULL):
        return False
    targets = [program["name"] for program in programs_of(preset, wanted)] if wanted else ["all"]
    quiet = [] if sys.stdout.isatty() else ["--", "--quiet"]
    return not targets or succeeds("cmake", "--build", "--preset", preset, "--target", *targets, *quiet)


def jobs_for(preset, program, test_filter):
    properties = {entry["name"]: entry["value"] for entry in program["properties"]}
    is_fuzzer = program["name"].endswith("_fuzzer")
    is_slow = "slow" in properties.get("LABELS", [])
    if is_fuzzer and test_filter != EVERY_TEST:
        return
    shards = SHARDS_OF_A_SLOW_PROGRAM if is_slow and test_filter == EVERY_TEST else 1
    for shard in range(shards):
        name = f"{preset} {program['name']}" + (f" {shard + 1}/{shards}" if shards > 1 else "")
        environment = dict(setting.split("=", 1) for setting in properties.get("ENVIRONMENT", []))
        environment |= {"GTEST_FILTER": test_filter, "GTEST_TOTAL_SHARDS": str(shards), "GTEST_SHARD_INDEX": str(shard)}
        # CTest lists no command for a program that is not there.
        command = program.get("command", ["false"])
        yield Job(name, command, properties["WORKING_DIRECTORY"], environment, is_fuzzer, is_slow)


def run_all(jobs):
    say("Testing")
    total = Tally()
    pool = ThreadPoolExecutor(os.cpu_count())
    try:
        for result in as_completed([pool.submit(job.run) for job in sorted(jobs, key=lambda job: not job.is_slow)]):
            tally, report = result.result()
            print(report, flush=True)
            total.add(tally)
    finally:
        pool.shutdown(cancel_futures=True)
    return total


def check_formatting():
    say("Checking the formatting")
    folders = [folder for folder in ROOT.iterdir() if folder.name not in ("build", "dist", ".git")]
    sources = [path for folder in folders for path in folder.rglob("*") if path.suffix in (".h", ".cpp")]
    return one_check("formatting", succeeds("clang-format", "--dry-run", "--Werror", *sources))


def main():
    parser = argparse.ArgumentParser(prog="scripts/test")
    parser.add_argument("-p", dest="presets", action="append", choices=all_presets(), help="only this preset")
    parser.add_argument("-t", dest="programs", action="append", metavar="PROGRAM", help="only this test program")
    parser.add_argument("filter", nargs="?", default=EVERY_TEST, help="only the tests that match this GoogleTest filter")
    arguments = parser.parse_args()

    total = Tally()
    jobs = []
    for preset in arguments.presets or all_presets():
        if not build(preset, arguments.programs):
            total.failures.append(f"{preset} does not build")
            continue
        for program in programs_of(preset, arguments.programs):
            jobs += jobs_for(preset, program, arguments.filter)
    total.add(run_all(jobs))
    if not arguments.presets and not arguments.programs and arguments.filter == EVERY_TEST:
        total.add(check_formatting())
    if not total.passed and not total.failures:
        total.failures.append("no test matches")

    for failure in total.failures:
        print(f"FAILED: {failure}")
    print(f"{total.passed} passed, {len(total.failures)} failed")
    return 1 if total.failures else 0


if __name__ == "__main__":
    sys.exit(main())
