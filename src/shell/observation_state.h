// The one record of the program's state: constants, the moon table, settings,
// the time fields, the sky geometry and the drawing fields. Created once by the
// program and passed by reference to every operation; nothing else is global.
//
// Numbers follow one rule: a field is single precision (float) unless it says
// double; formulas are evaluated in double and rounded once when stored.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "shell/precision.h"

namespace ringeye {

// Moon tables are indexed 1..8 in order of orbital radius; index 0 and 9..10
// are spare room and stay zero.
inline constexpr int kMoonSlots = 11;
// Views: 1 = Earth view, 2 = polar view; index 0 is spare.
inline constexpr int kViewSlots = 3;
inline constexpr int kEarthView = 1;  // the telescope view, as the Earth sees Saturn
inline constexpr int kPolarView = 2;  // the view from above Saturn's north pole

template <typename T>
using MoonColumn = std::array<T, kMoonSlots>;
using MoonGrid = std::array<std::array<float, kMoonSlots>, kViewSlots>;

// A table of three texts indexed -1, 0 and +1 (the pole labels).
struct SignedLabels {
  std::array<std::string, 3> slot;
  std::string& operator[](int sign) { return slot[static_cast<std::size_t>(sign + 1)]; }
  const std::string& operator[](int sign) const { return slot[static_cast<std::size_t>(sign + 1)]; }
};

// The model of the sky (ephemeris/sky_source.h).
class SkySource;

// Heliocentric positions of one planet at evenly spaced instants (nodes),
// kept so that the planetary theory is called once a node; positions
// between nodes are interpolated. Slot = node number modulo kSlots.
struct PlanetNodes {
  static constexpr std::size_t kSlots = 8;
  std::array<long long, kSlots> node{};                  // node number, JD(TT) / spacing
  std::array<bool, kSlots> filled{};                     // true once the slot holds a node
  std::array<std::array<double, 3>, kSlots> position{};  // AU, J2000 equator, from the Sun
};

// The TASS series fitted once per span of days (ephemeris/moon_spans.h): each
// moon's position and velocity as Chebyshev series over its current span.
// One span a moon, so its size is fixed.
struct MoonSpans {
  static constexpr std::size_t kMaxCoefficients = 80;
  enum class Cut { kSky, kAlmanac };  // the spans' lengths and fitting (moon_spans.h)
  bool enabled = true;                // false: every instant straight from the series
  Cut cut = Cut::kSky;
  std::array<long long, 8> span{};   // by TASS index: the span fitted, counted from the epoch
  std::array<bool, 8> fitted{};      // true once span[] holds a fit
  std::array<long long, 8> asked{};  // the span of the last instant served without a fit
  std::array<bool, 8> wasAsked{};    // true once asked[] holds one
  // [moon][k][component]: the k-th Chebyshev coefficient of x, y, z (AU) and
  // their rates (AU/day), J2000 equator, over the span.
  using Coefficients = std::array<std::array<double, 6>, kMaxCoefficients>;
  std::array<Coefficients, 8> coefficient{};
  // The fit each moon had before its current one, kept for a search that
  // steps back into the span it has left (a fit is the same each time).
  std::array<long long, 8> keptSpan{};  // by TASS index: the span of keptCoefficient
  std::array<bool, 8> kept{};           // true once keptSpan[] holds a fit
  std::array<Coefficients, 8> keptCoefficient{};
};

struct ObservationState {
  // ---- Constants (set once by InitialiseState) ----
  float pi = 0;                         // the circle constant, 3.1415927
  float degToRad = 0;                   // radians per degree, pi / 180 from the single pi
  std::string programBaseName;          // "RINGEYE", base name of the configuration file
  float saturnDailyMotion = 0;          // Saturn's mean daily motion, rad/day
  float earthDailyMotion = 0;           // the Earth's mean daily motion, rad/day
  float saturnEccentricity = 0;         // eccentricity of Saturn's orbit, 0..1
  float earthEccentricity = 0;          // eccentricity of the Earth's orbit, 0..1
  float earthSemiMajorAxis = 0;         // AU
  float saturnSemiMajorAxis = 0;        // AU
  float obliquity = 0;                  // obliquity of the ecliptic, rad
  float saturnRadiusKm = 0;             // Saturn's equatorial radius, km
  std::array<float, 5> ringRadiusKm{};  // [1..4] ring band edges, km (inner to outer)
  float satelliteCount = 0;             // number of moons, 8; upper bound of zoomLevel
  double epochJd = 0;                   // Julian date of the orbital elements' epoch, days
  std::array<float, 7> orbitElement{};  // [1..6] angular orbital elements, rad

