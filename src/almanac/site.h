// The observer's site: where Saturn and the Sun stand in its sky (altitude and
// azimuth, refraction at the horizon included), when Saturn rises, crosses
// the meridian and sets, and when the sky is dark. Established formulas:
// Greenwich mean sidereal time (IAU 1982), precession from J2000 to the date
// (IAU 1976), the planets of the precise model. Pure: no screen, no clock, no
// files.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "ephemeris/constants.h"
#include "ephemeris/precise_sky.h"
#include "ephemeris/vectors.h"
#include "shell/observation_state.h"

namespace ringeye {

struct Site {
  double latitude = 0;   // degrees, north positive, -90..90
  double longitude = 0;  // degrees, east positive, -180..180
  double height = 0;     // metres above sea level, -500..10000
};

// "LAT,LON" or "LAT,LON,HEIGHT" (degrees, metres); nullopt for anything else.
std::optional<Site> ReadSite(const std::string& text);
// What ReadSite takes, for messages.
inline constexpr const char* kSiteForm =
    "LAT,LON[,HEIGHT] (degrees north -90..90, east -180..180; metres)";

// A decimal number that is the whole text: an optional sign, digits and at
// most one point (no blanks, no hexadecimal, no exponent), within [low, high].
bool ReadNumberIn(const std::string& text, double low, double high, double& out);

// The site's mean noon (by its longitude's own time, not a zone's) on the
// local mean date of jdUt, Julian date (UT).
double LocalMeanNoon(double jdUt, double longitude);

// The lift of the atmosphere's refraction at a true altitude (degrees),
// degrees: Saemundsson's formula for the standard atmosphere, 34' at the
// horizon; none well below it.
double Refraction(double altitude);

// Greenwich mean sidereal time at jdUt, rad, 0..2pi.
double MeanSiderealTime(double jdUt);

// A body's place in the site's sky.
struct Horizontal {
  double altitude = 0;           // degrees above the horizon, refraction included
  double azimuth = 0;            // degrees from north through east, 0..360
  double geometricAltitude = 0;  // degrees above the horizon, without refraction
};

// How dark the sky must be: the Sun this many degrees below the horizon.
enum class Twilight { kCivil = 6, kNautical = 12, kAstronomical = 18 };
// "civil", "nautical", "astronomical"; nullopt for anything else.
std::optional<Twilight> ReadTwilight(const std::string& text);
const char* TwilightName(Twilight twilight);
// The Sun's altitude below which the sky counts as dark, degrees (< 0).
inline double DarkBelow(Twilight twilight) {
  return -static_cast<double>(static_cast<int>(twilight));
}

// Saturn and the Sun seen from the site at jdUt. Their directions move slowly
// against the stars, so the planets are computed every half day and their
// right ascensions and declinations of date read between by a cubic through
// four of those nodes (off by well under a milliarcsecond); the Earth's turn
// is computed at each instant.
class SiteSky {
 public:
  explicit SiteSky(const Site& site)
      : site_(site),
        sinPhi_(std::sin(site.latitude * kRadPerDeg)),
        cosPhi_(std::cos(site.latitude * kRadPerDeg)) {}
  Horizontal Saturn(double jdUt);
  Horizontal Sun(double jdUt);
  // The altitudes alone (degrees), for searches that look often.
  double SaturnAltitude(double jdUt);        // refraction included
  double SunAltitude(double jdUt);           // refraction included
  double SunGeometricAltitude(double jdUt);  // without refraction
  // Saturn's hour angle at jdUt, rad, -pi..pi (0 on the meridian).
  double SaturnHourAngle(double jdUt);
  // Saturn at least minAltitude degrees up while the Sun is down as far as
  // the twilight says.
  bool Observable(double jdUt, double minAltitude, Twilight twilight);
  // The part of [fromJd, toJd] (Julian dates, UT) that is observable: its
  // first and last observable instants, to the second; nullopt when none
  // is. Looked at every two minutes (an event's span holds one such part).
  struct Part {
    double from, to;  // Julian dates, UT
  };
  std::optional<Part> ObservablePart(double fromJd, double toJd, double minAltitude,
                                     Twilight twilight);

 private:
  // A body's place at the last instant asked for: a night's looks ask for
  // each body's twice, and the azimuth is worked out only when asked for.
  struct Seen {
    double jdUt = -1;
    double altitude = 0, geometricAltitude = 0;  // degrees, as in Horizontal
    double hourAngle = 0;                        // rad, -pi..pi
    double sinH = 0, cosH = 0, sinDec = 0, cosDec = 0;
  };
  const Seen& Place(double jdUt, bool saturn);
  Horizontal Horizon(double jdUt, bool saturn);
  std::array<Seen, 2> seen_{};  // the Sun's, Saturn's
  double siderealJd_ = -1;      // the instant of sidereal_, Julian date, UT
  double sidereal_ = 0;         // the site's mean sidereal time then, rad, 0..2pi + 2pi
  // Saturn's and the Sun's directions of date at a node, instant
  // index * kNodeDays (Julian date, UT).
  struct Node {
    long long index = -1;
    RaDec saturn{}, sun{};  // rad
  };
  static constexpr double kNodeDays = 0.5;
  const Node& NodeAt(long long index);
  RaDec Between(double jdUt, bool saturn);
  Site site_;
  double sinPhi_, cosPhi_;  // of the site's latitude
  PlanetNodes earthNodes_, saturnNodes_;
  // The nodes computed last, each in the slot of its index modulo the
  // count: a night's looks and the next night's reuse them.
  std::array<Node, 8> nodes_{};
};

// One night at the site, from the local noon before it to the local noon
// after (jdUt of each; NaN when it does not happen that night).
struct Night {
  double sunSets = 0, sunRises = 0;  // the Sun's upper edge on the horizon, Julian dates, UT
  double darkFrom = 0, darkTo = 0;   // the Sun below the twilight's depth, Julian dates, UT
  double saturnRises = 0, saturnTransits = 0, saturnSets = 0;  // Julian dates, UT
  double transitAltitude = 0;                                  // degrees
};
// The night's fields by the names the tools' and the page's JSON give them,
// in the order they are written; transitAltitude is the one in degrees.
struct NightField {
  const char* name;
  double Night::*member;
};
inline constexpr NightField kNightFields[] = {
    {"sunSets", &Night::sunSets},
    {"darkFrom", &Night::darkFrom},
    {"darkTo", &Night::darkTo},
    {"sunRises", &Night::sunRises},
    {"saturnRises", &Night::saturnRises},
    {"saturnTransits", &Night::saturnTransits},
    {"transitAltitude", &Night::transitAltitude},
    {"saturnSets", &Night::saturnSets},
};
// noonUt: the local noon that begins the night, Julian date (UT).
Night NightAt(SiteSky& sky, double noonUt, Twilight twilight);

}  // namespace ringeye
