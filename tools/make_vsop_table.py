#!/usr/bin/env python3
"""Turns the VSOP87B series of the Earth and Saturn (third_party/vsop87b) into a
C++ table compiled into Ringeye:

  make_vsop_table.py EARTH.js SATURN.js OUTPUT.cpp NAMESPACE ANGLE DISTANCE

Each term is A cos(B + C tau), tau in Julian millennia from J2000 (TT); a
series of power n is multiplied by tau^n. A term is kept when A times 0.5^n
(its largest size within five centuries of J2000) is at least ANGLE radians
for L and B, DISTANCE AU for R; 0 0 keeps every term. A radius moves Saturn's
direction from the Earth far less than an angle does, so DISTANCE may be
larger. Numbers are
copied as the same decimal strings, so the compiled doubles are exactly those
the data give."""
import json
import re
import sys

COORDINATES = ("L", "B", "R")
PLANETS = (("kEarth", 0), ("kSaturn", 1))


def read_series(path):
    """The data file is a JavaScript module holding one object literal."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start, end = text.find("{"), text.rfind("}")
    if start < 0 or end < start:
        sys.exit(f"make_vsop_table: no object in {path}")
    body = re.sub(r"^(\s*)([A-Za-z]\w*):", r'\1"\2":', text[start:end + 1], flags=re.M)
    # Keep each number's text: parse numbers as strings.
    data = json.loads(body, parse_float=str, parse_int=str)
    if data.get("type") != "B":
        sys.exit(f"make_vsop_table: {path} is not a VSOP87B series")
    return data


def main():
    earth, saturn, output, namespace, angle, distance = sys.argv[1:7]
    smallest = {"L": float(angle), "B": float(angle), "R": float(distance)}
    planets = [read_series(earth), read_series(saturn)]
    out = [f"// Made by tools/make_vsop_table.py from third_party/vsop87b; do not edit.",
           '#include "ephemeris/vsop87_data.h"', "", f"namespace {namespace} {{", "",
           "namespace {", ""]
    series_rows = []
    kept = total = 0
    for (planet, p), data in zip(PLANETS, planets):
        for c, coordinate in enumerate(COORDINATES):
            powers = data[coordinate]
            for n in sorted(powers, key=int):
                terms = powers[n]
                total += len(terms)
                least = smallest[coordinate]
                chosen = [t for t in terms if abs(float(t[0])) * 0.5 ** int(n) >= least]
                if not chosen:
                    continue
                kept += len(chosen)
                name = f"k{planet[1:]}{coordinate}{n}"
                out.append(f"constexpr ringeye::vsop87::Term {name}[] = {{")
                out.extend(f"    {{{a}, {b}, {cc}}}," for a, b, cc in chosen)
                out.append("};")
                series_rows.append(f"    {{{p}, {c}, {n}, {name}, {len(chosen)}}},")
    out += ["", "}  // namespace", "", "const ringeye::vsop87::Series kSeries[] = {"]
    out += series_rows
    out += ["};", f"const int kSeriesCount = {len(series_rows)};",
            f"const int kTermsKept = {kept};", f"const int kTermsPublished = {total};", "",
            f"}}  // namespace {namespace}", ""]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