  // ---- SatelliteTable, index 1..8 ----
  MoonColumn<std::string> satelliteName;  // the moon's name as printed
  MoonColumn<float> orbitRadiusKm{};      // radius of the circular orbit, km
  MoonColumn<float> magnitude{};          // visual magnitude
  MoonColumn<float> moonDotRadius{};      // radius of the mark, pixels, 0 or 1
  MoonColumn<float> moonColour{};         // palette colour of the mark, 0..15
  MoonColumn<double> periodDays{};        // orbital period, days
  MoonColumn<float> epochLongitude{};     // orbital longitude at epochJd, rad

  SignedLabels poleLabel;  // [-1] "NORTH", [+1] "SOUTH", [0] empty

  // ---- Settings and flags ----
  float zoomLevel = 0;           // moon whose orbit sets the scale, 1..satelliteCount
  float zoomChanged = 0;         // 1 after a zoom key until the redraw, else 0
  float invertState = 0;         // image orientation, 1..4
  float xSign = 0;               // horizontal mirror factor of both views, +1 or -1
  float ySign = 0;               // vertical mirror factor of the Earth view, +1 or -1
  float showOrbits = 0;          // 1 while orbits are drawn
  float showOrbitsPartner = 0;   // always 1 - showOrbits
  float plainMoons = 0;          // 1 while the marks are plain white
  float plainMoonsPartner = 0;   // always 1 - plainMoons
  float selectedSatellite = 0;   // moon chosen with keys 1..8, 0 after key 0
  float timeOverridden = 0;      // 0 while following the clock, 1 once the user set the time
  std::string keyPressed;        // last key read by the main loop, empty when none
  float utOffsetHours = 0;       // hours added to local time to get Universal Time: a
                                 // whole number, or a multiple of a quarter hour
  bool offsetFromClock = false;  // the offset follows the computer's time zone
  std::string configFileName;    // programBaseName + ".CFG"
  float infoRow = 0;             // text row of the "LT:" line, 17 in graphics mode
  float screenMaxX = 0;          // largest pixel column, 639 in graphics mode
  float screenMaxY = 0;          // largest pixel row, 479 in graphics mode
  float pixelAspect = 0;         // vertical offsets are divided by it, 1 in graphics mode

  // ---- Time fields (whole values except typed fractions) ----
  float localYear = 0;       // local calendar year
  float localMonth = 0;      // local month, [1, 13)
  float localDay = 0;        // local day of the month, [1, month length + 1)
  float localHour = 0;       // local hour, [0, 24)
  float minute = 0;          // local minute, [0, 60); Universal Time's too in a whole-hour zone
  float second = 0;          // second, shared by local and Universal Time, [0, 60)
  float utYear = 0;          // Universal Time year
  float utMonth = 0;         // Universal Time month, [1, 13)
  float utDay = 0;           // Universal Time day, [1, month length + 1)
  float utHour = 0;          // Universal Time hour, [0, 24)
  float utMinute = 0;        // Universal Time minute, [0, 60): minute plus the offset's
                             // part of an hour, carried into the hour
  float previousMinute = 0;  // minute at the last ten-minute check
  float previousSecond = 0;  // second at the last refresh of the time lines

