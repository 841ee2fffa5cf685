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

const SiteSky::Node& SiteSky::NodeAt(long long index) {
  Node& node = nodes_[static_cast<std::size_t>(index % static_cast<long long>(nodes_.size()))];
  if (node.index != index) {
    const PrecisePlanets p =
        PrecisePlanetsAt(static_cast<double>(index) * kNodeDays, earthNodes_, saturnNodes_);
    // The Sun from the Earth: the Earth's place from the Sun, turned round.
    node = {index, OfDate(p.toSaturn, p.jdTt), OfDate(Scaled(p.earth, -1), p.jdTt)};
  }
  return node;
}

RaDec SiteSky::Between(double jdUt, bool saturn) {
  // Lagrange's cubic through the nodes at -1, 0, 1 and 2 (x in [0, 1)).
  const double u = jdUt / kNodeDays;
  const double k = std::floor(u), x = u - k;
  const std::array<double, 4> weight = {-x * (x - 1) * (x - 2) / 6, (x + 1) * (x - 1) * (x - 2) / 2,
                                        -(x + 1) * x * (x - 2) / 2, (x + 1) * x * (x - 1) / 6};
  const auto first = static_cast<long long>(k);
  const RaDec at = saturn ? NodeAt(first).saturn : NodeAt(first).sun;
  RaDec sum = at;
  for (int i = 0; i < 4; ++i) {
    if (i == 1) continue;
    const Node& node = NodeAt(first + i - 1);
    const RaDec there = saturn ? node.saturn : node.sun;
    // The right ascension from the node at 0, across its turn at 2 pi.
    double ra = there.ra - at.ra;
    if (ra > kTwoPi / 2) ra -= kTwoPi;
    if (ra < -kTwoPi / 2) ra += kTwoPi;
    sum.ra += weight[static_cast<std::size_t>(i)] * ra;
    sum.dec += weight[static_cast<std::size_t>(i)] * (there.dec - at.dec);
  }
  return sum;
}

const SiteSky::Seen& SiteSky::Place(double jdUt, bool saturn) {
  Seen& seen = seen_[saturn ? 1 : 0];
  if (seen.jdUt == jdUt) return seen;
  const RaDec at = Between(jdUt, saturn);
  if (siderealJd_ != jdUt) {
    sidereal_ = MeanSiderealTime(jdUt) + site_.longitude * kRadPerDeg;
    siderealJd_ = jdUt;
  }
  const double H = sidereal_ - at.ra;
  seen.jdUt = jdUt;
  seen.sinH = std::sin(H);
  seen.cosH = std::cos(H);
  seen.sinDec = std::sin(at.dec);
  seen.cosDec = std::cos(at.dec);
  seen.geometricAltitude =
      std::asin(sinPhi_ * seen.sinDec + cosPhi_ * seen.cosDec * seen.cosH) / kRadPerDeg;
  seen.altitude = seen.geometricAltitude + Refraction(seen.geometricAltitude);
  seen.hourAngle = std::atan2(seen.sinH, seen.cosH);
  return seen;
}

Horizontal SiteSky::Horizon(double jdUt, bool saturn) {
  const Seen& seen = Place(jdUt, saturn);
  double azimuth = std::atan2(-seen.cosDec * seen.sinH,
                              seen.sinDec * cosPhi_ - seen.cosDec * seen.cosH * sinPhi_) /
                   kRadPerDeg;
  if (azimuth < 0) azimuth += 360;
  return {seen.altitude, azimuth, seen.geometricAltitude};
}

Horizontal SiteSky::Saturn(double jdUt) { return Horizon(jdUt, true); }
Horizontal SiteSky::Sun(double jdUt) { return Horizon(jdUt, false); }
double SiteSky::SaturnAltitude(double jdUt) { return Place(jdUt, true).altitude; }
double SiteSky::SunAltitude(double jdUt) { return Place(jdUt, false).altitude; }
double SiteSky::SunGeometricAltitude(double jdUt) { return Place(jdUt, false).geometricAltitude; }
bool SiteSky::Observable(double jdUt, double minAltitude, Twilight twilight) {
  return SaturnAltitude(jdUt) >= minAltitude && SunAltitude(jdUt) <= DarkBelow(twilight);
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

double SiteSky::SaturnHourAngle(double jdUt) { return Place(jdUt, true).hourAngle; }

Night NightAt(SiteSky& sky, double noonUt, Twilight twilight) {
  Night night{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
  const double depth = DarkBelow(twilight);  // degrees
  // Sunrise and sunset as almanacs give them: the Sun's centre 50' below
  // the horizon without refraction (34' of refraction and its 16' radius);
  // its centre at the twilight's depth (refraction is nil there).
  constexpr double kSunsetDegrees = -50.0 / 60;
  auto sunUp = [&](double t) { return sky.SunGeometricAltitude(t) > kSunsetDegrees; };
  auto sunLight = [&](double t) { return sky.SunAltitude(t) > depth; };
  auto saturnUp = [&](double t) { return sky.SaturnAltitude(t) > 0; };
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
      night.transitAltitude = sky.SaturnAltitude(night.saturnTransits);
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
