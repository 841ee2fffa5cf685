// The events worth staying up for, one line each in time order:
//   ringeye-events --from DATE --to DATE [--moons precise|classic] [--json]
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "almanac/civil_time.h"
#include "almanac/events.h"
#include "command_line.h"
#include "shell/observation_state.h"

namespace {

using ringeye::Event;

constexpr const char* kProgram = "ringeye-events";
constexpr double kLongestSpanDays = 20 * 366.0;

constexpr const char* kUsage =
    "usage: ringeye-events --from DATE --to DATE [--moons precise|classic] [--json]\n";

int Help() {
  std::cout << kUsage
            << "The events of Saturn's moons and rings from one date to another, one line\n"
               "each in time order, times in Universal Time (UT):\n"
               "  transit, occultation    the moon's centre inside the globe's outline, in front\n"
               "                          of it or behind it\n"
               "  shadow transit, eclipse its shadow on the globe, or the moon in Saturn's shadow\n"
               "  greatest eastern and western elongation of Titan and of Iapetus\n"
               "  the Earth and the Sun crossing the ring plane\n"
               "An event that lasts is listed at its middle, with its start and end.\n"
               "\n"
               "  --from DATE, --to DATE   \"YYYY-MM-DD\" or \"YYYY-MM-DD HH:MM\" (UT), years\n"
               "                           1600 to 2500, at most 20 years apart; a --to without\n"
               "                           a time takes in that whole day\n"
               "  --moons precise|classic  the model of the moons (default precise)\n"
               "  --json                   one JSON object instead of lines\n"
               "  --help, --version\n"
               "\n"
               "Example: ringeye-events --from 2025-09-01 --to 2025-09-30\n";
  return 0;
}

int Fail(const std::string& problem) { return CommandLineProblem(kProgram, problem); }

std::string ModelText(ringeye::MoonModel model) {
  return model == ringeye::MoonModel::kPrecise ? "precise model (TASS 1.7 moons, VSOP87 planets)"
                                               : "classic model (mean circular orbits)";
}

std::string Moon(const ringeye::ObservationState& s, const Event& e) {
  return e.moon == 0 ? "-" : s.satelliteName[static_cast<std::size_t>(e.moon)];
}

std::string Kind(const Event& e) {
  std::string text = ringeye::KindText(e.kind);
  if (e.kind == ringeye::EventKind::kEarthCrossesRings ||
      e.kind == ringeye::EventKind::kSunCrossesRings) {
    text += e.northward ? " northward" : " southward";
  }
  return text;
}

void PrintLines(const std::vector<Event>& events, const ringeye::ObservationState& s,
                ringeye::MoonModel model, double from, double to) {
  std::cout << "# Ringeye events from " << ringeye::MinuteText(from) << " to "
            << ringeye::MinuteText(to) << " UT, " << ModelText(model) << "\n";
  std::cout << "# time (UT)         moon       event                                 start (UT)"
               "        end (UT)\n";
  for (const Event& e : events) {
    char line[200];
    std::snprintf(line, sizeof line, "%-16s   %-9s  %-36s", ringeye::MinuteText(e.time).c_str(),
                  Moon(s, e).c_str(), Kind(e).c_str());
    std::string text = line;
    if (ringeye::Lasts(e.kind)) {
      text += "  " + ringeye::MinuteText(e.start) + "  " + ringeye::MinuteText(e.end);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::cout << text << '\n';
  }
  if (events.empty()) std::cout << "# no events\n";
}

void PrintJson(const std::vector<Event>& events, const ringeye::ObservationState& s,
               ringeye::MoonModel model, double from, double to) {
  std::cout << "{\"model\":\"" << ringeye::MoonModelName(model) << "\",\"from\":\""
            << ringeye::SecondText(from) << "\",\"to\":\"" << ringeye::SecondText(to)
            << "\",\"events\":[";
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& e = events[i];
    std::cout << (i ? ",\n" : "\n") << "{\"time\":\"" << ringeye::SecondText(e.time) << "\",";
    if (e.moon == 0) {
      std::cout << "\"moon\":null,";
    } else {
      std::cout << "\"moon\":\"" << Moon(s, e) << "\",";
    }
    std::cout << "\"kind\":\"" << ringeye::KindCode(e.kind) << "\"";
    if (ringeye::Lasts(e.kind)) {
      std::cout << ",\"start\":\"" << ringeye::SecondText(e.start) << "\",\"end\":\""
                << ringeye::SecondText(e.end) << "\"";
    }
    if (e.moon == 0) std::cout << ",\"northward\":" << (e.northward ? "true" : "false");
    std::cout << "}";
  }
  std::cout << "\n]}\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine line;
  const std::string problem =
      ReadCommandLine(args, {"--from", "--to", "--moons"}, {"--json", "--help", "--version"}, line);
  if (!problem.empty()) return Fail(problem);
  if (line.flags.count("--help")) return Help();
  if (line.flags.count("--version")) {
    std::cout << kProgram << " " << RINGEYE_VERSION << '\n';
    return 0;
  }
  if (!line.words.empty()) return Fail("unexpected argument " + line.words.front());
  if (!line.values.count("--from")) return Fail("--from DATE is needed");
  if (!line.values.count("--to")) return Fail("--to DATE is needed");
  ringeye::MoonModel model = ringeye::MoonModel::kPrecise;
  if (line.values.count("--moons") && !ringeye::ParseMoonModel(line.values["--moons"], model)) {
    return Fail("--moons: not precise or classic: " + line.values["--moons"]);
  }
  ringeye::CivilTime fromTime, toTime;
  bool fromDateOnly = false, toDateOnly = false;
  const std::string& fromText = line.values["--from"];
  const std::string& toText = line.values["--to"];
  if (!ringeye::ParseCivilTime(fromText, fromTime, fromDateOnly)) {
    return Fail("--from: not a date \"YYYY-MM-DD[ HH:MM]\" from 1600 to 2500: " + fromText);
  }
  if (!ringeye::ParseCivilTime(toText, toTime, toDateOnly)) {
    return Fail("--to: not a date \"YYYY-MM-DD[ HH:MM]\" from 1600 to 2500: " + toText);
  }
  const double from = ringeye::JulianDayOf(fromTime);
  const double to = ringeye::JulianDayOf(toTime) + (toDateOnly ? 1 : 0);
  if (!(to > from)) return Fail("--to must come after --from");
  if (to - from > kLongestSpanDays) return Fail("--from and --to are more than 20 years apart");

  ringeye::ObservationState names;
  ringeye::InitialiseState(names);
  const std::vector<Event> events = ringeye::FindEvents(model, from, to);
  if (line.flags.count("--json")) {
    PrintJson(events, names, model, from, to);
  } else {
    PrintLines(events, names, model, from, to);
  }
  return 0;
}
