// The sky geometry as JSON lines, for scripting and checking:
//   ringeye-ephem [--moons classic|precise] "YYYY-MM-DD HH:MM[:SS]" ...   (Universal Time)
//   ringeye-ephem [--moons classic|precise] --from A --to B --step MINUTES
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "ephemeris/sky_geometry.h"
#include "platform/json_writer.h"
#include "shell/observation_state.h"
#include "time/calendar.h"
#include "time/civil_time.h"

namespace {

using ringeye::ObservationState;

struct Instant {
  float year, month, day, hour, minute;  // the minute carries the seconds as a fraction
};

// An instant in Universal Time, "YYYY-MM-DD HH:MM[:SS]". The classic model
// keeps its own calendar (the one NormaliseCalendar carries the fields in);
// the precise model is the real sky, whose dates are civil.
bool ParseInstant(const std::string& text, const ringeye::SkySource& sky, Instant& out) {
  const ringeye::DateRules rules{
      -9999, 99999, false,
      sky.CivilCalendar() ? ringeye::Calendar::kCivil : ringeye::Calendar::kClassic};
  ringeye::CivilTime t;
  ringeye::DateForm form;
  if (!ringeye::ReadCivilTime(text, rules, t, form)) return false;
  const float minute =
      t.second == 0 ? static_cast<float>(t.minute) : ringeye::Single(t.minute + t.second / 60.0);
  out = {static_cast<float>(t.year), static_cast<float>(t.month), static_cast<float>(t.day),
         static_cast<float>(t.hour), minute};
  return true;
}

void SetUniversalTime(ObservationState& s, const Instant& t) {
  s.utOffsetHours = 0;
  s.localYear = t.year;
  s.localMonth = t.month;
  s.localDay = t.day;
  s.localHour = t.hour;
  s.minute = t.minute;
  s.second = 0;
  ringeye::NormaliseCalendar(s);
}

// Each moon on the sky in Saturn radii, and whether it is nearer than Saturn.
void WriteMoonsOnSky(const ObservationState& s, ringeye::JsonWriter& json) {
  std::array<double, 9> east{}, north{};
  for (int k = 1; k <= 8; ++k) {
    const double R = static_cast<double>(s.saturnRadiusKm);
    const auto i = ringeye::Ix(k);
    const ringeye::SkyOffsetKm o = ringeye::MoonSkyOffsetKm(s, k);
    east[i] = o.east / R;
    north[i] = o.north / R;
  }
  json.Key("moons").String(ringeye::SkyOf(s).Name());
  json.Key("moonEastRadii").OpenArray();
  for (std::size_t k = 1; k <= 8; ++k) json.Number(east[k]);
  json.CloseArray().Key("moonNorthRadii").OpenArray();
  for (std::size_t k = 1; k <= 8; ++k) json.Number(north[k]);
  json.CloseArray().Key("moonInFront").OpenArray();
  for (int k = 1; k <= 8; ++k) json.Bool(ringeye::MoonInFront(s, k));
  json.CloseArray();
}

// What the eyepiece shows, for a model that places the moons in space: each
// moon's brightness for the instant, its separation from Saturn's centre and
// its position angle (from north through east), and whether Saturn's shadow
// covers it (0 no, 1 partly, 2 wholly).
void WriteEyepiece(const ObservationState& s, ringeye::JsonWriter& json) {
  json.Key("terrestrialJd").Number(s.terrestrialJd);
  json.Key("lightTimeDays").Number(s.lightTimeDays);
  json.Key("saturnPolePositionAngle").Number(s.saturnPolePositionAngle);
  json.Key("saturnRadiusArcsec").Number(s.saturnRadiusArcsec);
  json.Key("moonMagnitude").OpenArray();
  for (std::size_t k = 1; k <= 8; ++k) json.Number(s.magnitude[k]);
  json.CloseArray().Key("moonSeparationArcsec").OpenArray();
  for (std::size_t k = 1; k <= 8; ++k) json.Number(s.moonSeparationArcsec[k]);
  json.CloseArray().Key("moonPositionAngle").OpenArray();
  for (std::size_t k = 1; k <= 8; ++k) json.Number(s.moonPositionAngleDeg[k]);
  json.CloseArray().Key("moonInSaturnShadow").OpenArray();
  for (std::size_t k = 1; k <= 8; ++k) json.Number(s.moonInShadow[k]);
  json.CloseArray();
}

void PrintLine(const ObservationState& s) {
  struct Field {
    const char* name;
    float ObservationState::*member;
  };
  static const Field kTime[] = {{"utYear", &ObservationState::utYear},
                                {"utMonth", &ObservationState::utMonth},
                                {"utDay", &ObservationState::utDay},
                                {"utHour", &ObservationState::utHour},
                                {"minute", &ObservationState::minute}};
  static const Field kSky[] = {
      {"daysSinceEpoch", &ObservationState::daysSinceEpoch},
      {"earthMeanAnomaly", &ObservationState::earthMeanAnomaly},
      {"saturnMeanAnomaly", &ObservationState::saturnMeanAnomaly},
      {"earthTrueAnomaly", &ObservationState::earthTrueAnomaly},
      {"saturnTrueAnomaly", &ObservationState::saturnTrueAnomaly},
      {"earthHelioLongitude", &ObservationState::earthHelioLongitude},
      {"saturnHelioLongitude", &ObservationState::saturnHelioLongitude},
      {"earthSunDistance", &ObservationState::earthSunDistance},
      {"saturnSunDistance", &ObservationState::saturnSunDistance},
      {"earthSaturnDistance", &ObservationState::earthSaturnDistance},
      {"phaseAngle", &ObservationState::phaseAngle},
      {"retardedDays", &ObservationState::retardedDays},
      {"satelliteAngleCorrection", &ObservationState::satelliteAngleCorrection},
      {"saturnHelioLatitude", &ObservationState::saturnHelioLatitude},
      {"saturnReducedLongitude", &ObservationState::saturnReducedLongitude},
      {"saturnReducedRadius", &ObservationState::saturnReducedRadius},
      {"saturnGeoLongitude", &ObservationState::saturnGeoLongitude},
      {"saturnGeoLatitude", &ObservationState::saturnGeoLatitude},
      {"saturnRightAscension", &ObservationState::saturnRightAscension},
      {"saturnDeclination", &ObservationState::saturnDeclination},
      {"saturnCoDeclination", &ObservationState::saturnCoDeclination},
      {"ringPoleCoDeclination", &ObservationState::ringPoleCoDeclination},
      {"ringPoleRightAscension", &ObservationState::ringPoleRightAscension},
      {"ringTiltFromEarth", &ObservationState::ringTiltFromEarth},
      {"iapetusPoleCoDeclination", &ObservationState::iapetusPoleCoDeclination},
      {"iapetusPoleRightAscension", &ObservationState::iapetusPoleRightAscension},
      {"iapetusOrbitTilt", &ObservationState::iapetusOrbitTilt},
      {"iapetusOrbitRotation", &ObservationState::iapetusOrbitRotation},
  };
  ringeye::JsonWriter json;
  json.OpenObject();
  for (const auto& f : kTime) json.Key(f.name).Number(s.*f.member);
  json.Key("gregorianFlag").Number(s.gregorianFlag);
  json.Key("julianDate").Number(s.julianDate);
  for (const auto& f : kSky) json.Key(f.name).Number(s.*f.member);
  json.Key("satelliteAngle").OpenArray();
  for (std::size_t k = 1; k <= 8; ++k) json.Number(s.satelliteAngle[k]);
  json.CloseArray();
  WriteMoonsOnSky(s, json);
  if (ringeye::SkyOf(s).PlacesMoonsInSpace()) WriteEyepiece(s, json);
  json.CloseObject();
  std::cout << json.Text() << '\n';
}

const ringeye::ProgramSpec kProgram{
    "ringeye-ephem",
    "usage: ringeye-ephem [--moons classic|precise] \"YYYY-MM-DD HH:MM[:SS]\"...\n"
    "       ringeye-ephem [--moons classic|precise] --from A --to B --step MINUTES\n"
    "Saturn's geometry and its moons' places as JSON lines, one object an instant,\n"
    "for instants in Universal Time.\n"
    "\n"
    "  --moons classic|precise  the model of the moons (default classic)\n"
    "                           (precise: years 1600 to 2500 only)\n"
    "  --from A --to B          every instant from A to B...\n"
    "  --step MINUTES           ...this many minutes apart (more than 0)\n"
    "  --help, --version\n"
    "Dates are in the model's calendar: the classic model's has every fourth year a\n"
    "leap year; the precise model's is the civil one (no 1900-02-29).\n"
    "\n"
    "Example: ringeye-ephem --moons precise \"2027-03-01 21:00\"\n",
    {{"--from", true}, {"--to", true}, {"--step", true}},
    &ringeye::ClassicSky(),
    false,
    {}};

int Fail(const std::string& message) { return ringeye::CommandLineProblem(kProgram.name, message); }

// The least step of a range: the spacing of single-precision minutes from
// 1024 to 2048, where the minute field of a day's last instants lies.
constexpr double kLeastStepMinutes = 1.0 / 8192;
// The most lines a range prints.
constexpr long long kMostLines = 10'000'000;

constexpr const char* kOutsideModel = "the precise model holds for the years 1600 to 2500 only: ";

// Whether the model's theories hold at the instant (the precise model's
// series are for years 1600 to 2500; the classic model goes anywhere).
bool ModelHolds(const ringeye::SkySource& sky, const Instant& t) { return sky.Holds(t.year); }

constexpr const char* kNotAnInstant = "not an instant \"YYYY-MM-DD HH:MM[:SS]\": ";

}  // namespace

