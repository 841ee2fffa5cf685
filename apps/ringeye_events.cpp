// The events worth staying up for, one line each in time order:
//   ringeye-events --from DATE|today [--to DATE | --days N] [--moon NAME]...
//                  [--kind KIND]... [--tz ZONE] [--site LAT,LON[,HEIGHT] [--visible]
//                  [--min-altitude DEG] [--twilight civil|nautical|astronomical]]
//                  [--moons precise|classic] [--json]
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "almanac/aperture.h"
#include "almanac/events.h"
#include "almanac/local_zone.h"
#include "almanac/site.h"
#include "almanac/tonight.h"
#include "almanac_options.h"
#include "command_line.h"
#include "platform/json_writer.h"
#include "shell/moon_table.h"
#include "shell/observation_state.h"
#include "time/civil_time.h"
#include "time/offset_text.h"

namespace {

using ringeye::Event;

constexpr int kLongestSpanYears = 20;
// The dates taken: the almanac's years, of the civil calendar; a date alone
// is midnight.
constexpr ringeye::DateRules kDates{1600, 2500, true, ringeye::Calendar::kCivil};

const ringeye::ProgramSpec kProgram{
    "ringeye-events",
    "usage: ringeye-events --from DATE|today [--to DATE | --days N] [--moon NAME]...\n"
    "                      [--kind KIND]... [--tz ZONE] [--site LAT,LON[,HEIGHT] [--visible]\n"
    "                      [--min-altitude DEG] [--twilight civil|nautical|astronomical]]\n"
    "                      [--aperture MM]\n"
    "                      [--moons precise|classic] [--wide | --json | --ics]\n"
    "The events of Saturn's moons and rings from one date to another, one line\n"
    "each in time order, times in Universal Time (UT):\n"
    "  transit, occultation    the moon's centre inside the globe's outline, in front\n"
    "                          of it or behind it\n"
    "  shadow transit, eclipse its shadow on the globe, or the moon in Saturn's shadow\n"
    "  greatest eastern and western elongation of Titan and of Iapetus\n"
    "  the Earth and the Sun crossing the ring plane\n"
    "An event that lasts is listed at its middle, with its start and end (the\n"
    "moon's centre) and its four contacts: the moon's disc, or its shadow's umbra,\n"
    "first touching, wholly inside, beginning to leave and wholly outside.\n"
    "\n"
    "  --from DATE, --to DATE   \"YYYY-MM-DD[ HH:MM[:SS]]\" (UT), years 1600 to 2500\n"
    "                           of the Gregorian calendar, at most 20 years apart;\n"
    "                           a --to without a time takes in that whole day;\n"
    "                           --from today: today's date (in the zone of --tz);\n"
    "                           with --site, --from today or tonight is the site's\n"
    "                           coming night, mean noon to noon (--to today or\n"
    "                           tonight: to its end);\n"
    "                           without --to, the one day from --from\n"
    "  --days N                 N whole days from --from, 1 to 7305, instead of --to\n"
    "  --moon NAME              only this moon's events (Mimas ... Iapetus); may be\n"
    "                           given again for more moons\n"
    "  --kind KIND              only this kind: transit, occultation, shadow-transit,\n"
    "                           eclipse, elongation (east or west), east-elongation,\n"
    "                           west-elongation, ring-crossing (the Earth's or the\n"
    "                           Sun's), earth-crosses-rings, sun-crosses-rings; may\n"
    "                           be given again for more kinds; mutual (one moon\n"
    "                           occulting or eclipsing another, precise model only,\n"
    "                           listed only when asked for), mutual-occultation,\n"
    "                           mutual-eclipse\n"
    "  --moons precise|classic  the model of the moons (default precise)\n"
    "  --tz ZONE                local time: the dates typed and the times printed are\n"
    "                           in ZONE, hours from UT, -12 to 14, whole or in quarters\n"
    "                           (5.5, 5:30, -3:30), or a zone's name (Asia/Kolkata),\n"
    "                           its summer time included (a time a change skips moves\n"
    "                           on by the gap; one it repeats is its first instant);\n"
    "                           --json adds local times\n"
    "  --site LAT,LON[,HEIGHT]  the observer's place (degrees, north and east\n"
    "                           positive; metres): each event gains Saturn's altitude\n"
    "                           and direction and the Sun's altitude, and each night\n"
    "                           when Saturn rises, transits and sets and when it is dark\n"
    "  --visible                with --site: only events with Saturn at least\n"
    "                           --min-altitude DEG up (default 10) while the Sun is\n"
    "                           --twilight civil|nautical|astronomical down (6, 12\n"
    "                           (the default) or 18 degrees) during any part of the\n"
    "                           event\n"
    "  --aperture MM            only what a telescope of MM millimetres shows: a moon\n"
    "                           1.5 magnitudes brighter than 2.7 + 5 log10(MM), a\n"
    "                           shadow at least a third of 116/MM arcseconds across\n"
    "  --wide                   longer lines: each event's start and end, its four\n"
    "                           contacts and the Sun's altitude\n"
    "  --json                   one JSON object instead of lines\n"
    "  --ics                    an iCalendar file instead of lines (RFC 5545), to import\n"
    "                           into a calendar\n"
    "  --help, --version\n"
    "\n"
    "Example: ringeye-events --from 2025-09-01 --to 2025-09-30\n",
    {{"--from", true},
     {"--to", true},
     {"--days", true},
     {"--moon", true, true},
     {"--kind", true, true},
     {"--json", false},
     {"--tz", true},
     {"--aperture", true},
     {"--ics", false},
     {"--wide", false},
     {"--site", true},
     {"--visible", false},
     {"--min-altitude", true},
     {"--twilight", true}},
    &ringeye::PreciseSky(),
    false,
    {}};

// The apertures --aperture takes, mm.
constexpr double kLeastAperture = 20, kMostAperture = 2000;

int Fail(const std::string& problem) { return ringeye::CommandLineProblem(kProgram.name, problem); }

std::string ModelText(const ringeye::SkySource& sky) { return std::string(sky.Summary()); }

std::string Moon(const Event& e) { return e.moon == 0 ? "-" : ringeye::MoonOf(e.moon).name; }

std::string Kind(const Event& e) {
  std::string text = ringeye::EventText(e);
  if (e.kind == ringeye::EventKind::kEarthCrossesRings ||
      e.kind == ringeye::EventKind::kSunCrossesRings) {
    text += e.northward ? " northward" : " southward";
  }
  return text;
}

// Times as printed: UT, or local time in the zone given with --tz.
struct Times {
  const ringeye::LocalZone* zone = nullptr;  // none: UT

