"""Builds the presets, runs their test programs through CTest and counts the results. Called by scripts/test."""

import argparse
import json
import os
import re
import subprocess
import sys
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
SECONDS_PER_PROGRAM = os.environ.get("QM_TEST_TIMEOUT", "900")
OUTPUT_BYTES_KEPT = str(16 << 20)


@dataclass
class Tally:
    passed: int = 0
    failures: list[str] = field(default_factory=list)

    def record(self, name, success):
        if success:
            self.passed += 1
        else:
            self.failures.append(name)


def say(text):
    print(f"== {text}", flush=True)


def succeeds(*command, **options):
    return subprocess.run(command, cwd=ROOT, stdin=subprocess.DEVNULL, **options).returncode == 0


def all_presets():
    return [preset["name"] for preset in json.loads((ROOT / "CMakePresets.json").read_text())["buildPresets"]]


def programs_of(preset):
    listing = subprocess.check_output(["ctest", "--show-only=json-v1"], cwd=ROOT / "build" / preset)
    return [test["name"] for test in json.loads(listing)["tests"]]


def build(preset, targets):
    say(f"Building {preset}")
    quiet = [] if sys.stdout.isatty() else ["--", "--quiet"]
    return succeeds("cmake", "--build", "--preset", preset, "--target", *(targets or ["all"]), *quiet)


def count_program(name, ended_well, output, tally):
    """Counts a GoogleTest program by its tests, and a fuzzer as one.

    An exit code of 0 is not enough: Wine also gives it for some programs that never reach their end.
    """
    tally.passed += len(re.findall(r"^\[       OK \]", output, re.MULTILINE))
    failed = re.findall(r"^\[  (?:FAILED |SKIPPED) \] ([\w/]+\.[\w/]+).* \(\d+ ms\)", output, re.MULTILINE)
    tally.failures += [f"{name}: {test}" for test in failed]
    if name.endswith("_fuzzer"):
        tally.record(name, ended_well)
    elif not failed and not (ended_well and "[  PASSED  ]" in output):
        tally.record(f"{name} did not start, crashed or hung", False)


def run_programs(preset, programs, test_filter, tally):
    say(f"Testing {preset}")
    report = ROOT / "build" / preset / "results.xml"
    report.unlink(missing_ok=True)
    succeeds(
        *([ROOT / "scripts/wine"] if preset.startswith("win") else []),
        "ctest",
        *("--test-dir", report.parent, "--output-junit", report, "--output-on-failure"),
        *("--tests-regex", f"^({'|'.join(programs)})$"),
        *("--parallel", str(os.cpu_count()), "--timeout", SECONDS_PER_PROGRAM),
        *("--test-output-size-passed", OUTPUT_BYTES_KEPT, "--test-output-size-failed", OUTPUT_BYTES_KEPT),
        env=os.environ | {"GTEST_FILTER": test_filter, "GTEST_COLOR": "no"},
    )
    results = {case.get("name"): case for case in ElementTree.parse(report).iter("testcase")} if report.exists() else {}
    for program in programs:
        case = results.get(program, ElementTree.Element("testcase"))
        count_program(f"{preset} {program}", case.get("status") == "run", case.findtext("system-out", ""), tally)


def test_preset(preset, wanted, test_filter, tally):
    if not succeeds("cmake", "--preset", preset, "--log-level=WARNING", stdout=subprocess.DEVNULL):
        tally.record(f"{preset} does not configure", False)
        return
    programs = [program for program in programs_of(preset) if not wanted or program in wanted]
    if test_filter != "*":
        programs = [program for program in programs if not program.endswith("_fuzzer")]
    if not programs:
        return
    if build(preset, programs if wanted else []):
        run_programs(preset, programs, test_filter, tally)
    else:
        tally.record(f"{preset} does not build", False)


def check_formatting(tally):
    say("Checking the formatting")
    folders = [folder for folder in ROOT.iterdir() if folder.name not in ("build", "dist", ".git")]
    sources = [path for folder in folders for path in folder.rglob("*") if path.suffix in (".h", ".cpp")]
    tally.record("formatting", succeeds("clang-format", "--dry-run", "--Werror", *sources))


def main():
    parser = argparse.ArgumentParser(prog="scripts/test")
    parser.add_argument("-p", dest="presets", action="append", choices=all_presets(), help="only this preset")
    parser.add_argument("-t", dest="programs", action="append", metavar="PROGRAM", help="only this test program")
    parser.add_argument("filter", nargs="?", default="*", help="only the tests that match this GoogleTest filter")
    arguments = parser.parse_args()

    tally = Tally()
    for preset in arguments.presets or all_presets():
        test_preset(preset, arguments.programs, arguments.filter, tally)
    if not arguments.presets and not arguments.programs and arguments.filter == "*":
        check_formatting(tally)
    if not tally.passed and not tally.failures:
        tally.record("no test matches", False)

    for failure in tally.failures:
        print(f"FAILED: {failure}")
    print(f"{tally.passed} passed, {len(tally.failures)} failed")
    return 1 if tally.failures else 0


if __name__ == "__main__":
    sys.exit(main())
