#!/usr/bin/env python3
"""Runs a link command and fails it when Asyncify says a pattern of its
lists matched no function (its warning "contained a non-matching
pattern"): the line is stale, and its function falls back to the default.
Everything the link prints is passed through.

    tools/link_without_stale_names.py LINK_COMMAND...
"""
import subprocess
import sys


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    run = subprocess.run(sys.argv[1:], stderr=subprocess.PIPE, text=True)
    sys.stderr.write(run.stderr)
    if run.returncode != 0:
        return run.returncode
    stale = [line for line in run.stderr.splitlines() if "contained a non-matching pattern" in line]
    if stale:
        print(f"{len(stale)} stale line(s) in the Asyncify lists: remove or rename them",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