namespace {

int Run(int argc, char** argv) {
  ringeye::CommandLine line;
  const ringeye::ReadOutcome read =
      ringeye::ReadCommandLine(kProgram, {argv + 1, argv + argc}, line);
  if (!read.proceed) return read.status;
  const bool range = line.Has("--from") || line.Has("--to") || line.Has("--step");
  if (!range && line.words.empty()) return Fail("no instant given");
  ObservationState s;
  ringeye::InitialiseState(s);
  s.sky = line.sky;
  // The tool prints every digit, so its moons come straight from the series,
  // not from the fits the other programs step through.
  s.moonSpans.enabled = false;

  if (range) {
    if (!line.Has("--from") || !line.Has("--to") || !line.Has("--step") || !line.words.empty()) {
      return Fail("--from needs A --to B --step MINUTES and nothing else");
    }
    Instant from{}, to{};
    const std::string& fromText = line.Value("--from");
    const std::string& toText = line.Value("--to");
    const std::string& stepText = line.Value("--step");
    if (!ParseInstant(fromText, *line.sky, from)) return Fail(kNotAnInstant + fromText);
    if (!ParseInstant(toText, *line.sky, to)) return Fail(kNotAnInstant + toText);
    if (!ModelHolds(*line.sky, from)) return Fail(kOutsideModel + fromText);
    if (!ModelHolds(*line.sky, to)) return Fail(kOutsideModel + toText);
    double step = 0;
    const char* stepEnd = stepText.data() + stepText.size();
    const auto [end, error] = std::from_chars(stepText.data(), stepEnd, step);
    if (error != std::errc() || end != stepEnd || !(step > 0) || !std::isfinite(step)) {
      return Fail("--step: not a positive number of minutes: " + stepText);
    }
    // The minute field is single precision: below this step, instants late
    // in a day would repeat instead of moving on.
    if (step < kLeastStepMinutes) {
      return Fail("--step: less than " + std::to_string(kLeastStepMinutes) +
                  " minutes, the least step that moves the instant: " + stepText);
    }
    ObservationState first = s, last = s;
    SetUniversalTime(first, from);
    ringeye::ComputeSkyGeometry(first);
    SetUniversalTime(last, to);
    ringeye::ComputeSkyGeometry(last);
    const double lines = std::floor((last.julianDate - first.julianDate) * 1440 / step) + 1;
    if (lines > kMostLines) {
      return Fail("--step: " + stepText + " minutes from A to B makes more than " +
                  std::to_string(kMostLines) + " lines");
    }
    // Each instant is the start plus i steps, worked from i (a step too small
    // to move the minute still ends): whole four-year blocks of 1461 days
    // into the year, whole days into the day, the rest into the minute.
    // A step so large that the next instant lies far beyond B, or past any
    // number, ends the run at once.
    const double spanMinutes = (last.julianDate - first.julianDate) * 1440;
    for (double i = 0;; ++i) {
      const double offset = i * step;  // minutes from the start
      if (!(offset <= spanMinutes + 1440)) break;
      const double days = std::floor(offset / 1440);
      const double blocks = std::floor(days / 1461);
      Instant at = from;
      at.year = static_cast<float>(static_cast<double>(from.year) + 4 * blocks);
      at.day = static_cast<float>(static_cast<double>(from.day) + (days - 1461 * blocks));
      at.minute = static_cast<float>(static_cast<double>(from.minute) + (offset - 1440 * days));
      SetUniversalTime(s, at);
      ringeye::ComputeSkyGeometry(s);
      if (!(s.julianDate <= last.julianDate + 1e-9)) break;
      PrintLine(s);
    }
    return 0;
  }
  for (const auto& arg : line.words) {
    Instant t{};
    if (!ParseInstant(arg, *line.sky, t)) return Fail(kNotAnInstant + arg);
    if (!ModelHolds(*line.sky, t)) return Fail(kOutsideModel + arg);
  }
  for (const auto& arg : line.words) {
    Instant t{};
    ParseInstant(arg, *line.sky, t);
    SetUniversalTime(s, t);
    ringeye::ComputeSkyGeometry(s);
    PrintLine(s);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return ringeye::FinishOutput(kProgram.name, Run(argc, argv)); }
