// Ringeye in a web page: the same program on the web host, following the
// browser's time zone.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "almanac/site.h"
#include "almanac/tonight.h"
#include "command_line.h"
#include "hosts/web_host.h"
#include "platform/console.h"
#include "platform/facility.h"
#include "platform/json_writer.h"
#include "platform/palette.h"
#include "shell/main_loop.h"
#include "shell/moon_table.h"
#include "time/civil_time.h"
#include "views/identify.h"
#include "views/layout.h"
#include "views/name_labels.h"

// clang-format off
EM_JS(void, ringeye_js_finished, (int status), { Module.ringeyeFinished(status); });
EM_JS(void, ringeye_js_palettes, (const unsigned char* day, const unsigned char* night), {
  Module.ringeyePalettes(HEAPU8.slice(day, day + 48), HEAPU8.slice(night, night + 48));
});
EM_JS(void, ringeye_js_notice, (const char* text), { Module.ringeyeNotice(UTF8ToString(text)); });
// clang-format on

namespace {

// The program's record and screen, for the page's questions below.
ringeye::ObservationState* gState = nullptr;
ringeye::Screen* gScreen = nullptr;

// Copies text into out, at most size bytes: its length, or -1 when it does
// not fit.
int CopyOut(const std::string& text, char* out, int size) {
  if (size < 0 || text.size() > static_cast<std::size_t>(size)) return -1;
  std::copy_n(text.data(), text.size(), out);
  return static_cast<int>(text.size());
}

// Whether k is a moon the program lists (1 up to satelliteCount).
bool Listed(int k) { return gState && k >= 1 && k <= static_cast<int>(gState->satelliteCount); }

// A Julian date (UT) as Unix milliseconds, to the second, for the page's
// Date.
long long UnixMs(double jd) { return std::llround(ringeye::UnixTimeOf(jd)) * 1000; }

}  // namespace

