// Saturn and the Sun in the observer's sky.
#include "almanac/site.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "almanac/narrowing.h"
#include "ephemeris/constants.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/precise_sky.h"
#include "ephemeris/vectors.h"

namespace ringeye {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Right ascension and declination (rad) of a J2000 direction at the equinox
// of jdTt: precession by the IAU 1976 angles.
RaDec OfDate(const Vec3& j2000, double jdTt) {
  const RaDec at = RaDecOf(Unit(j2000));
  const double T = (jdTt - kJ2000) / kDaysPerCentury;
  const double zeta = (2306.2181 * T + 0.30188 * T * T + 0.017998 * T * T * T) * kRadPerArcsec;
  const double z = (2306.2181 * T + 1.09468 * T * T + 0.018203 * T * T * T) * kRadPerArcsec;
  const double theta = (2004.3109 * T - 0.42665 * T * T - 0.041833 * T * T * T) * kRadPerArcsec;
  const double a = std::cos(at.dec) * std::sin(at.ra + zeta);
  const double b = std::cos(theta) * std::cos(at.dec) * std::cos(at.ra + zeta) -
                   std::sin(theta) * std::sin(at.dec);
  const double c = std::sin(theta) * std::cos(at.dec) * std::cos(at.ra + zeta) +
                   std::cos(theta) * std::sin(at.dec);
  return {std::atan2(a, b) + z, std::asin(c)};
}

}  // namespace

bool ReadNumberIn(const std::string& text, double low, double high, double& out) {
  // Decimal: a sign, digits and at most one point, nothing else (no blanks of
  // any kind, no hexadecimal, no exponent, no words such as inf).
  const std::size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const std::string digits = text.substr(start);
  if (digits.find_first_not_of("0123456789.") != std::string::npos ||
      digits.find_first_of("0123456789") == std::string::npos ||
      digits.find('.') != digits.rfind('.')) {
    return false;
  }
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(out) && out >= low && out <= high;
}

std::optional<Twilight> ReadTwilight(const std::string& text) {
  for (const Twilight t : {Twilight::kCivil, Twilight::kNautical, Twilight::kAstronomical}) {
    if (text == TwilightName(t)) return t;
  }
  return std::nullopt;
}

const char* TwilightName(Twilight twilight) {
  return twilight == Twilight::kCivil      ? "civil"
         : twilight == Twilight::kNautical ? "nautical"
                                           : "astronomical";
}

std::optional<Site> ReadSite(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    parts.push_back(
        text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
    while (from < text.size() && text[from] == ' ') ++from;  // "52.5, 13.4": blanks after a comma
  }
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  Site site;
  if (!ReadNumberIn(parts[0], -90, 90, site.latitude) ||
      !ReadNumberIn(parts[1], -180, 180, site.longitude)) {
    return std::nullopt;
  }
  if (parts.size() == 3 && !ReadNumberIn(parts[2], -500, 10000, site.height)) return std::nullopt;
  return site;
}

double LocalMeanNoon(double jdUt, double longitude) {
  return std::floor(jdUt + 0.5 + longitude / 360) - longitude / 360;
}

double Refraction(double altitude) {
  if (altitude < -1.5) return 0;
  return 1.02 / std::tan((altitude + 10.3 / (altitude + 5.11)) * kRadPerDeg) / 60;
}

double MeanSiderealTime(double jdUt) {
  const double T = (jdUt - kJ2000) / kDaysPerCentury;
  // Seconds of sidereal time at 0h plus the day's turn (IAU 1982).
  const double seconds =
      67310.54841 + (876600.0 * 3600 + 8640184.812866) * T + 0.093104 * T * T - 6.2e-6 * T * T * T;
  double turn = std::fmod(seconds / kSecondsPerDay, 1.0);
  if (turn < 0) turn += 1;
  return turn * kTwoPi;
}

Horizontal SiteSky::Place(double jdUt, bool saturn, double* hourAngle) {
  if (!haveLast_ || lastJd_ != jdUt) {
    last_ = PrecisePlanetsAt(jdUt, earthNodes_, saturnNodes_);
    lastJd_ = jdUt;
    haveLast_ = true;
  }
  const PrecisePlanets& p = last_;
  // The Sun from the Earth: the Earth's place from the Sun, turned round.
  const RaDec at = OfDate(saturn ? p.toSaturn : Scaled(p.earth, -1), p.jdTt);
  const double phi = site_.latitude * kRadPerDeg;
  const double H = MeanSiderealTime(jdUt) + site_.longitude * kRadPerDeg - at.ra;
  const double sinH = std::sin(H), cosH = std::cos(H);
  const double altitude =
      std::asin(std::sin(phi) * std::sin(at.dec) + std::cos(phi) * std::cos(at.dec) * cosH) /
      kRadPerDeg;
  double azimuth =
      std::atan2(-std::cos(at.dec) * sinH,
                 std::sin(at.dec) * std::cos(phi) - std::cos(at.dec) * cosH * std::sin(phi)) /
      kRadPerDeg;
  if (azimuth < 0) azimuth += 360;
  if (hourAngle) *hourAngle = std::atan2(sinH, cosH);
  return {altitude + Refraction(altitude), azimuth, altitude};
}