  // ---- Sky geometry (written by ComputeSkyGeometry) ----
  float gregorianFlag = 0;             // 1 when utYear > 1585, else 0
  double julianDate = 0;               // Julian date of the Universal Time, days
  float daysSinceEpoch = 0;            // julianDate - epochJd, days
  float earthMeanAnomaly = 0;          // rad, not reduced
  float saturnMeanAnomaly = 0;         // rad, not reduced
  float earthTrueAnomaly = 0;          // rad, [0, 2pi); the eccentric anomaly while solving
  float saturnTrueAnomaly = 0;         // rad, [0, 2pi); likewise
  float earthHelioLongitude = 0;       // heliocentric longitude of the Earth, rad, [0, 2pi]
  float saturnHelioLongitude = 0;      // heliocentric longitude of Saturn in its orbit, rad
  float earthSunDistance = 0;          // radius vector of the Earth, AU
  float saturnSunDistance = 0;         // radius vector of Saturn, AU
  float earthSaturnDistance = 0;       // Earth-Saturn distance in the ecliptic, AU
  float phaseAngle = 0;                // signed Sun-Saturn-Earth angle, rad, (-pi/2, pi/2)
  float retardedDays = 0;              // daysSinceEpoch less the light time, days
  float satelliteAngleCorrection = 0;  // added to every moon's angle, rad
  float saturnHelioLatitude = 0;       // heliocentric ecliptic latitude, rad
  float saturnReducedLongitude = 0;    // longitude reduced to the ecliptic, rad
  float saturnReducedRadius = 0;       // radius vector projected on the ecliptic, AU
  float saturnGeoLongitude = 0;        // geocentric ecliptic longitude, rad, not reduced
  float saturnGeoLatitude = 0;         // geocentric ecliptic latitude, rad
  float saturnRightAscension = 0;      // geocentric right ascension, rad, [0, 2pi)
  float saturnDeclination = 0;         // geocentric declination, rad
  float saturnCoDeclination = 0;       // pi/2 - saturnDeclination, rad
  float ringPoleCoDeclination = 0;     // co-declination of the ring pole, rad (6.49 deg)
  float ringPoleRightAscension = 0;    // right ascension of the ring pole, rad (40.27 deg)
  float ringTiltFromEarth =
      0;  // tilt of the ring plane toward the Earth, rad; > 0: south face seen
  MoonColumn<float>
      satelliteAngle{};  // [1..8] orbital angle from inferior conjunction, rad, [0, 2pi)
  float iapetusPoleCoDeclination = 0;   // rad (14.4 deg)
  float iapetusPoleRightAscension = 0;  // rad (320.1 deg)
  float iapetusOrbitTilt = 0;           // tilt of Iapetus's orbit toward the Earth, rad
  float iapetusOrbitRotation = 0;       // turn of Iapetus's apparent orbit, rad, within +-14.72 deg

  // ---- Drawing fields ----
  float pixelsPerKm = 0;   // scale of both views, pixels per km
  float viewCentreX = 0;   // x of Saturn's centre in both views, pixels
  float viewCentreY = 0;   // y of Saturn's centre in the view being drawn, pixels
  MoonGrid moonScreenX{};  // [view][moon] x of the mark as last placed, pixels
  MoonGrid moonScreenY{};  // [view][moon] y of the mark as last placed, pixels

  // ---- Step redraw ----
  MoonGrid previousMoonScreenX{};  // [view][moon] x before the current step, pixels
  MoonGrid previousMoonScreenY{};  // [view][moon] y before the current step, pixels
  float shadowMarksDrawn = 0;      // moons' shadows the last Earth view drew on the globe, 0..8
  float fieldArcmin = 0;  // an eyepiece's field drawn around Saturn, arcminutes, 0 (none) to 600
  float eraseColour = 0;  // colour painted over an Earth-view mark, 7 or 0

  // ---- Identification ----
  std::array<std::uint16_t, 1001> markerSaveBuffer{};  // the square around a mark during an
                                                       // identification: width, height, pixels
  float identifyFlashCount = 0;                        // current flash, 1..3

  // ---- Animation ----
  float animationStepMinutes = 0;  // step per frame, minutes, any finite value
  float animationFrameCount = 0;   // frames since the last whole-screen drawing, 0..101

  // ---- Data table ----
  float saturnAngularDiameter = 0;  // Saturn's apparent equatorial diameter, arcseconds

