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
the data give. With "packed", each number is kept as its decimal digits: a
byte for its sign (0x80) and its number of decimal places, and the digits'
whole number in a fixed number of bytes, the numbers of a kind side by side
a byte at a time (all the low bytes, then the next ones, which gzip packs
well); a frequency C, the same in many series, is kept once and each term
names it. The numbers are read back at start-up by strtod, which rounds the
decimal text as the compiler does: the same doubles in fewer bytes."""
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


def decimal_parts(text):
    """A number's sign-and-places byte and its digits' whole number."""
    sign, digits, exponent = Decimal(text).as_tuple()
    whole = int("".join(map(str, digits))) if digits else 0
    if exponent > 0:
        whole *= 10 ** exponent
        exponent = 0
    places = -exponent
    if places > 127:
        sys.exit(f"make_vsop_table: too many decimal places in {text}")
    return (0x80 if sign else 0) | places, whole


def side_by_side(wholes):
    """Whole numbers in the fewest bytes that hold the largest, a byte of each
    number at a time, lowest first; and that width."""
    width = max(1, (max(wholes).bit_length() + 7) // 8)
    return [(w >> (8 * b)) & 0xFF for b in range(width) for w in wholes], width


def packed_blob(terms):
    """Every term's numbers packed (see the module's note) and the C++ that
    names the parts' widths."""
    unique_c = sorted(set(t[2] for t in terms), key=Decimal)
    which_c = {c: i for i, c in enumerate(unique_c)}
    heads, wholes = {}, {}
    for key, texts in (("A", [t[0] for t in terms]), ("B", [t[1] for t in terms]),
                       ("C", unique_c)):
        parts = [decimal_parts(x) for x in texts]
        heads[key] = [h for h, _ in parts]
        wholes[key] = [w for _, w in parts]
    blob = heads["A"] + heads["B"] + heads["C"]
    widths = {}
    for key in ("A", "B", "C"):
        part, widths[key] = side_by_side(wholes[key])
        blob += part
    index, index_width = side_by_side([which_c[t[2]] for t in terms])
    blob += index
    names = [f"constexpr int kTerms = {len(terms)}, kFrequencies = {len(unique_c)};",
             f"constexpr int kWidthA = {widths['A']}, kWidthB = {widths['B']}, "
             f"kWidthC = {widths['C']}, kWidthIndex = {index_width};"]
    return blob, names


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
    packed_terms, unpack = [], []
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
                    packed_terms.extend(chosen)
                    unpack.append(f"  Unpack({name}, {len(chosen)}, term);")
                else:
                    out.append(f"constexpr ringeye::vsop87::Term {name}[] = {{")
                    out.extend(f"    {{{a}, {b}, {cc}}}," for a, b, cc in chosen)
                    out.append("};")
                series_rows.append(f"    {{{p}, {c}, {n}, {name}, {len(chosen)}}},")
    if packed:
        blob, names = packed_blob(packed_terms)
        out += ["", "// Every term's A, B and C, packed (see tools/make_vsop_table.py): the",
                "// sign-and-places bytes of the A's, the B's and the frequencies; the",
                "// A's, B's and frequencies' wholes side by side; each term's frequency.",
                "constexpr unsigned char kPacked[] = {"]
        for i in range(0, len(blob), 20):
            out.append("    " + ", ".join(str(b) for b in blob[i:i + 20]) + ",")
        out += ["};"] + names + [
                "constexpr const unsigned char* kHeadA = kPacked;",
                "constexpr const unsigned char* kHeadB = kHeadA + kTerms;",
                "constexpr const unsigned char* kHeadC = kHeadB + kTerms;",
                "constexpr const unsigned char* kWholeA = kHeadC + kFrequencies;",
                "constexpr const unsigned char* kWholeB = kWholeA + kWidthA * kTerms;",
                "constexpr const unsigned char* kWholeC = kWholeB + kWidthB * kTerms;",
                "constexpr const unsigned char* kIndex = kWholeC + kWidthC * kFrequencies;",
                "static_assert(kIndex + kWidthIndex * kTerms == kPacked + sizeof kPacked);", "",
                "// Number i of `count` kept side by side in `width` bytes.",
                "unsigned long long Whole(const unsigned char* at, int count, int width, int i) {",
                "  unsigned long long whole = 0;",
                "  for (int b = width - 1; b >= 0; --b) whole = whole << 8 | at[b * count + i];",
                "  return whole;",
                "}", "",
                "// The decimal text \"[-]WHOLEe-PLACES\", read as the compiler reads it.",
                "double Number(unsigned char head, unsigned long long whole) {",
                "  char text[48];",
                "  char* end = text;",
                "  if (head & 0x80) *end++ = '-';",
                "  end = std::to_chars(end, text + 32, whole).ptr;  // 20 digits at most",
                "  *end++ = 'e';",
                "  *end++ = '-';",
                "  end = std::to_chars(end, text + sizeof text, head & 0x7F).ptr;",
                "  *end = '\\0';",
                "  return std::strtod(text, nullptr);",
                "}", "",
                "void Unpack(ringeye::vsop87::Term* terms, int count, int& term) {",
                "  for (int i = 0; i < count; ++i, ++term) {",
                "    const auto c = static_cast<int>(Whole(kIndex, kTerms, kWidthIndex, term));",
                "    terms[i].A = Number(kHeadA[term], Whole(kWholeA, kTerms, kWidthA, term));",
                "    terms[i].B = Number(kHeadB[term], Whole(kWholeB, kTerms, kWidthB, term));",
                "    terms[i].C = Number(kHeadC[c], Whole(kWholeC, kFrequencies, kWidthC, c));",
                "  }",
                "}", "",
                "// The terms read back, the first time the series are asked for (not",
                "// before the program's first picture).",
                "bool UnpackAll() {",
                "  int term = 0;"]
        out += unpack
        out += ["  return true;", "}"]
    out += ["", "}  // namespace", ""]
    if packed:
        out += ["void PrepareSeries() {", "  static const bool unpacked = UnpackAll();",
                "  (void)unpacked;", "}", ""]
    else:
        out += ["void PrepareSeries() {}", ""]
    out += ["const ringeye::vsop87::Series kSeries[] = {"]
    out += series_rows
    out += ["};", f"const int kSeriesCount = {len(series_rows)};",
            f"const int kTermsKept = {kept};", f"const int kTermsPublished = {total};", "",
            f"}}  // namespace {namespace}", ""]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