Horizontal SiteSky::Saturn(double jdUt) { return Place(jdUt, true); }
Horizontal SiteSky::Sun(double jdUt) { return Place(jdUt, false); }
bool SiteSky::Observable(double jdUt, double minAltitude, Twilight twilight) {
  return Saturn(jdUt).altitude >= minAltitude && Sun(jdUt).altitude <= DarkBelow(twilight);
}

std::optional<SiteSky::Part> SiteSky::ObservablePart(double fromJd, double toJd, double minAltitude,
                                                     Twilight twilight) {
  constexpr double kLook = 2.0 / 1440;  // days
  const double within = 0.5 / kSecondsPerDay;
  auto seen = [&](double t) { return Observable(t, minAltitude, twilight); };
  const int looks = std::max(1, static_cast<int>(std::ceil((toJd - fromJd) / kLook)));
  std::optional<Part> part;
  bool before = seen(fromJd);
  if (before) part = Part{fromJd, fromJd};
  for (int i = 1; i <= looks; ++i) {
    const double a = fromJd + (toJd - fromJd) * (i - 1) / looks;
    const double b = fromJd + (toJd - fromJd) * i / looks;
    const bool now = seen(b);
    if (now && !before && !part) part = Part{BisectChange(a, b, seen, within), b};
    if (now && part) part->to = b;
    if (!now && before && part) part->to = BisectChange(a, b, seen, within);
    before = now;
  }
  return part;
}

double SiteSky::SaturnHourAngle(double jdUt) {
  double h = 0;
  Place(jdUt, true, &h);
  return h;
}

Night NightAt(SiteSky& sky, double noonUt, Twilight twilight) {
  Night night{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
  const double depth = DarkBelow(twilight);  // degrees
  // Sunrise and sunset as almanacs give them: the Sun's centre 50' below
  // the horizon without refraction (34' of refraction and its 16' radius);
  // its centre at the twilight's depth (refraction is nil there).
  constexpr double kSunsetDegrees = -50.0 / 60;
  auto sunUp = [&](double t) { return sky.Sun(t).geometricAltitude > kSunsetDegrees; };
  auto sunLight = [&](double t) { return sky.Sun(t).altitude > depth; };
  auto saturnUp = [&](double t) { return sky.Saturn(t).altitude > 0; };
  auto beforeMeridian = [&](double t) { return sky.SaturnHourAngle(t) < 0; };
  constexpr int kLooks = 144;                   // a look every ten minutes, noon to noon
  const double step = 1.0 / kLooks;             // days
  const double within = 0.01 / kSecondsPerDay;  // days: a hundredth of a second
  bool up = sunUp(noonUt), light = sunLight(noonUt), saturn = saturnUp(noonUt);
  bool east = beforeMeridian(noonUt);
  bool everDark = !light;
  // Each look counted from the noon, so that the last is the next noon
  // itself (a running sum fell short of it, losing the last ten minutes).
  for (int look = 1; look <= kLooks; ++look) {
    const double a = noonUt + (look - 1) * step, t = noonUt + look * step;
    const bool upNow = sunUp(t), lightNow = sunLight(t), saturnNow = saturnUp(t);
    const bool eastNow = beforeMeridian(t);
    if (upNow != up) (up ? night.sunSets : night.sunRises) = BisectChange(a, t, sunUp, within);
    if (lightNow != light)
      (light ? night.darkFrom : night.darkTo) = BisectChange(a, t, sunLight, within);
    // Saturn's day is four minutes shorter than the Sun's: a rising, passage
    // or setting just after the noon can come again just before the next;
    // the night keeps the first.
    double& crossing = saturn ? night.saturnSets : night.saturnRises;
    if (saturnNow != saturn && std::isnan(crossing)) {
      crossing = BisectChange(a, t, saturnUp, within);
    }
    // The meridian, not the turn at the hour angle's +-pi.
    if (east && !eastNow && std::fabs(sky.SaturnHourAngle(t)) < 1 &&
        std::isnan(night.saturnTransits)) {
      night.saturnTransits = BisectChange(a, t, beforeMeridian, within);
      night.transitAltitude = sky.Saturn(night.saturnTransits).altitude;
    }
    up = upNow;
    light = lightNow;
    saturn = saturnNow;
    east = eastNow;
    everDark = everDark || !lightNow;
  }
  // Dark from before the noon or until after the next: the night's ends.
  if (everDark && std::isnan(night.darkFrom)) night.darkFrom = noonUt;
  if (everDark && std::isnan(night.darkTo)) night.darkTo = noonUt + 1;
  return night;
}

}  // namespace ringeye
