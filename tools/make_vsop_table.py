#!/usr/bin/env python3
"""Turns the VSOP87B series of the Earth and Saturn (third_party/vsop87b) into a
C++ table compiled into Ringeye:

  make_vsop_table.py EARTH.js SATURN.js OUTPUT.cpp NAMESPACE ANGLE DISTANCE [packed]

Each term is A cos(B + C tau), tau in Julian millennia from J2000 (TT); a
series of power n is multiplied by tau^n. A term is kept when A times 0.5^n
(its largest size within five centuries of J2000) is at least ANGLE radians
for L and B, DISTANCE AU for R; 0 0 keeps every term. A radius moves Saturn's
direction from the Earth far less than an angle does, so DISTANCE may be
larger. Numbers are
copied as the same decimal strings, so the compiled doubles are exactly those
the data give. With "packed", each number is kept as its decimal digits (a
byte: 0x80 when negative, plus the number of decimal places; then the digits'
whole number in base 128, least significant first, the high bit marking a
byte that more follow) and read back at start-up by strtod, which rounds the
decimal text as the compiler does: the same doubles in about two thirds of
the bytes."""
import json
import re
import sys
from decimal import Decimal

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


def packed_number(text):
    """A number's bytes in the packed form."""
    sign, digits, exponent = Decimal(text).as_tuple()
    whole = int("".join(map(str, digits))) if digits else 0
    if exponent > 0:
        whole *= 10 ** exponent
        exponent = 0
    places = -exponent
    if places > 127:
        sys.exit(f"make_vsop_table: too many decimal places in {text}")
    out = [(0x80 if sign else 0) | places]
    while True:
        low = whole & 0x7F
        whole >>= 7
        out.append(low | (0x80 if whole else 0))
        if not whole:
            return out


def main():
    earth, saturn, output, namespace, angle, distance = sys.argv[1:7]
    packed = len(sys.argv) > 7 and sys.argv[7] == "packed"
    smallest = {"L": float(angle), "B": float(angle), "R": float(distance)}
    planets = [read_series(earth), read_series(saturn)]
    out = [f"// Made by tools/make_vsop_table.py from third_party/vsop87b; do not edit.",
           "#include <charconv>", "#include <cstdlib>", "",
           '#include "ephemeris/vsop87_data.h"', "", f"namespace {namespace} {{", "",
           "extern const ringeye::vsop87::Series kSeries[];",
           "extern const int kSeriesCount, kTermsKept, kTermsPublished;", "",
           "namespace {", ""]
    series_rows = []
    blob, unpack = [], []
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
                if packed:
                    out.append(f"ringeye::vsop87::Term {name}[{len(chosen)}];")
                    for t in chosen:
                        for number in t:
                            blob.extend(packed_number(number))
                    unpack.append(f"    Unpack({name}, {len(chosen)}, at);")
                else:
                    out.append(f"constexpr ringeye::vsop87::Term {name}[] = {{")
                    out.extend(f"    {{{a}, {b}, {cc}}}," for a, b, cc in chosen)
                    out.append("};")
                series_rows.append(f"    {{{p}, {c}, {n}, {name}, {len(chosen)}}},")
    if packed:
        out += ["", "// Every term's A, B and C in turn, packed (see tools/make_vsop_table.py).",
                "constexpr unsigned char kPacked[] = {"]
        for i in range(0, len(blob), 20):
            out.append("    " + ", ".join(str(b) for b in blob[i:i + 20]) + ",")
        out += ["};", "",
                "// The next packed number, from at on.",
                "double Number(const unsigned char*& at) {",
                "  const bool negative = (*at & 0x80) != 0;",
                "  const int places = *at++ & 0x7F;",
                "  unsigned long long whole = 0;",
                "  for (int shift = 0;; shift += 7) {",
                "    const unsigned char b = *at++;",
                "    whole |= static_cast<unsigned long long>(b & 0x7F) << shift;",
                "    if (!(b & 0x80)) break;",
                "  }",
                "  // The decimal text \"[-]WHOLEe-PLACES\", read as the compiler reads it.",
                "  char text[48];",
                "  char* end = text;",
                "  if (negative) *end++ = '-';",
                "  end = std::to_chars(end, text + 32, whole).ptr;  // 20 digits at most",
                "  *end++ = 'e';",
                "  *end++ = '-';",
                "  end = std::to_chars(end, text + sizeof text, places).ptr;",
                "  *end = '\\0';",
                "  return std::strtod(text, nullptr);",
                "}", "",
                "void Unpack(ringeye::vsop87::Term* terms, int count, const unsigned char*& at) {",
                "  for (int i = 0; i < count; ++i) {",
                "    terms[i].A = Number(at);",
                "    terms[i].B = Number(at);",
                "    terms[i].C = Number(at);",
                "  }",
                "}", "",
                "// The terms read back before anything runs.",
                "const bool kUnpacked = [] {",
                "  const unsigned char* at = kPacked;"]
        out += unpack
        out += ["  return true;", "}();"]
    out += ["", "}  // namespace", "", "const ringeye::vsop87::Series kSeries[] = {"]
    out += series_rows
    out += ["};", f"const int kSeriesCount = {len(series_rows)};",
            f"const int kTermsKept = {kept};", f"const int kTermsPublished = {total};", "",
            f"}}  // namespace {namespace}", ""]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
