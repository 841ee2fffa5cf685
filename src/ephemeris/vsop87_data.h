// The VSOP87B series of the Earth and Saturn (Bretagnon & Francou), compiled
// in from third_party/vsop87b by tools/make_vsop_table.py: heliocentric
// longitude and latitude (rad) and radius (AU) in the J2000 ecliptic, each a
// sum over powers n of tau^n times a sum of A cos(B + C tau), tau in Julian
// millennia from J2000 (TT).
#pragma once

namespace ringeye::vsop87 {

struct Term {
  double A;  // amplitude: rad for L and B, AU for R
  double B;  // phase, rad
  double C;  // frequency, rad per Julian millennium
};

// The terms of one planet's coordinate at one power of tau.
struct Series {
  int planet;      // 0 the Earth, 1 Saturn
  int coordinate;  // 0 L, 1 B, 2 R
  int power;       // n, 0..5
  const Term* terms;
  int count;
};

// The program's series, cut where the terms no longer move Saturn's direction
// from the Earth by a measurable amount (see the README).
namespace trimmed {
// Makes kSeries ready: a no-op where the terms are compiled in, their
// reading back where they are packed (the page).
void PrepareSeries();
extern const Series kSeries[];
extern const int kSeriesCount;
extern const int kTermsKept;
extern const int kTermsPublished;
}  // namespace trimmed

// Every published term, for the checks of the trimmed series.
namespace full {
// Makes kSeries ready: a no-op where the terms are compiled in, their
// reading back where they are packed (the page).
void PrepareSeries();
extern const Series kSeries[];
extern const int kSeriesCount;
extern const int kTermsKept;
extern const int kTermsPublished;
}  // namespace full

}  // namespace ringeye::vsop87