  double Local(double jd) const { return zone ? jd + zone->MinutesAt(jd) / 1440.0 : jd; }
  std::string Minute(double jd) const { return ringeye::MinuteText(Local(jd)); }
  // "2025-09-01T05:30:00+05:30", the local time with its offset.
  std::string Second(double jd) const {
    const int minutes = zone->MinutesAt(jd);
    std::string text = ringeye::SecondText(jd + minutes / 1440.0);
    char offset[24];
    std::snprintf(offset, sizeof offset, "%c%02d:%02d", minutes < 0 ? '-' : '+',
                  std::abs(minutes) / 60, std::abs(minutes) % 60);
    text.pop_back();  // the Z of UT
    return text + offset;
  }
  std::string Column() const { return zone ? "local" : "UT"; }
  // The zone and each offset it keeps from `from` to `to`: "Europe/Berlin
  // (UT+1)", or "America/St_Johns (UT-3:30; UT-2:30 from 2027-03-14 03:00)"
  // when the span crosses a change or two (its local time after the
  // change), or "Europe/Berlin (UT+1 and UT+2 by its rules)" for more.
  std::string Named(double from, double to) const {
    if (!zone) return "UT";
    if (zone->fixed()) return zone->name();
    std::string text = zone->name() + " (" + ringeye::UtOffsetText(zone->MinutesAt(from));
    constexpr double kLook = 1, kMinute = 1.0 / 1440;  // days: a zone changes once a day at most
    constexpr int kMostNamed = 2;                      // changes named one by one
    int offset = zone->MinutesAt(from), changes = 0;
    std::set<int> offsets = {offset};
    std::string named;
    for (double a = from; a < to; a += kLook) {
      const double b = std::min(a + kLook, to);
      if (zone->MinutesAt(b) == offset) continue;
      double lo = a, hi = b;  // the change, to the minute
      while (hi - lo > kMinute / 60) {
        const double mid = (lo + hi) / 2;
        (zone->MinutesAt(mid) == offset ? lo : hi) = mid;
      }
      offset = zone->MinutesAt(b);
      offsets.insert(offset);
      if (++changes <= kMostNamed)
        named += "; " + ringeye::UtOffsetText(offset) + " from " + Minute(hi);
    }
    if (changes <= kMostNamed) return text + named + ")";
    // A longer span: the offsets it keeps, each once.
    text = zone->name() + " (";
    for (const int o : offsets)
      text += (o == *offsets.begin() ? "" : " and ") + ringeye::UtOffsetText(o);
    return text + " by its rules)";
  }
};

// The observer's site, when given: each event's Saturn and Sun, and the
// nights of the span.
struct SiteView {
  std::optional<ringeye::SiteSky> sky;
  ringeye::Twilight twilight = ringeye::Twilight::kNautical;
  std::string text;  // "52.5 N 13.4 E"
  std::vector<ringeye::Night> nights;
  std::vector<std::string> nightDates;          // "2025-09-12", the date each night begins
  std::vector<ringeye::SiteSky::Part> visible;  // with --visible: each event's visible part
};

// With --visible, what of an event can be seen when not all of it can:
// "visible from 17:18", "visible until 23:40", "visible 17:18 to 23:40";
// "" when all of it can (within half a minute).
std::string VisiblePartText(const Event& e, const ringeye::SiteSky::Part& part,
                            const Times& times) {
  constexpr double kSlack = 30.0 / 86400;  // days
  const ringeye::Span span = ringeye::SpanOf(e);
  const bool late = part.from > span.from + kSlack, early = part.to < span.to - kSlack;
  const std::string from = times.Minute(part.from).substr(11),
                    to = times.Minute(part.to).substr(11);
  if (late && early) return "visible " + from + " to " + to;
  if (late) return "visible from " + from;
  if (early) return "visible until " + to;
  return "";
}

// "NE", "SSW": an azimuth as one of sixteen points.
std::string Point(double azimuth) {
  static const char* const kPoints[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                        "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  return kPoints[static_cast<int>(std::floor(azimuth / 22.5 + 0.5)) % 16];
}

// "# night of 2026-12-15: Saturn rises 12:55, transits 19:02 at 38 deg,
// sets 01:09; dark 17:18 to 06:46", with the degrees and the dark hours'
// "to" as given.
std::string NightLine(const ringeye::Night& n, const std::string& date, const Times& times,
                      const char* degrees, const char* to) {
  auto at = [&](double jd) {
    return std::isnan(jd) ? std::string("none") : times.Minute(jd).substr(11);
  };
  char altitude[32];
  std::snprintf(altitude, sizeof altitude, " at %.0f%s", n.transitAltitude, degrees);
  return "# night of " + date + ": Saturn rises " + at(n.saturnRises) + ", transits " +
         at(n.saturnTransits) + (std::isnan(n.saturnTransits) ? "" : std::string(altitude)) +
         ", sets " + at(n.saturnSets) + "; " +
         (n.darkTo - n.darkFrom >= 1 ? std::string("dark all night")
                                     : "dark " + at(n.darkFrom) + to + at(n.darkTo));
}

// The list within 100 columns: the span and the zone, the site and its
// nights, then a line an event: its time, moon, what happens, its first and
// last contacts and, with a site, Saturn's altitude and direction and the
// part that can be seen when not all of it can.
void PrintCompact(const std::vector<Event>& events, const ringeye::SkySource& sky, double from,
                  double to, const Times& times, SiteView& site) {
  std::cout << "# Ringeye events, " << ModelText(sky) << "\n# from " << times.Minute(from) << " to "
            << times.Minute(to) << "\n# times in " << times.Named(from, to) << "\n";
  auto at = [&](double jd) {
    return std::isnan(jd) ? std::string("none") : times.Minute(jd).substr(11);
  };
  if (site.sky) {
    std::cout << "# at " << site.text << "; dark: the Sun " << static_cast<int>(site.twilight)
              << " degrees down (" << ringeye::TwilightName(site.twilight) << " twilight)\n";
    for (std::size_t i = 0; i < site.nights.size(); ++i) {
      std::cout << NightLine(site.nights[i], site.nightDates[i], times, "\u00b0", "-") << "\n";
    }
  }
  char columns[160];
  std::snprintf(columns, sizeof columns, "%-16s  %-9s  %-33s  %-11s%s",
                ("# time (" + times.Column() + ")").c_str(), "moon", "event", "I-IV",
                site.sky ? "  alt dir  seen" : "");
  std::string header = columns;
  while (!header.empty() && header.back() == ' ') header.pop_back();
  std::cout << header << '\n';
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& e = events[i];
    char line[200];
    const ringeye::Span span = ringeye::SpanOf(e);
    const std::string contacts =
        ringeye::Lasts(e.kind) ? at(span.from) + "-" + at(span.to) : std::string();
    std::snprintf(line, sizeof line, "%-16s  %-9s  %-33s  %-11s", times.Minute(e.time).c_str(),
                  Moon(e).c_str(), Kind(e).c_str(), contacts.c_str());
    std::string text = line;
    if (site.sky) {
      const ringeye::Horizontal saturn = site.sky->Saturn(e.time);
      char place[32];
      std::snprintf(place, sizeof place, "  %3.0f %-3s", saturn.altitude,
                    Point(saturn.azimuth).c_str());
      text += place;
      if (i < site.visible.size()) {
        // "from 17:18", "until 23:40", "17:18-23:40": the visible part.
        std::string part = VisiblePartText(e, site.visible[i], times);
        if (part.rfind("visible ", 0) == 0) part = part.substr(8);
        const auto dash = part.find(" to ");
        if (dash != std::string::npos) part.replace(dash, 4, "-");
        if (!part.empty()) text += "  " + part;
      }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::cout << text << '\n';
  }
  if (events.empty()) std::cout << "# no events\n";
}

void PrintLines(const std::vector<Event>& events, const ringeye::SkySource& sky, double from,
                double to, const Times& times, SiteView& site) {
  std::cout << "# Ringeye events from " << times.Minute(from) << " to " << times.Minute(to) << " "
            << times.Named(from, to) << ", " << ModelText(sky) << "\n";
  if (site.sky) {
    std::cout << "# at " << site.text << "; dark: the Sun " << static_cast<int>(site.twilight)
              << " degrees down (" << ringeye::TwilightName(site.twilight)
              << " twilight); alt and dir: Saturn's altitude (degrees) and direction, Sun: the "
                 "Sun's altitude, at each event's time\n";
    for (std::size_t i = 0; i < site.nights.size(); ++i) {
      std::cout << NightLine(site.nights[i], site.nightDates[i], times, " deg", " to ") << "\n";
    }
  }
  char columns[240];
  if (site.sky) {
    std::snprintf(columns, sizeof columns,
                  "%-16s   %-9s  %-36s  %-16s  %-16s  %-23s  %5s %-3s  %5s\n",
                  ("# time (" + times.Column() + ")").c_str(), "moon", "event",
                  ("start (" + times.Column() + ")").c_str(),
                  ("end (" + times.Column() + ")").c_str(), "contacts I-IV", "alt", "dir", "Sun");
  } else {
    std::snprintf(columns, sizeof columns, "# %-18smoon       event%33s%-18s%-18s%s\n",
                  ("time (" + times.Column() + ")").c_str(), "",
                  ("start (" + times.Column() + ")").c_str(),
                  ("end (" + times.Column() + ")").c_str(), "contacts I-IV");
  }
  std::cout << columns;
  for (const Event& e : events) {
    char line[200];
    std::snprintf(line, sizeof line, "%-16s   %-9s  %-36s", times.Minute(e.time).c_str(),
                  Moon(e).c_str(), Kind(e).c_str());
    std::string text = line;
    if (ringeye::Lasts(e.kind)) {
      text += "  " + times.Minute(e.start) + "  " + times.Minute(e.end) + " ";
      for (const double c : e.contacts) {
        text += " " + (std::isnan(c) ? std::string("--:--") : times.Minute(c).substr(11));
      }
    } else if (site.sky) {
      text += std::string(61, ' ');
    }
    if (site.sky) {
      const ringeye::Horizontal saturn = site.sky->Saturn(e.time);
      char place[64];
      std::snprintf(place, sizeof place, "  %5.0f %-3s  %5.0f", saturn.altitude,
                    Point(saturn.azimuth).c_str(), site.sky->Sun(e.time).altitude);
      text += place;
      const std::size_t i = static_cast<std::size_t>(&e - events.data());
      if (i < site.visible.size()) {
        const std::string part = VisiblePartText(e, site.visible[i], times);
        if (!part.empty()) text += "  " + part;
      }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::cout << text << '\n';
  }
  if (events.empty()) std::cout << "# no events\n";
}

// An instant to the second, UT; null for one that does not happen.
void WriteSecond(double jd, ringeye::JsonWriter& json) {
  if (std::isnan(jd)) {
    json.Null();
  } else {
    json.String(ringeye::SecondText(jd));
  }
}

// An event's instants: its time, and for one that lasts its start, end and
// contacts (null for the inner two of a grazing event), with Titan's
// penumbral ones; each in the zone's local time too when one is given.
void WriteEventTimes(const Event& e, const Times& times, ringeye::JsonWriter& json) {
  auto when = [&](double jd) { WriteSecond(jd, json); };
  if (!ringeye::Lasts(e.kind)) return;
  json.Key("start").String(ringeye::SecondText(e.start));
  json.Key("end").String(ringeye::SecondText(e.end));
  if (times.zone) {
    json.Key("localStart").String(times.Second(e.start));
    json.Key("localEnd").String(times.Second(e.end));
  }
  json.Key("contacts").OpenArray();
  for (std::size_t c = 0; c < 4; ++c) when(e.contacts[c]);
  json.CloseArray();
  if (!std::isnan(e.penumbraStart) || !std::isnan(e.penumbraEnd)) {
    json.Key("penumbra").OpenArray();
    when(e.penumbraStart);
    when(e.penumbraEnd);
    json.CloseArray();
  }
}

void WriteEvent(const Event& e, std::size_t i, const Times& times, SiteView& site,
                ringeye::JsonWriter& json) {
  json.OpenObject().Key("time").String(ringeye::SecondText(e.time));
  if (times.zone) json.Key("localTime").String(times.Second(e.time));
  json.Key("moon");
  if (e.moon == 0) {
    json.Null();
  } else {
    json.String(Moon(e));
  }
  json.Key("kind").String(ringeye::KindCode(e.kind));
  if (e.partial) json.Key("partial").Bool(true);
  if (e.passive != 0) {
    // A mutual event: the two moons, how the passive disc is covered, the
    // least separation at it and the light lost.
    json.Key("active").String(ringeye::MoonOf(e.moon).name);
    json.Key("passive").String(ringeye::MoonOf(e.passive).name);
    json.Key("shape").String(ringeye::ShapeText(e.shape));
    json.Key("impactKm").Fixed(e.impactKm, 1);
    json.Key("lightLoss").Fixed(e.lightLoss, 3);
    json.Key("pairLightLoss").Fixed(e.pairLightLoss, 3);
  }
  WriteEventTimes(e, times, json);
  if (e.moon == 0) json.Key("northward").Bool(e.northward);
  if (site.sky) {
    const ringeye::Horizontal saturn = site.sky->Saturn(e.time);
    json.Key("saturnAltitude").Fixed(saturn.altitude, 1);
    json.Key("saturnAzimuth").Fixed(saturn.azimuth, 1);
    json.Key("sunAltitude").Fixed(site.sky->Sun(e.time).altitude, 1);
    if (i < site.visible.size()) {
      json.Key("visibleFrom").String(ringeye::SecondText(site.visible[i].from));
      json.Key("visibleTo").String(ringeye::SecondText(site.visible[i].to));
    }
  }
  json.CloseObject();
}

// Each night at the site, noon to noon: the Sun's setting and rising, the
// dark hours and Saturn's rising, meridian passage and setting (null for
// what does not happen that night).
void WriteNights(const SiteView& site, ringeye::JsonWriter& json) {
  auto when = [&](const char* name, double jd) { WriteSecond(jd, json.Key(name)); };
  json.Key("nights").OpenArray(ringeye::JsonWriter::Layout::kLinePerItem);
  for (std::size_t i = 0; i < site.nights.size(); ++i) {
    const ringeye::Night& n = site.nights[i];
    json.OpenObject().Key("date").String(site.nightDates[i]);
    for (const ringeye::NightField& f : ringeye::kNightFields) {
      if (f.member != &ringeye::Night::transitAltitude) {
        when(f.name, n.*f.member);
      } else if (std::isnan(n.saturnTransits)) {
        json.Key(f.name).Null();  // no meridian passage that night
      } else {
        json.Key(f.name).Fixed(n.transitAltitude, 1);
      }
    }
    json.CloseObject();
  }
  json.CloseArray();
}

void PrintJson(const std::vector<Event>& events, const ringeye::SkySource& sky, double from,
               double to, const Times& times, SiteView& site) {
  ringeye::JsonWriter json;
  json.OpenObject().Key("model").String(sky.Name());
  json.Key("from").String(ringeye::SecondText(from));
  json.Key("to").String(ringeye::SecondText(to));
  if (times.zone) json.Key("zone").String(times.zone->name());
  json.Key("events").OpenArray(ringeye::JsonWriter::Layout::kLinePerItem);
  for (std::size_t i = 0; i < events.size(); ++i) WriteEvent(events[i], i, times, site, json);
  json.CloseArray();
  if (site.sky) WriteNights(site, json);
  json.CloseObject();
  std::cout << json.Text() << '\n';
}

}  // namespace

namespace {

// The kinds --kind takes: each name and the kinds it stands for. Each kind
// by its code in the events' own table, and before the first of a group the
// group's name for them all.
struct KindChoice {
  std::string name;
  std::vector<ringeye::EventKind> kinds;
};
const std::vector<KindChoice>& KindChoices() {
  using K = ringeye::EventKind;
  static const KindChoice kGroups[] = {
      {"elongation", {K::kEastElongation, K::kWestElongation}},
      {"ring-crossing", {K::kEarthCrossesRings, K::kSunCrossesRings}},
      {"mutual", {K::kMutualOccultation, K::kMutualEclipse}},
  };
  static const std::vector<KindChoice> kChoices = [&] {
    std::vector<KindChoice> choices;
    for (const K kind : ringeye::EveryKind()) {
      for (const KindChoice& group : kGroups) {
        if (group.kinds.front() == kind) choices.push_back(group);
      }
      choices.push_back({ringeye::KindCode(kind), {kind}});
    }
    return choices;
  }();
  return kChoices;
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The computer's clock now, Julian date (UT), to the second.
double NowJd() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return ringeye::JulianDateOfUnixTime(
      static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

// "today" or "tonight", in any case.
bool NamesTonight(const std::string& text) {
  const std::string lowered = Lowered(text);
  return lowered == "today" || lowered == "tonight";
}

// Today's date in the zone, as a civil time at 0h.
ringeye::CivilTime Today(const ringeye::LocalZone& zone) {
  const double jdUt = NowJd();
  ringeye::CivilTime t = ringeye::CivilTimeOf(jdUt + zone.MinutesAt(jdUt) / 1440.0);
  t.hour = t.minute = 0;
  t.second = 0;
  return t;
}

// Text for an iCalendar TEXT value: backslashes, semicolons, commas and
// line ends escaped.
std::string IcsText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

// A content line folded at 75 octets (a CR LF and a space before each
// further piece, never inside a UTF-8 character), ended by CR LF.
std::string IcsLine(const std::string& line) {
  std::string out;
  std::size_t at = 0, room = 75;
  while (line.size() - at > room) {
    std::size_t cut = at + room;
    while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out += line.substr(at, cut - at) + "\r\n ";
    at = cut;
    room = 74;  // the space counts
  }
  return out + line.substr(at) + "\r\n";
}

// "20250904T070700Z".
std::string IcsTime(double jd) {
  std::string t = ringeye::SecondText(jd);  // "2025-09-04T07:07:00Z"
  std::string out;
  for (const char c : t) {
    if (c != '-' && c != ':') out += c;
  }
  return out;
}

// The events as an iCalendar file (RFC 5545): a VEVENT each, its UID the
// same for the same event in every run, its times in UTC, its summary such
// as "Titan shadow transit", its description the middle, the contacts and,
// with a site, Saturn's and the Sun's altitude.
void PrintIcs(const std::vector<Event>& events, const Times& times, SiteView& site) {
  std::string out = IcsLine("BEGIN:VCALENDAR") + IcsLine("VERSION:2.0") +
                    IcsLine("PRODID:-//Ringeye//ringeye-events//EN") +
                    IcsLine("CALSCALE:GREGORIAN") + IcsLine("X-WR-CALNAME:Saturn's moons");
  const std::string stamp = IcsTime(NowJd());
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& e = events[i];
    const bool lasts = ringeye::Lasts(e.kind);
    const ringeye::Span span = ringeye::SpanOf(e);  // first contact to last
    const double start = span.from;
    const double end = lasts ? span.to : e.time + 60.0 / 86400;  // an instant: a minute
    std::string summary = e.moon == 0 ? Kind(e) : Moon(e) + " " + Kind(e);
    std::string description = "Middle " + times.Minute(e.time) + " (" + times.Column() + ")";
    if (lasts) {
      description += "; contacts I-IV";
      for (const double c : e.contacts) {
        description += " " + (std::isnan(c) ? std::string("--:--") : times.Minute(c).substr(11));
      }
    }
    if (site.sky) {
      char place[96];
      std::snprintf(place, sizeof place, "; Saturn %.0f deg up in the %s, the Sun %.0f deg",
                    site.sky->Saturn(e.time).altitude,
                    Point(site.sky->Saturn(e.time).azimuth).c_str(),
                    site.sky->Sun(e.time).altitude);
      description += place;
      if (i < site.visible.size()) {
        const std::string part = VisiblePartText(e, site.visible[i], times);
        if (!part.empty()) description += "; " + part;
      }
    }
    // The same event in every run: its kind, moons and middle to the minute.
    const std::string uid = ringeye::KindCode(e.kind) + "-" +
                            (e.moon ? Lowered(Moon(e)) : std::string("rings")) +
                            (e.passive ? "-" + Lowered(ringeye::MoonOf(e.passive).name) : "") +
                            "-" + IcsTime(std::round(e.time * 1440) / 1440) + "@ringeye";
    out += IcsLine("BEGIN:VEVENT") + IcsLine("UID:" + uid) + IcsLine("DTSTAMP:" + stamp) +
           IcsLine("DTSTART:" + IcsTime(start)) + IcsLine("DTEND:" + IcsTime(end)) +
           IcsLine("SUMMARY:" + IcsText(summary)) + IcsLine("DESCRIPTION:" + IcsText(description)) +
           IcsLine("TRANSP:TRANSPARENT") + IcsLine("END:VEVENT");
  }
  std::cout << out << IcsLine("END:VCALENDAR");
}

// --moon and --kind: the moons and the kinds asked for; the problem, or ""
// when they are well formed.
std::string ReadMoonsAndKinds(ringeye::CommandLine& line, std::set<int>& moons,
                              std::set<ringeye::EventKind>& kinds) {
  // Which moons and kinds.
  for (const std::string& name : line.lists["--moon"]) {
    const int found = ringeye::MoonNamed(name);
    if (!found) {
      return ("--moon: no moon named \"" + name + "\" (" + ringeye::MoonNames() + ")");
    }
    moons.insert(found);
  }
  for (const std::string& name : line.lists["--kind"]) {
    bool found = false;
    for (const KindChoice& choice : KindChoices()) {
      if (Lowered(name) == choice.name) {
        kinds.insert(choice.kinds.begin(), choice.kinds.end());
        found = true;
      }
    }
    if (!found) {
      std::string names;
      for (const KindChoice& choice : KindChoices())
        names += (names.empty() ? "" : ", ") + choice.name;
      return ("--kind: no kind \"" + name + "\" (" + names + ")");
    }
  }
  return "";
}

// --from, --to and --days: the span in UT, and --from as typed (a day
// of the zone); the problem, or "" when they are well formed.
std::string ReadSpan(ringeye::CommandLine& line, const ringeye::LocalZone& in, double& from,
                     double& to, ringeye::CivilTime& fromTime) {
  ringeye::CivilTime toTime;
  ringeye::DateForm fromForm = ringeye::DateForm::kDate, toForm = ringeye::DateForm::kDate;
  const std::string& fromText = line.Value("--from");
  // With a site, today and tonight are the site's coming night, from its
  // mean noon to the next (the night under way until six in the morning);
  // without one, today is the calendar day.
  const std::optional<ringeye::Site> nightSite =
      line.Has("--site") ? ringeye::ReadSite(line.Value("--site")) : std::nullopt;
  const double tonight = nightSite ? ringeye::ComingNightNoon(NowJd(), nightSite->longitude) : 0;
  for (const char* option : {"--from", "--to"}) {
    if (line.Has(option) && Lowered(line.Value(option)) == "tonight" && !line.Has("--site")) {
      return (std::string(option) + " tonight needs --site");
    }
  }
  if (NamesTonight(fromText) && nightSite) {
    from = tonight;
    fromTime = ringeye::CivilTimeOf(from + in.MinutesAt(from) / 1440.0);
  } else {
    if (Lowered(fromText) == "today") {
      fromTime = Today(in);
    } else if (!ringeye::ReadCivilTime(fromText, kDates, fromTime, fromForm)) {
      return ("--from: not a date \"YYYY-MM-DD[ HH:MM[:SS]]\" from 1600 to 2500, nor today: " +
              fromText);
    }
    from = in.UtOf(ringeye::JulianDayOf(fromTime));
  }
  if (line.Has("--to") && NamesTonight(line.Value("--to"))) {
    // The end of the site's coming night, or of today.
    to = nightSite ? tonight + 1 : in.UtOf(ringeye::JulianDayOf(Today(in)) + 1);
  } else if (line.Has("--to")) {
    const std::string& toText = line.Value("--to");
    if (!ringeye::ReadCivilTime(toText, kDates, toTime, toForm)) {
      return ("--to: not a date \"YYYY-MM-DD[ HH:MM[:SS]]\" from 1600 to 2500, nor today: " +
              toText);
    }
    to = in.UtOf(ringeye::JulianDayOf(toTime) + (toForm == ringeye::DateForm::kDate ? 1 : 0));
  } else if (NamesTonight(fromText) && nightSite) {
    long long nights = 1;
    if (line.Has("--days") && !ringeye::WholeNumber(line.Value("--days"), 1LL, 7305LL, nights)) {
      return ("--days: not a whole number of days from 1 to 7305: " + line.Value("--days"));
    }
    to = from + static_cast<double>(nights);  // whole nights, noon to noon
  } else {
    long long days = 1;
    if (line.Has("--days")) {
      if (!ringeye::WholeNumber(line.Value("--days"), 1LL, 7305LL, days)) {
        return ("--days: not a whole number of days from 1 to 7305: " + line.Value("--days"));
      }
    }
    // Whole days of the zone: a summer-time change makes one 23 or 25 hours.
    ringeye::CivilTime end =
        ringeye::CivilTimeOf(ringeye::JulianDayOf(fromTime) + static_cast<double>(days));
    end.hour = fromTime.hour;
    end.minute = fromTime.minute;
    end.second = fromTime.second;
    to = in.UtOf(ringeye::JulianDayOf(end));
  }
  if (!(to > from)) return ("--to must come after --from");
  if (to > in.UtOf(ringeye::JulianDayOf({2501, 1, 1, 0, 0, 0}))) {
    return ("the span ends after 2500");
  }
  // Twenty calendar years on from --from (a 29 February lands on the 28th).
  ringeye::CivilTime latest = fromTime;
  latest.year += kLongestSpanYears;
  if (!ringeye::CivilDayExists(latest.year, latest.month, latest.day)) latest.day -= 1;
  if (to > in.UtOf(ringeye::JulianDayOf(latest))) {
    return ("--from and --to are more than 20 years apart");
  }
  return "";
}

// --site and --twilight: the site's sky and each night of the span, from
// the site's mean noon on each date to the next; the problem, or "".
std::string ReadSiteNights(ringeye::CommandLine& line, const ringeye::LocalZone& in, double from,
                           double to, SiteView& site) {
  // The site: its sky, and each night of the span, from the site's mean
  // noon on each date to the next.
  std::optional<ringeye::Site> place;
  if (std::string problem = ringeye::ReadSiteOption(line, place); !problem.empty()) return problem;
  if (place) {
    site.sky.emplace(*place);
    char text[64];
    std::snprintf(text, sizeof text, "%.4g %c %.4g %c", std::fabs(place->latitude),
                  place->latitude < 0 ? 'S' : 'N', std::fabs(place->longitude),
                  place->longitude < 0 ? 'W' : 'E');
    site.text = text;
    if (std::string problem = ringeye::ReadTwilightOption(line, site.twilight); !problem.empty()) {
      return problem;
    }
    const double firstNoon = ringeye::LocalMeanNoon(from, place->longitude);
    for (double noon = firstNoon - 1; noon < to; noon += 1) {
      if (noon + 1 <= from) continue;
      site.nights.push_back(ringeye::NightAt(*site.sky, noon, site.twilight));
      site.nightDates.push_back(
          ringeye::MinuteText(noon + in.MinutesAt(noon) / 1440.0).substr(0, 10));
    }
  } else {
    for (const char* option : {"--visible", "--min-altitude", "--twilight"}) {
      if (line.Has(option)) return (std::string(option) + " needs --site");
    }
  }
  return "";
}

// Which searches the kinds asked for need: mutual events only when asked
// for, in the precise model; the others only when a kind of theirs is asked
// for (or none is), and the moons' own only for the moons asked for (or all).
// The problem, or "".
std::string ChooseSearch(const std::set<ringeye::EventKind>& kinds, const std::set<int>& moons,
                         const ringeye::SkySource& sky, ringeye::EventSearch& search) {
  // Mutual events only when asked for, in the precise model; the other
  // searches only when a kind of theirs is asked for (or none is).
  const auto asked = [&](ringeye::EventKind k) { return kinds.count(k) > 0; };
  search.mutual =
      asked(ringeye::EventKind::kMutualOccultation) || asked(ringeye::EventKind::kMutualEclipse);
  if (search.mutual && !sky.PlacesMoonsInSpace()) {
    return ("--kind mutual needs the precise model");
  }
  if (!kinds.empty()) {
    search.crossings = asked(ringeye::EventKind::kEarthCrossesRings) ||
                       asked(ringeye::EventKind::kSunCrossesRings);
    search.moons = std::any_of(kinds.begin(), kinds.end(), [&](ringeye::EventKind k) {
      return k != ringeye::EventKind::kEarthCrossesRings &&
             k != ringeye::EventKind::kSunCrossesRings &&
             k != ringeye::EventKind::kMutualOccultation && k != ringeye::EventKind::kMutualEclipse;
    });
    search.seenFromEarth =
        asked(ringeye::EventKind::kTransit) || asked(ringeye::EventKind::kOccultation);
    search.seenFromSun =
        asked(ringeye::EventKind::kShadowTransit) || asked(ringeye::EventKind::kEclipse);
    search.elongations =
        asked(ringeye::EventKind::kEastElongation) || asked(ringeye::EventKind::kWestElongation);
  }
  if (!moons.empty()) {
    search.moonSet = 0;
    for (const int k : moons) search.moonSet |= 1u << k;
  }
  return "";
}

int Run(int argc, char** argv) {
  ringeye::CommandLine line;
  const ringeye::ReadOutcome read =
      ringeye::ReadCommandLine(kProgram, {argv + 1, argv + argc}, line);
  if (!read.proceed) return read.status;
  if (!line.words.empty()) return Fail("unexpected argument " + line.words.front());
  if (!line.Has("--from")) return Fail("--from DATE is needed");
  if (line.Has("--to") && line.Has("--days")) return Fail("give --to or --days, not both");
  const ringeye::SkySource& sky = *line.sky;
  std::optional<ringeye::LocalZone> zone;
  if (const std::string problem = ringeye::ReadZoneOption(line, zone); !problem.empty()) {
    return Fail(problem);
  }
  // The dates are in the zone given, UT without one.
  const ringeye::LocalZone ut;
  const ringeye::LocalZone& in = zone ? *zone : ut;

  // Which moons and kinds.
  std::set<int> moons;
  std::set<ringeye::EventKind> kinds;
  if (const std::string problem = ReadMoonsAndKinds(line, moons, kinds); !problem.empty()) {
    return Fail(problem);
  }

  double from = 0, to = 0;  // the span, Julian dates (UT)
  ringeye::CivilTime fromTime;
  if (const std::string problem = ReadSpan(line, in, from, to, fromTime); !problem.empty()) {
    return Fail(problem);
  }

  // The site: its sky, and each night of the span.
  SiteView site;
  if (const std::string problem = ReadSiteNights(line, in, from, to, site); !problem.empty()) {
    return Fail(problem);
  }
  double minAltitude = ringeye::kVisibleAltitude;  // degrees
  if (line.Has("--min-altitude")) {
    const std::string& text = line.Value("--min-altitude");
    if (!ringeye::ReadNumberIn(text, -1, 89, minAltitude)) {
      return Fail("--min-altitude: not a number of degrees from -1 to 89: " + text);
    }
    // The least altitude only says what --visible keeps.
    if (!line.Has("--visible")) return Fail("--min-altitude needs --visible");
  }

  // --aperture: only what a telescope of that many millimetres shows.
  double aperture = 0;  // mm; 0: any
  if (line.Has("--aperture") &&
      !ringeye::ReadNumberIn(line.Value("--aperture"), kLeastAperture, kMostAperture, aperture)) {
    return Fail("--aperture: not millimetres from 20 to 2000: " + line.Value("--aperture"));
  }

  ringeye::EventSearch search;
  if (const std::string problem = ChooseSearch(kinds, moons, sky, search); !problem.empty()) {
    return Fail(problem);
  }
  std::vector<Event> events;
  ringeye::ApertureSky telescope(aperture);
  for (const Event& e : ringeye::FindEvents(sky, from, to, search)) {
    // --moon keeps that moon's events (either moon of a mutual one); a
    // ring-plane crossing only when --kind asks for it.
    const bool moonKept = moons.empty() || moons.count(e.moon) > 0 || moons.count(e.passive) > 0;
    const bool kindKept = kinds.empty() || kinds.count(e.kind) > 0;
    if (!((moonKept || (e.moon == 0 && !kinds.empty())) && kindKept)) continue;
    if (aperture > 0 && !telescope.Shows(e)) continue;
    // --visible: Saturn high enough in a dark enough sky during any part of
    // the event, from its first contact to its last.
    if (line.Has("--visible")) {
      const ringeye::Span span = ringeye::SpanOf(e);
      const auto part = site.sky->ObservablePart(span.from, span.to, minAltitude, site.twilight);
      if (!part) continue;
      site.visible.push_back(*part);
    }
    events.push_back(e);
  }
  const Times times{zone ? &*zone : nullptr};
  if (line.Has("--ics")) {
    PrintIcs(events, times, site);
  } else if (line.Has("--json")) {
    PrintJson(events, sky, from, to, times, site);
  } else if (line.Has("--wide")) {
    PrintLines(events, sky, from, to, times, site);
  } else {
    PrintCompact(events, sky, from, to, times, site);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return ringeye::FinishOutput(kProgram.name, Run(argc, argv)); }
