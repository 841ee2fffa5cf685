// The data table page.
#include "reports/data_table.h"

#include <cmath>
#include <string>

#include "ephemeris/sky_source.h"

namespace ringeye {

namespace {
// The degree sign, given as the text value for each '!' field that follows an angle in the
// templates below.
const char* const kDegree = "°";

}  // namespace

void ShowDataTable(ObservationState& s, Facility& io) {
  // Radians per degree widened to double; a radian value divided by it gives degrees.
  const double deg = D(s.degToRad);
  // Puts the given number of blanks before the template so that its fields land in fixed columns,
  // then prints it and ends the line.
  auto line = [&](int blanks, std::string_view templ, const std::vector<FormatValue>& values) {
    io.PrintFormatted(std::string(static_cast<std::size_t>(blanks), ' ') + std::string(templ),
                      values, true);
  };
  io.ClearScreen();
  io.PrintText("", true);
  line(10, "Local Date: ##/##/####    Univ. Date: ##/##/####",
       {s.localMonth, s.localDay, s.localYear, s.utMonth, s.utDay, s.utYear});
  // The second is shared by both clocks; the UT minute comes from UtMinuteOf, so in a whole-hour
  // zone the local minute is printed twice.
  line(10, "Local Time:  ##:##:##     Univ. Time:  ##:##:##",
       {s.localHour, s.minute, s.second, s.utHour, UtMinuteOf(s), s.second});
  io.PrintText("", true);
  line(27, "Julian Date : ########.###", {s.julianDate});
  // Radians to hours: multiplied by 24 / 2pi, so pi radians prints as 12.00 Hours.
  line(13, "Right Ascension of Saturn : ###.## Hours",
       {Single(D(s.saturnRightAscension) * 24 / (2 * D(s.pi)))});
  line(17, "Declination of Saturn : ###.##!", {Single(D(s.saturnDeclination) / deg), kDegree});
  // The sign is flipped because ringTiltFromEarth is positive when the south face is seen, so that
  // case prints as a negative inclination.
  line(3, "Ring Inclination as seen from Earth : ###.##!",
       {Single(-1 * D(s.ringTiltFromEarth) / deg), kDegree});
  line(6, "Heliocentric Longitude of Saturn : ###.##!",
       {Single(D(s.saturnHelioLongitude) / deg), kDegree});
  line(7, "Heliocentric Longitude of Earth : ###.##!",
       {Single(D(s.earthHelioLongitude) / deg), kDegree});
  line(16, "Sun-Saturn-Earth Angle : ###.##!", {Single(D(s.phaseAngle) / deg), kDegree});
  // Uses 93 million miles per AU, and the '####' field rounds to whole millions: 9.00 AU prints
  // 837.
  line(5, "Distance between Saturn and Earth : ###.## AU = #### million miles",
       {s.earthSaturnDistance, Single(D(s.earthSaturnDistance) * 93)});
  // Uses 8.28 minutes of light time per AU: 9.00 AU gives 74.52 minutes.
  line(7, "Light time from Saturn to Earth : ###.## minutes",
       {Single(D(s.earthSaturnDistance) * 8.28)});
  // Takes the tangent of half of 165.6 arcseconds, divides it by the distance, and turns the
  // arctangent back into a full diameter. At 1 AU this gives 165.6; at 10 AU about 16.56. The
  // value is kept in the record, and the next three lines use it.
  s.saturnAngularDiameter =
      Single(std::atan(std::tan(165.6 * deg / 7200) / D(s.earthSaturnDistance)) * 7200 / deg);
  line(16, "Angular Size of Saturn : ###.## arcsec", {s.saturnAngularDiameter});
  // The outer ring edge scaled by the planet's angular diameter per km of its radius gives the
  // rings' full angular width: 16.56 * 136500 / 60330 is about 37.47.
  line(2, "Major Angular Size of Saturn's Rings : ###.## arcsec",
       {Single(D(s.ringRadiusKm[4]) * D(s.saturnAngularDiameter) / D(s.saturnRadiusKm))});
  // The same width foreshortened by the sine of the tilt; fabs keeps it positive whichever face is
  // seen.
  line(2, "Minor Angular Size of Saturn's Rings : ###.## arcsec",
       {Single(std::fabs(D(s.ringRadiusKm[4]) * D(s.saturnAngularDiameter) *
                         std::sin(D(s.ringTiltFromEarth)) / D(s.saturnRadiusKm)))});
  io.PrintText("", true);
  // Only the model that places moons in space fills separation and position angle, so only then
  // are those two columns printed.
  if (SkyOf(s).PlacesMoonsInSpace()) {
    // The real sky: each moon's brightness for the instant, and where it
    // stands from Saturn's centre as an observer measures it (separation,
    // position angle from north through east).
    io.PrintText("  SATELLITE   MAGNITUDE  ORBITAL RADIUS  ORBITAL PERIOD  SEPARATION   P.A.",
                 true);
    // Moon rows 1..satelliteCount of the 1-based columns.
    for (std::size_t k = 1; k <= Ix(s.satelliteCount); ++k) {
      // '\', 10 blanks, '\' makes a 12-character name field; the '"' after the separation is
      // printed as it stands.
      line(2, "\\          \\  ##.#     ####### km     ###.## days    ####.#\"   ###.#!",
           {s.satelliteName[k], s.magnitude[k], s.orbitRadiusKm[k], s.periodDays[k],
            s.moonSeparationArcsec[k], s.moonPositionAngleDeg[k], kDegree});
    }
  } else {
    io.PrintText("     SATELLITE    MAGNITUDE    ORBITAL RADIUS    ORBITAL PERIOD ", true);
    for (std::size_t k = 1; k <= Ix(s.satelliteCount); ++k) {
      line(4, "\\          \\     ##.#        ####### km       ###.## days",
           {s.satelliteName[k], s.magnitude[k], s.orbitRadiusKm[k], s.periodDays[k]});
    }
  }
  io.PrintText("", true);
  io.PrintText(std::string(28, ' ') + "Press any key.", true);
  // Returns once a key comes; the caller then redraws the whole screen.
  io.WaitForKey();
}

}  // namespace ringeye
