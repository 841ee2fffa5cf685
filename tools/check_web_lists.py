#!/usr/bin/env python3
"""Holds the page's hand-kept lists of function names (apps/web_catches.txt,
apps/web_never_waits.txt) to the code the page's program is linked from:
every line must name, or match as a pattern with *, at least one function
defined in the objects and archives given, by its mangled or its demangled
name. A line that matches nothing is stale: a function renamed or gone,
whose code then falls back to the default (caught exceptions dropped,
Asyncify's instrumentation kept). Prints each such line and exits 1; exits 0
when every line matches.

    tools/check_web_lists.py NM LIST... -- OBJECT_OR_ARCHIVE...
"""
import fnmatch
import re
import subprocess
import sys


def names(nm, files):
    run = subprocess.run([nm, "--defined-only", "--just-symbol-name", *files],
                         capture_output=True, text=True)
    # An object without symbols is said on the error stream; anything else there fails.
    problems = [line for line in run.stderr.splitlines() if not line.endswith(": no symbols")]
    if run.returncode != 0 or problems:
        sys.exit(f"{nm} could not list the symbols: " + " ".join(problems))
    listed = run.stdout
    mangled = sorted({line.strip() for line in listed.split("\n")
                      if line.strip() and not line.endswith(":")})
    # A main that takes argc and argv is linked under the name libc calls it by.
    if "main" in mangled:
        mangled.append("__main_argc_argv")
    demangled = subprocess.run(["c++filt"], input="\n".join(mangled), capture_output=True,
                               text=True, check=True).stdout.split("\n")
    return set(mangled) | set(demangled)


def main():
    args = sys.argv[1:]
    if "--" not in args or args.index("--") < 2 or args.index("--") == len(args) - 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    split = args.index("--")
    known = names(args[0], args[split + 1:])
    stale = []
    for path in args[1:split]:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                pattern = line.strip()
                if not pattern:
                    continue
                if "*" in pattern:
                    regex = re.compile(fnmatch.translate(pattern))
                    found = any(regex.match(name) for name in known)
                else:
                    found = pattern in known
                if not found:
                    stale.append(f"{path}:{number}: {pattern} names no function of the page's program")
    for line in stale:
        print(line)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
