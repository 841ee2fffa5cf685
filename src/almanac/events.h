// The events an observer stays up for, found in a span of time: moons and
// their shadows crossing Saturn's globe, moons hidden by it or eclipsed in its
// shadow, Titan's and Iapetus's greatest elongations, and the Earth and the
// Sun crossing the ring plane. Pure: no screen, no clock, no files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "almanac/mutual.h"
#include "ephemeris/precise_sky.h"
#include "ephemeris/sky_source.h"
#include "shell/observation_state.h"

namespace ringeye {

enum class EventKind {
  kTransit,            // the moon's centre inside the globe's outline, in front
  kOccultation,        // ... behind the globe
  kShadowTransit,      // the moon's shadow on the globe (in front of it seen from the Sun)
  kEclipse,            // the moon inside Saturn's shadow (behind it seen from the Sun)
  kEastElongation,     // greatest apparent distance east of Saturn
  kWestElongation,     // ... west of Saturn
  kEarthCrossesRings,  // the Earth crosses the ring plane
  kSunCrossesRings,    // the Sun crosses the ring plane
  kMutualOccultation,  // one moon in front of another, seen from the Earth
  kMutualEclipse,      // one moon's shadow on another
};

struct Event {
  EventKind kind = EventKind::kTransit;
  int moon = 0;            // 1..8; 0 for a crossing of the ring plane
  double time = 0;         // Julian date (UT) of the event; the middle of one that lasts
  double start = 0;        // Julian date (UT) it starts, for the kinds that last
  double end = 0;          // ... and ends
  bool northward = false;  // a crossing: the Earth or the Sun goes to the rings' north side
  // The contacts of the moon's disc (or its shadow's umbra) with the globe's
  // outline (or Saturn's umbra), Julian dates (UT): first touch, wholly
  // inside, beginning to leave, wholly outside; NaN for the two inner ones of
  // a grazing event.
  std::array<double, 4> contacts{};
  // Titan's shadow transits and eclipses: the first and last touch of the
  // penumbra, Julian dates (UT); NaN for every other event.
  double penumbraStart = 0, penumbraEnd = 0;
  // A partial one: the moon's disc (or its shadow's umbra) overlaps the
  // outline while its centre stays outside. Its time is the deepest overlap,
  // its start and end are its first and fourth contacts, and it has no
  // second and third.
  bool partial = false;
  // A mutual event: moon is the active moon (in front, or casting the
  // shadow), passive the other; how it covers the passive disc, the least
  // separation of their centres at the passive moon, and the light lost
  // (mutual.h says how it is reckoned).
  int passive = 0;
  MutualShape shape = MutualShape::kPartial;
  double impactKm = 0;       // km
  double lightLoss = 0;      // of the passive moon's light, 0..1
  double pairLightLoss = 0;  // of the two moons' light together, 0..1
};

// True for the kinds that have a start and an end.
bool Lasts(EventKind kind);

// An event's whole span, Julian dates (UT): from its first contact to its
// last (its start and end where it has none; its instant for one that does
// not last).
struct Span {
  double from, to;
};
Span SpanOf(const Event& e);

// "transit", "greatest eastern elongation", "Earth crosses the ring plane", ...
std::string KindText(EventKind kind);
// The kind as a list says it: "partial transit" for a partial one.
std::string EventText(const Event& e);
// "transit", "east-elongation", "earth-crosses-rings", ... for JSON.
std::string KindCode(EventKind kind);
// Every kind, in the order of the enumeration.
std::vector<EventKind> EveryKind();
// "partial", "total" or "annular".
std::string ShapeText(MutualShape shape);

// Which kinds to look for.
struct EventSearch {
  bool moons = true;      // transits, occultations, shadows, eclipses, elongations
  bool crossings = true;  // the ring plane
  bool mutual = false;  // the moons' mutual occultations and eclipses (only where the model places
                        // the moons in space)
  // Of the moons' own events, only those asked for: the search then does
  // only their work, and finds each of them as the whole search does.
  unsigned moonSet = kEveryMoon;  // the moons, bit 1 << k for moon k (1..8)
  bool seenFromEarth = true;      // transits and occultations
  bool seenFromSun = true;        // shadow transits and eclipses
  bool elongations = true;        // greatest elongations
};

// The search looks this often, days: anything that lasts longer (and so
// everything of five minutes or more) is seen at one step at least; a
// shorter crossing is found where the moon comes nearest the outline
// between looks.
inline constexpr double kSearchStepDays = 4.0 / 1440;

// Every event whose time lies in [fromJd, toJd), in time order, each instant
// refined to the second.
std::vector<Event> FindEvents(const SkySource& sky, double fromJd, double toJd,
                              EventSearch search = {});

}  // namespace ringeye