// What the page asks of the program between its waits.
extern "C" {

// The digit of the moon a tap at screen pixel (x, y) names, or 0.
EMSCRIPTEN_KEEPALIVE int ringeye_web_moon_at(int x, int y) {
  if (!gState || !gScreen) return 0;
  const std::string key = ringeye::IdentifyKeyAt(*gState, *gScreen, x, y);
  return key.empty() ? 0 : key[0] - '0';
}

// Moon k's name into out (at most size bytes), as the program lists it: its
// length, or 0 for a moon the program does not list.
EMSCRIPTEN_KEEPALIVE int ringeye_web_moon_name(int k, char* out, int size) {
  if (!Listed(k)) return 0;
  return std::max(0, CopyOut(gState->satelliteName[static_cast<std::size_t>(k)], out, size));
}

// Moon k's mark in the telescope view, in screen pixels, into xy[0..1]; 1
// when the main screen shows it there, else 0.
EMSCRIPTEN_KEEPALIVE int ringeye_web_moon_mark(int k, int* xy) {
  if (!gState || !gScreen || k < 1 || k > 8) return 0;
  if (!ringeye::MainScreenShows(*gScreen)) return 0;
  const auto i = static_cast<std::size_t>(k);
  const double x = static_cast<double>(gState->moonScreenX[ringeye::kEarthView][i]);
  const double y = static_cast<double>(gState->moonScreenY[ringeye::kEarthView][i]);
  if (!ringeye::EarthArea{*gState, 0}.Inside(x, y)) return 0;
  xy[0] = static_cast<int>(x);
  xy[1] = static_cast<int>(y);
  return 1;
}

// What the screen reader's sentences are made from, as JSON into out (at
// most size bytes): {"main": the main screen shows, "key": the last key the
// main loop read, "year", "month", "day", "hour", "minute": the local time
// shown, "zoom": the moon whose orbit sets the scale, "orbits", "plain": the
// toggles, "selected": the moon last found, 0..8}. The length, or -1.
EMSCRIPTEN_KEEPALIVE int ringeye_web_view_state(char* out, int size) {
  if (!gState || !gScreen) return -1;
  const ringeye::ObservationState& s = *gState;
  auto whole = [](float v) { return static_cast<long long>(std::floor(v)); };
  const auto zoom = static_cast<std::size_t>(std::clamp(whole(s.zoomLevel), 1LL, 8LL));
  ringeye::JsonWriter json;
  json.OpenObject().Key("main").Bool(ringeye::MainScreenShows(*gScreen));
  json.Key("key").String(s.keyPressed);
  json.Key("year").Integer(whole(s.localYear)).Key("month").Integer(whole(s.localMonth));
  json.Key("day").Integer(whole(s.localDay)).Key("hour").Integer(whole(s.localHour));
  json.Key("minute").Integer(whole(s.minute));
  json.Key("zoom").String(s.satelliteName[zoom]);
  json.Key("orbits").Bool(s.showOrbits != 0).Key("plain").Bool(s.plainMoons != 0);
  json.Key("selected").Integer(whole(s.selectedSatellite)).CloseObject();
  return CopyOut(json.Text(), out, size);
}

// The moons' names placed in the telescope view for names charWidth wide a
// character with padding on each side and height tall (screen pixels), while
// the main screen shows (only moon `only`'s when it is one, 1..8), as JSON
// into out (at most size bytes): {"labels":
// [{"moon", "name", "left", "top", "width", "height", "markX", "markY",
// "leader"}...], "dropped": [names], "marks": [{"moon", "x", "y", "r"}...]
// (every mark the view shows, its radius in pixels), "globe": {"x", "y",
// "rx", "ry"}}. The
// length, or -1 when it does not fit.
EMSCRIPTEN_KEEPALIVE int ringeye_web_name_labels(double charWidth, double padding, double height,
                                                 int only, char* out, int size) {
  if (!gState || !gScreen || !(charWidth > 0) || !(height > 0) || !(padding >= 0)) return -1;
  const bool main = ringeye::MainScreenShows(*gScreen);
  ringeye::NameLabels labels;
  if (main) {
    labels = ringeye::PlaceNameLabels(*gState, {charWidth, padding, height}, only);
  }
  const ringeye::GlobeOutline globe = ringeye::GlobeOnScreen(*gState);
  ringeye::JsonWriter json;
  json.OpenObject().Key("labels").OpenArray();
  for (const ringeye::NameLabel& l : labels.placed) {
    json.OpenObject().Key("moon").Integer(l.moon).Key("name").String(l.name);
    json.Key("left").Number(l.box.left).Key("top").Number(l.box.top);
    json.Key("width").Number(l.box.width).Key("height").Number(l.box.height);
    json.Key("markX").Number(l.markX).Key("markY").Number(l.markY);
    json.Key("leader").Bool(l.leader).CloseObject();
  }
  json.CloseArray().Key("dropped").OpenArray();
  for (const int k : labels.dropped)
    json.String(gState->satelliteName[static_cast<std::size_t>(k)]);
  json.CloseArray().Key("marks").OpenArray();
  for (int k = 1; k <= static_cast<int>(gState->satelliteCount); ++k) {
    if (!main || !ringeye::MarkInTelescope(*gState, k)) continue;
    const auto i = static_cast<std::size_t>(k);
    json.OpenObject().Key("moon").Integer(k);
    json.Key("x").Integer(ringeye::Screen::Round(gState->moonScreenX[ringeye::kEarthView][i]));
    json.Key("y").Integer(ringeye::Screen::Round(gState->moonScreenY[ringeye::kEarthView][i]));
    json.Key("r").Number(gState->moonDotRadius[i]).CloseObject();
  }
  json.CloseArray().Key("globe").OpenObject();
  json.Key("x").Number(globe.x).Key("y").Number(globe.y);
  json.Key("rx").Number(globe.rx).Key("ry").Number(globe.ry).CloseObject().CloseObject();
  return CopyOut(json.Text(), out, size);
}

// The moon a tap or a click at screen pixel (x, y) names (the nearest mark
// while the main screen shows), or 0.
EMSCRIPTEN_KEEPALIVE int ringeye_web_moon_named(int x, int y) {
  if (!gState || !gScreen) return 0;
  return ringeye::MoonNamedAt(*gState, *gScreen, x, y);
}

// Where moon k stands, in words (DescribeMoon), into out (at most size
// bytes): the length, or 0.
EMSCRIPTEN_KEEPALIVE int ringeye_web_moon_said(int k, char* out, int size) {
  if (!Listed(k)) return 0;
  return std::max(0, CopyOut(ringeye::DescribeMoon(*gState, k), out, size));
}

// The text the screen shows, row by row (UTF-8, rows ended by a line feed),
// into out, at most size bytes; the length written.
EMSCRIPTEN_KEEPALIVE int ringeye_web_text(char* out, int size) {
  if (!gScreen || size <= 0) return 0;
  std::string text;
  for (int row = 1; row <= gScreen->Rows(); ++row) text += gScreen->TrimmedRowText(row) + '\n';
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size));
  std::copy_n(text.data(), n, out);
  return static_cast<int>(n);
}

