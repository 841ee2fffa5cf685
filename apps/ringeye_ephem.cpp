// The sky geometry as JSON lines, for scripting and checking:
//   ringeye-ephem [--moons classic|precise] "YYYY-MM-DD HH:MM" ...   (Universal Time)
//   ringeye-ephem [--moons classic|precise] --from A --to B --step MINUTES
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "ephemeris/sky_geometry.h"
#include "shell/observation_state.h"
#include "time/calendar.h"

namespace {

using ringeye::ObservationState;

struct Instant {
  float year, month, day, hour, minute;
};

bool ParseInstant(const std::string& text, Instant& out) {
  int y, mo, d, h, mi, sec = 0, used = 0;
  const char* c = text.c_str();
  const bool withSeconds =
      std::sscanf(c, "%d-%d-%d %d:%d:%d%n", &y, &mo, &d, &h, &mi, &sec, &used) == 6;
  if (!withSeconds && std::sscanf(c, "%d-%d-%d %d:%d%n", &y, &mo, &d, &h, &mi, &used) != 5)
    return false;
  if (static_cast<std::size_t>(used) != text.size()) return false;
  if (y < -9999 || y > 99999 || mo < 1 || mo > 12 || d < 1 ||
      static_cast<float>(d) > ringeye::MonthLength(static_cast<float>(mo), static_cast<float>(y)) ||
      h < 0 || h > 23 || mi < 0 || mi > 59 || sec < 0 || sec > 59) {
    return false;
  }
  out = {static_cast<float>(y), static_cast<float>(mo), static_cast<float>(d),
         static_cast<float>(h), static_cast<float>(mi)};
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

std::string FloatText(float v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

std::string DoubleText(double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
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
  std::string out = "{";
  for (const auto& f : kTime)
    out += std::string("\"") + f.name + "\":" + FloatText(s.*f.member) + ",";
  out += "\"gregorianFlag\":" + FloatText(s.gregorianFlag) + ",";
  out += "\"julianDate\":" + DoubleText(s.julianDate);
  for (const auto& f : kSky) out += std::string(",\"") + f.name + "\":" + FloatText(s.*f.member);
  out += ",\"satelliteAngle\":[";
  for (std::size_t k = 1; k <= 8; ++k) out += (k > 1 ? "," : "") + FloatText(s.satelliteAngle[k]);
  out += "]";
  // Each moon on the sky in Saturn radii, and whether it is nearer than Saturn.
  std::string east, north, front;
  for (int k = 1; k <= 8; ++k) {
    const char* comma = k > 1 ? "," : "";
    const double R = static_cast<double>(s.saturnRadiusKm);
    double e = 0, n = 0;
    if (s.moonModel == ringeye::MoonModel::kPrecise) {
      e = s.moonEastKm[ringeye::Ix(k)] / R;
      n = s.moonNorthKm[ringeye::Ix(k)] / R;
    } else {
      const ringeye::OffsetKm o = ringeye::MoonOffsetKm(s, 1, k);  // right and down on the screen
      e = o.u / R;
      n = o.w / R;
    }
    east += comma + DoubleText(e);
    north += comma + DoubleText(n);
    front += std::string(comma) + (ringeye::MoonInFront(s, k) ? "true" : "false");
  }
  out += ",\"moons\":\"" + std::string(ringeye::MoonModelName(s.moonModel)) + "\"";
  out += ",\"moonEastRadii\":[" + east + "],\"moonNorthRadii\":[" + north + "]";
  out += ",\"moonInFront\":[" + front + "]";
  if (s.moonModel == ringeye::MoonModel::kPrecise) {
    out += ",\"terrestrialJd\":" + DoubleText(s.terrestrialJd) +
           ",\"lightTimeDays\":" + DoubleText(s.lightTimeDays) +
           ",\"saturnPolePositionAngle\":" + DoubleText(s.saturnPolePositionAngle);
  }
  out += "}";
  std::cout << out << '\n';
}

constexpr const char* kUsage =
    "usage: ringeye-ephem [--moons classic|precise] \"YYYY-MM-DD HH:MM\"...\n"
    "       ringeye-ephem [--moons classic|precise] --from A --to B --step MINUTES\n";

int Fail(const std::string& message) { return CommandLineProblem("ringeye-ephem", message); }

int Help() {
  std::cout << kUsage
            << "Saturn's geometry and its moons' places as JSON lines, one object an instant,\n"
               "for instants in Universal Time.\n"
               "\n"
               "  --moons classic|precise  the model of the moons (default classic)\n"
               "  --from A --to B          every instant from A to B...\n"
               "  --step MINUTES           ...this many minutes apart (more than 0)\n"
               "  --help, --version\n"
               "\n"
               "Example: ringeye-ephem --moons precise \"2027-03-01 21:00\"\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& arg : args) {
    if (arg == "--help") return Help();
    if (arg == "--version") {
      std::cout << "ringeye-ephem " << RINGEYE_VERSION << '\n';
      return 0;
    }
  }
  ringeye::MoonModel model = ringeye::MoonModel::kClassic;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--moons") continue;
    if (i + 1 >= args.size()) return Fail("--moons needs a value");
    if (!ringeye::ParseMoonModel(args[i + 1], model)) {
      return Fail("--moons: not classic or precise: " + args[i + 1]);
    }
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i + 2));
    --i;
  }
  if (args.empty()) return Fail("no instant given");
  for (const auto& arg : args) {
    if (arg.rfind("--", 0) == 0 && arg != "--from" && arg != "--to" && arg != "--step") {
      return Fail("unknown option " + arg);
    }
  }
  ObservationState s;
  ringeye::InitialiseState(s);
  s.moonModel = model;

  if (args[0] == "--from") {
    if (args.size() != 6 || args[2] != "--to" || args[4] != "--step") {
      return Fail("--from needs A --to B --step MINUTES and nothing else");
    }
    Instant from{}, to{};
    if (!ParseInstant(args[1], from))
      return Fail("not an instant \"YYYY-MM-DD HH:MM\": " + args[1]);
    if (!ParseInstant(args[3], to)) return Fail("not an instant \"YYYY-MM-DD HH:MM\": " + args[3]);
    char* end = nullptr;
    const double step = std::strtod(args[5].c_str(), &end);
    if (end == args[5].c_str() || *end != '\0' || !(step > 0) || !std::isfinite(step)) {
      return Fail("--step: not a positive number of minutes: " + args[5]);
    }
    ObservationState last = s;
    SetUniversalTime(last, to);
    ringeye::ComputeSkyGeometry(last);
    // Each instant is the start plus i steps, worked from i (a step too small
    // to move the minute still ends): whole four-year blocks of 1461 days
    // into the year, whole days into the day, the rest into the minute.
    for (double i = 0;; ++i) {
      const double offset = i * step;  // minutes from the start
      const double days = std::floor(offset / 1440);
      const double blocks = std::floor(days / 1461);
      Instant at = from;
      at.year = static_cast<float>(static_cast<double>(from.year) + 4 * blocks);
      at.day = static_cast<float>(static_cast<double>(from.day) + (days - 1461 * blocks));
      at.minute = static_cast<float>(static_cast<double>(from.minute) + (offset - 1440 * days));
      SetUniversalTime(s, at);
      ringeye::ComputeSkyGeometry(s);
      if (s.julianDate > last.julianDate + 1e-9) break;
      PrintLine(s);
    }
    return 0;
  }
  for (const auto& arg : args) {
    Instant t{};
    if (!ParseInstant(arg, t)) return Fail("not an instant \"YYYY-MM-DD HH:MM\": " + arg);
  }
  for (const auto& arg : args) {
    Instant t{};
    ParseInstant(arg, t);
    SetUniversalTime(s, t);
    ringeye::ComputeSkyGeometry(s);
    PrintLine(s);
  }
  return 0;
}
