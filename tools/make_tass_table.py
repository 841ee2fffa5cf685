#!/usr/bin/env python3
"""Turns the TASS 1.7 data (third_party/tass17) into a C++ table compiled into
Ringeye: make_tass_table.py CONSTANTS TERMS OUTPUT.cpp

Numbers are copied as the same decimal strings, so the compiled doubles are
exactly those the text gives."""
import sys

ELEMENTS = {"n": 0, "lambda": 1, "z": 2, "zeta": 3}


def data_lines(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                yield line.split()


def main():
    constants, terms, output = sys.argv[1:4]
    epoch = None
    moons = [None] * 8
    rot = {"ROT_ECL": [None] * 3, "ROT_EQU": [None] * 3}
    for f in data_lines(constants):
        if f[0] == "EPOCH":
            epoch = f[1]
        elif f[0] == "MOON":
            moons[int(f[1])] = (f[2], f[3:11])
        elif f[0] in rot:
            rot[f[0]][int(f[1])] = f[2:5]
    rows = []
    for f in data_lines(terms):
        if len(f) != 13 or f[1] not in ELEMENTS:
            sys.exit("make_tass_table: bad term line: " + " ".join(f))
        rows.append((int(f[0]), ELEMENTS[f[1]], f[3:10], f[10], f[11], f[12]))
    if epoch is None or None in moons or any(None in r for r in rot.values()):
        sys.exit("make_tass_table: the constants are incomplete")
    rows.sort(key=lambda r: r[0])  # stable: each moon's terms stay in their order

    out = ["// Made by tools/make_tass_table.py from third_party/tass17; do not edit.",
           '#include "ephemeris/tass17_data.h"', "", "namespace ringeye::tass17 {", "",
           f"const double kEpochJd = {epoch};", "",
           "const MoonConstants kMoonConstants[8] = {"]
    for name, v in moons:
        out.append(f"    {{\"{name}\", {', '.join(v)}}},")
    out.append("};")
    for key, name in (("ROT_ECL", "kToEcliptic"), ("ROT_EQU", "kToEquator")):
        out.append(f"const Rotation {name} = {{{{")
        for r in rot[key]:
            out.append(f"    {{{', '.join(r)}}},")
        out.append("}};")
    out.append(f"const int kTermCount = {len(rows)};")
    columns = (("std::int8_t", "kTermMoon", lambda r: str(r[0])),
               ("std::int8_t", "kTermSeries", lambda r: str(r[1])),
               ("std::int8_t", "kTermMultiplier[][7]", lambda r: "{" + ", ".join(r[2]) + "}"),
               ("double", "kTermA", lambda r: r[3]), ("double", "kTermPhi", lambda r: r[4]),
               ("double", "kTermNu", lambda r: r[5]))
    for kind, name, text in columns:
        brackets = "" if name.endswith("]") else "[]"
        out.append(f"const {kind} {name}{brackets} = {{")
        out.extend(f"    {text(r)}," for r in rows)
        out.append("};")
    out += ["", "}  // namespace ringeye::tass17", ""]
    with open(output + ".tmp", "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    import os
    os.replace(output + ".tmp", output)


main()