  // ---- Precise model (written by ComputeSkyGeometry when the model places
  // the moons in space;
  // it then also overwrites Saturn's geometry above: right ascension,
  // declination, distances, heliocentric longitudes, phase angle, ring tilt,
  // light time and the moons' satelliteAngle) ----
  const SkySource* sky = nullptr;      // the model, chosen at start and set by InitialiseState's
                                       // caller; none: the classic one (SkyOf)
  double terrestrialJd = 0;            // Julian date in TT, days
  double lightTimeDays = 0;            // light time from Saturn's centre, days
  double saturnPolePositionAngle = 0;  // position angle of Saturn's north pole, rad, east of north
  MoonColumn<double> moonEastKm{};     // [1..8] sky offset toward increasing RA (J2000), km
  MoonColumn<double> moonNorthKm{};    // [1..8] sky offset toward the celestial pole (J2000), km
  MoonColumn<double> moonAlongRingsKm{};   // [1..8] sky offset along the rings' line, km: the
                                           // east offset turned by the pole's position angle
  MoonColumn<double> moonTowardPoleKm{};   // [1..8] sky offset toward Saturn's projected north
                                           // pole, km
  MoonColumn<double> moonDepthKm{};        // [1..8] distance beyond Saturn's centre along the
                                           // line of sight, km; < 0: nearer the Earth
  MoonColumn<double> moonTowardEarthKm{};  // [1..8] offset in Saturn's equatorial plane toward
                                           // the Earth's direction, km
  // What the eyepiece shows (the precise model also writes each moon's
  // magnitude for the instant into magnitude above).
  double saturnRadiusArcsec = 0;              // saturnRadiusKm as seen from the Earth, arcseconds
  MoonColumn<double> moonSeparationArcsec{};  // [1..8] from Saturn's centre on the sky, arcseconds
  MoonColumn<double> moonPositionAngleDeg{};  // [1..8] from north through east, degrees, [0, 360)
  MoonColumn<float> moonInShadow{};   // [1..8] Saturn's shadow on the moon: 0 none, 1 penumbra or
                                      // partly in the umbra, 2 wholly in the umbra (InShadow)
  MoonColumn<float> shadowOnGlobe{};  // [1..8] 1 while the moon's shadow falls on the globe's side
                                      // the Earth sees, not behind the rings; else 0
  MoonColumn<double> shadowAlongRingsKm{};  // [1..8] apparent offset of that shadow's centre
  MoonColumn<double> shadowTowardPoleKm{};  // along the rings and toward the pole, km
  MoonColumn<double> shadowRadiusKm{};      // [1..8] its umbra's radius on the globe, km, >= 0
  PlanetNodes earthNodes;                   // the Earth, nodes every kEarthNodeDays
  PlanetNodes saturnNodes;                  // Saturn, nodes every kSaturnNodeDays
  MoonSpans moonSpans;                      // the moons' series, fitted once per span
};

// Fills the constants, the moon table, the pole labels and the start settings.
void InitialiseState(ObservationState& s);

// Index helper for the float-valued indices of the record (moon numbers, views).
inline std::size_t Ix(float v) { return static_cast<std::size_t>(v); }
inline std::size_t Ix(int v) { return static_cast<std::size_t>(v); }

// An offset to Universal Time split as it is applied: its whole hours go to
// the hour, its part of an hour to Universal Time's own minute.
struct OffsetParts {
  float hours;    // whole hours, truncated toward zero
  float minutes;  // the part of an hour, minutes, (-60, 60); 0 in a whole-hour zone
};
inline OffsetParts SplitOffset(float offsetHours) {
  const float hours = std::trunc(offsetHours);
  return {hours, (offsetHours - hours) * 60};
}

// Whether an offset has a part of an hour (a finite one).
inline bool HasPartOfAnHour(float offsetHours) {
  const float minutes = SplitOffset(offsetHours).minutes;
  return minutes != 0 && std::isfinite(minutes);
}

// Universal Time's minute: the local minute in a whole-hour zone (whatever the
// record holds), utMinute in a zone with a part of an hour.
inline float UtMinuteOf(const ObservationState& s) {
  return HasPartOfAnHour(s.utOffsetHours) ? s.utMinute : s.minute;
}

}  // namespace ringeye