// The coming night at the site typed (LAT,LON[,HEIGHT], as ringeye-events
// --site takes it) after the instant nowMs (Unix milliseconds), what a
// telescope of apertureMm shows (0: everything), as JSON into
// out (at most size bytes): its span, its dark hours and Saturn's rising,
// meridian passage and setting, and the events ringeye-events --visible
// lists for it. The length written; -1 when the site is not one, -2 when the
// text does not fit.
EMSCRIPTEN_KEEPALIVE int ringeye_web_tonight(const char* siteText, double nowMs, double apertureMm,
                                             char* out, int size) {
  const std::optional<ringeye::Site> site = ringeye::ReadSite(siteText);
  if (!site || size <= 0 || !std::isfinite(nowMs)) return -1;
  const double aperture = std::isfinite(apertureMm) && apertureMm >= 20 ? apertureMm : 0;
  const ringeye::Tonight t = ringeye::TonightAt(*site, ringeye::JulianDateOfUnixTime(nowMs / 1000),
                                                ringeye::Twilight::kNautical, aperture);
  const ringeye::Night& n = t.night;
  ringeye::JsonWriter json;
  json.OpenObject();
  auto instant = [&](const char* name, double jd) {
    json.Key(name);
    if (std::isnan(jd)) {
      json.Null();
    } else {
      json.Integer(UnixMs(jd));
    }
  };
  instant("from", t.fromJd);
  instant("to", t.toJd);
  for (const ringeye::NightField& f : ringeye::kNightFields) {
    if (f.member == &ringeye::Night::transitAltitude) {
      json.Key(f.name).Fixed(n.transitAltitude, 1);
    } else {
      instant(f.name, n.*f.member);
    }
  }
  json.Key("events").OpenArray();
  for (std::size_t i = 0; i < t.events.size(); ++i) {
    const ringeye::Event& e = t.events[i];
    const bool lasts = ringeye::Lasts(e.kind);
    json.OpenObject();
    instant("time", e.time);
    instant("start", lasts ? e.start : NAN);
    instant("end", lasts ? e.end : NAN);
    json.Key("moon").String(ringeye::MoonOf(e.moon).name);
    if (e.passive) json.Key("passive").String(ringeye::MoonOf(e.passive).name);
    json.Key("kind").String(ringeye::KindCode(e.kind));
    json.Key("text").String(ringeye::EventText(e));
    json.Key("altitude").Fixed(t.saturnAltitude[i], 1);
    instant("visibleFrom", t.visible[i].from);
    instant("visibleTo", t.visible[i].to);
    json.CloseObject();
  }
  json.CloseArray().CloseObject();
  const int length = CopyOut(json.Text(), out, size);
  return length < 0 ? -2 : length;  // too long: never for one night
}

}  // extern "C"

// The page's program reads its arguments as ringeye does; the page passes
// the model chosen on the page, always --computer-zone (it follows the
// browser's time zone) and the eyepiece's field when one is kept.
const ringeye::ProgramSpec kProgram{
    "ringeye",
    "usage: ringeye [--moons classic|precise] [--computer-zone] [--field ARCMIN]\n"
    "Saturn, its rings and its eight classical moons as they stand now, for an\n"
    "observer at a telescope, in the page.\n",
    {{"--computer-zone", false}, {"--field", true}},
    &ringeye::ClassicSky(),
    false,
    {}};

int main(int argc, char** argv) {
  using namespace ringeye;
  // A line refused ends the program at once, the page showing why.
  const auto end = [](int status) {
    ringeye_js_finished(status);
    return status;
  };
  CommandLine line;
  const ReadOutcome read = ReadCommandLine(kProgram, {argv + 1, argv + argc}, line);
  if (!read.proceed) return end(read.status);
  if (!line.words.empty()) {
    return end(CommandLineProblem(kProgram.name, "unexpected argument " + line.words.front()));
  }
  const bool computerZone = line.flags.count("--computer-zone") > 0;
  double field = 0;  // arcminutes; 0: none
  if (line.Has("--field") && !ReadNumberIn(line.Value("--field"), kLeastField, kMostField, field)) {
    return end(CommandLineProblem(kProgram.name, kNotAField + line.Value("--field")));
  }
  ringeye::Screen screen;
  WebHost host;
  Facility io(screen, host);
  ObservationState state;
  gState = &state;
  gScreen = &screen;
  // The day and night palettes, for the page's red mode.
  std::array<unsigned char, 48> day{}, night{};
  for (std::size_t i = 0; i < 16; ++i) {
    const Rgb n = NightColour(kPalette[i]);
    day[3 * i] = kPalette[i].r;
    day[3 * i + 1] = kPalette[i].g;
    day[3 * i + 2] = kPalette[i].b;
    night[3 * i] = n.r;
    night[3 * i + 1] = n.g;
    night[3 * i + 2] = n.b;
  }
  ringeye_js_palettes(day.data(), night.data());
  int status = 1;
  try {
    status = RunProgram(state, io, *line.sky, computerZone, static_cast<float>(field));
  } catch (const std::exception& e) {
    WriteErr(std::string("ringeye: ") + e.what() + '\n');
  }
  ringeye_js_finished(status);
  return status;
}
