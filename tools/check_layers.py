#!/usr/bin/env python3
"""Holds each part of src/ to the parts below it: every #include "..." of a
source file must name a part its own part may use. Prints each include that
breaks the order and exits 1; exits 0 when there is none.

    tools/check_layers.py SRC_DIR
"""
import pathlib
import re
import sys

# The parts, lowest first, and the parts each may include besides itself.
# shell/ holds two, told apart by file: the shared record (kept beside the
# flow that creates it) and the program's flow. The hosts stand beside the
# core: they show the platform's screen, and only the programs include them.
RECORD_FILES = {"shell/observation_state.h", "shell/observation_state.cpp",
                "shell/precision.h", "shell/moon_table.h"}
MAY_INCLUDE = {
    "platform": set(),
    "hosts": {"platform"},
    "record": {"platform"},
    "ephemeris": {"platform", "record"},
    "views": {"platform", "record", "ephemeris"},
    "time": {"platform", "record", "ephemeris", "views"},
    "reports": {"platform", "record", "ephemeris", "views"},
    "almanac": {"platform", "record", "ephemeris", "time"},
    "stepping": {"platform", "record", "ephemeris", "views", "time"},
    "flow": {"platform", "record", "ephemeris", "views", "time", "reports", "stepping"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def part_of(relative):
    """The part a file under src/ belongs to, or None for a file outside the parts."""
    if relative in RECORD_FILES:
        return "record"
    folder = relative.split("/", 1)[0]
    if folder == "shell":
        return "flow"
    return folder if folder in MAY_INCLUDE else None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src = pathlib.Path(sys.argv[1])
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        part = part_of(relative)
        if part is None:
            continue
        for line_number, name in (
            (path.read_text(encoding="utf-8").count("\n", 0, m.start(1)) + 1, m.group(1))
            for m in INCLUDE.finditer(path.read_text(encoding="utf-8"))
        ):
            if "/" not in name:
                continue  # a file of its own folder or a generated one
            used = part_of(name)
            if used is None or used == part or used in MAY_INCLUDE[part]:
                continue
            problems.append(f"src/{relative}:{line_number}: {part} may not include {name} ({used})")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
