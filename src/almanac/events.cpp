// The almanac's search: the sky looked at every few minutes, and each change
// seen between two looks narrowed down to the second.
#include "almanac/events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <utility>

#include "almanac/narrowing.h"
#include "almanac/scene.h"
#include "ephemeris/constants.h"
#include "ephemeris/vectors.h"
#include "shell/moon_table.h"

namespace ringeye {

namespace {

constexpr double kSecond = 1.0 / 86400;  // days
// Days looked at beyond each end of the span, so that an event in progress at
// either end is seen whole (none lasts half a day).
constexpr double kMarginDays = 1;
// The moons whose greatest elongations are listed.
constexpr std::array<int, 2> kElongating = {kTitan, kIapetus};
// A bound of how fast the Earth's and the Sun's latitudes over the ring plane
// change, rad per day: Saturn's year turns them by at most 3e-4 and the
// Earth's own orbit, seen from Saturn, the Earth's by at most 1e-3; twice
// their sum.
constexpr double kRingLatitudeSpeed = 2.6e-3;

double ApparentDistance(const Scene& s, int k) {
  const Vec3 m = ApparentOffset(s, k);
  return std::hypot(m[0], m[1]);
}

class Finder {
 public:
  Finder(const SkySource& sky, EventSearch search) : maker_(sky), search_(search) {
    for (const int k : kElongating) {
      if (search_.moons && search_.elongations && (search_.moonSet & (1u << k)))
        elongating_ |= 1u << k;
    }
  }

  std::vector<Event> Run(double fromJd, double toJd) {
    const double a = fromJd - kMarginDays, b = toJd + kMarginDays;
    const auto steps = static_cast<long long>(std::ceil((b - a) / kSearchStepDays));
    Look before = LookAt(a);
    Look middle{};
    bool haveMiddle = false;  // two scenes before this one: a maximum can be judged
    for (long long i = 1; i <= steps; ++i) {
      const double t = a + static_cast<double>(i) * kSearchStepDays;
      const Look now = LookAt(t);
      if (search_.crossings) Crossings(before.scene, now.scene);
      if (search_.moons) {
        for (int k = 1; k <= 8; ++k) {
          if (!(search_.moonSet & (1u << k))) continue;
          if (search_.seenFromEarth) Sides(before, now, k, Viewpoint::kEarth);
          if (search_.seenFromSun) Sides(before, now, k, Viewpoint::kSun);
          if (search_.seenFromEarth) Grazes(now, k, Viewpoint::kEarth);
          if (search_.seenFromSun) Grazes(now, k, Viewpoint::kSun);
        }
        if (haveMiddle && elongating_) Elongations(middle.scene, before.scene, now.scene);
      }
      middle = before;
      haveMiddle = true;
      before = now;
      i = LastQuietStep(a, i, steps);
    }
    return Finish(fromJd, toJd);
  }

 private:
  // One look at the sky, with the moons looked at (bit 1 << k); the others
  // are far enough from the globe, seen from the Earth and from the Sun, that
  // their sides are clear.
  struct Look {
    Scene scene;
    unsigned looked = 0;
  };

  // The step to go on from after step i: i itself, or, when nothing is
  // looked at every step (no crossings, no elongations) and every moon
  // sought is clear of the globe for a while, the last step before the
  // first of them may come near it. The step after that is looked at as the
  // whole search looks at it, so each event is found between the same two
  // looks.
  long long LastQuietStep(double a, long long i, long long steps) const {
    if (elongating_ || !(search_.moons || search_.crossings)) return i;
    double quiet =
        search_.crossings ? crossingsQuietUntil_ : std::numeric_limits<double>::infinity();
    for (int k = 1; search_.moons && k <= 8; ++k) {
      if (search_.moonSet & (1u << k))
        quiet = std::min(quiet, quietUntil_[static_cast<std::size_t>(k)]);
    }
    // The step looked at next is the last one before `quiet`.
    const double next = std::ceil((quiet - a) / kSearchStepDays) - 1;
    if (!(next - 1 > static_cast<double>(i))) return i;
    return std::min(steps, static_cast<long long>(next - 1));
  }

  // The moons whose greatest elongations are sought are looked at every time;
  // any other only once it may have come near the globe since it was last
  // seen clear of it. Moons on circular orbits (the classic model's) move in small jumps (their
  // times are single floats), which no speed bounds: every moon every time.
  Look LookAt(double t) {
    if (!search_.moons) {
      Look look{maker_.At(t, kNoMoon), 0};
      NoteCrossingsQuiet(look.scene);
      return look;
    }
    if (!maker_.Sky().PlacesMoonsInSpace()) return {maker_.At(t), kEveryMoon};
    unsigned which = 0;
    for (int k = 1; k <= 8; ++k) {
      if (!(search_.moonSet & (1u << k))) continue;
      const bool elongating = (elongating_ & (1u << k)) != 0;
      if (elongating || t >= quietUntil_[static_cast<std::size_t>(k)]) which |= 1u << k;
    }
    Look look{maker_.At(t, which), which};
    for (int k = 1; k <= 8; ++k) {
      if (which & (1u << k))
        quietUntil_[static_cast<std::size_t>(k)] = t + QuietDays(look.scene, k);
    }
    NoteCrossingsQuiet(look.scene);
    return look;
  }

  // Until when neither the Earth nor the Sun can reach the ring plane from
  // where they stand: their latitudes over it change by at most
  // kRingLatitudeSpeed. Only the precise model's planets move smoothly
  // enough to be bounded so.
  void NoteCrossingsQuiet(const Scene& scene) {
    if (!search_.crossings || !maker_.Sky().PlacesMoonsInSpace()) return;
    const double nearest =
        std::min(std::fabs(EarthRingLatitude(scene)), std::fabs(SunRingLatitude(scene)));
    crossingsQuietUntil_ = scene.jdUt + nearest / kRingLatitudeSpeed;
  }

  // How long moon k cannot reach the globe's outline from where it stands,
  // seen from the Earth or the Sun, days (0 when near it): its distance from
  // the circle around the outline over a bound of its speed across the sky.
  static double QuietDays(const Scene& s, int k) {
    const Vec3 seen = ApparentOffset(s, k);
    const Vec3& m = s.moon[static_cast<std::size_t>(k)];
    const double along = Dot(m, s.sun);
    const Vec3 acrossSun = {m[0] - along * s.sun[0], m[1] - along * s.sun[1],
                            m[2] - along * s.sun[2]};
    const double clear =
        std::min(std::hypot(seen[0], seen[1]), std::sqrt(Dot(acrossSun, acrossSun))) -
        kEquatorialRadiusKm;  // km
    if (clear <= 0) return 0;
    const MoonFacts& facts = MoonOf(k);
    // Half again the mean orbital speed (Hyperion's orbit is eccentric),
    // and 1 km/s more for the turning of the lines of sight, km/s.
    const double speed =
        1.5 * kTwoPi * static_cast<double>(facts.orbitRadiusKm) / (facts.periodDays * 86400) + 1;
    return clear / speed / 86400;
  }

  static Side SideOf(const Look& look, int k, Viewpoint from) {
    if (!(look.looked & (1u << k))) return Side::kClear;
    return SideFrom(look.scene, k, from);
  }

 private:
  // The globe's sides seen from the Earth (or the Sun) at two looks: each
  // change opens or closes an event.
  void Sides(const Look& l0, const Look& l1, int k, Viewpoint from) {
    const Side a = SideOf(l0, k, from), b = SideOf(l1, k, from);
    if (a == b) return;
    const double t = Bisect(
        l0.scene.jdUt, l1.scene.jdUt,
        [&](double when) { return SideFrom(maker_.At(when, 1u << k), k, from) == a; },
        0.5 * kSecond);
    if (a != Side::kClear) Close(k, KindSeen(from, a == Side::kInFront), t);
    if (b != Side::kClear) Open(k, KindSeen(from, b == Side::kInFront), t);
  }

  // The kind of a moon's event in front of the globe or behind it, seen from
  // the Sun or the Earth.
  static EventKind KindSeen(Viewpoint from, bool front) {
    if (from == Viewpoint::kSun) return front ? EventKind::kShadowTransit : EventKind::kEclipse;
    return front ? EventKind::kTransit : EventKind::kOccultation;
  }

  // Moon k's centre against the outline grown by `grow` km, as a function of
  // time, from the Sun or the Earth (< 0 inside).
  std::function<double(double)> Measure(int k, Viewpoint from, double grow) {
    return [this, k, from, grow](double t) {
      return OutlineMeasure(maker_.At(t, 1u << k), k, from, grow);
    };
  }

  // A partial event: the centre's measure against the outline at its least
  // between three looks, still outside, while the moon's disc (or its
  // shadow's umbra) overlaps the outline there.
  void Grazes(const Look& look, int k, Viewpoint from) {
    Near& near = near_[static_cast<std::size_t>(k)][from == Viewpoint::kSun ? 1 : 0];
    if (!(look.looked & (1u << k))) {
      near.looks = 0;
      return;
    }
    // The measure is at least the distance across the line of sight over the
    // equatorial radius, less 1: a moon that far out is counted as just that
    // far, which keeps every least measure below it.
    constexpr double kFar = 0.25;
    const Vec3 v = ViewedOffset(look.scene, k, from);
    const double along = Dot(v, ViewAxis(look.scene, from));
    const double across = std::sqrt(std::max(Dot(v, v) - along * along, 0.0));
    const double m =
        across / kEquatorialRadiusKm - 1 > kFar ? kFar : OutlineMeasure(look.scene, k, from, 0);
    if (near.looks >= 2 && near.m1 > 0 && near.m1 < near.m0 && near.m1 <= m &&
        near.m1 < 3 * MoonOf(k).radiusKm / kEquatorialRadiusKm) {
      const auto centre = Measure(k, from, 0);
      const double t = GoldenMaximum(
          near.t0, look.scene.jdUt, [&](double when) { return -centre(when); }, kSecond);
      const Scene deepest = maker_.At(t, 1u << k);
      const bool front = Dot(ViewedOffset(deepest, k, from), ViewAxis(deepest, from)) > 0;
      Event e;
      e.kind = KindSeen(from, front);
      e.moon = k;
      e.time = e.start = e.end = t;
      if (OutlineMeasure(deepest, k, from, 0) <= 0) {
        // The centre crossed after all, between two looks (a crossing of
        // under four minutes near the limb): an event like any other.
        e.start = Root(centre, t, Edge::kIn);
        e.end = Root(centre, t, Edge::kOut);
        if (!std::isnan(e.start) && !std::isnan(e.end)) {
          e.time = (e.start + e.end) / 2;
          Contacts(e);
          found_.push_back(e);
        }
      } else if (OutlineMeasure(deepest, k, from, GrowthsFor(e, deepest).outer) < 0) {
        e.partial = true;
        Contacts(e);
        e.start = e.contacts[0];
        e.end = e.contacts[3];
        if (!std::isnan(e.start) && !std::isnan(e.end)) found_.push_back(e);
      }
    }
    near.t0 = near.t1;
    near.m0 = near.m1;
    near.t1 = look.scene.jdUt;
    near.m1 = m;
    ++near.looks;
  }

  void Open(int k, EventKind kind, double t) { open_[{k, kind}] = t; }

  void Close(int k, EventKind kind, double t) {
    const auto start = open_.find({k, kind});
    if (start == open_.end()) return;  // begun before the search: not seen whole
    Event e;
    e.kind = kind;
    e.moon = k;
    e.start = start->second;
    e.end = t;
    e.time = (e.start + e.end) / 2;
    Contacts(e);
    found_.push_back(e);
    open_.erase(start);
  }

  // Where f (smooth, one sign change near t) changes sign, looking from t
  // toward the change (along f's slope, a minute at least) for at most six
  // hours, then narrowed by the Illinois rule to half a second; NaN if there
  // is none.
  // The change sought: f falling below zero as the moon goes in (searched
  // backward from inside), or rising above it as the moon comes out.
  enum class Edge { kIn, kOut };
  static double Root(const std::function<double(double)>& f, double t, Edge edge) {
    constexpr double kStep = 1.0 / 1440, kReach = 0.25;  // days
    double a = t, fa = f(a);
    const double dir = (fa < 0) == (edge == Edge::kIn) ? -1 : 1;
    double b = a + dir * kStep, fb = f(b);
    while ((fb < 0) == (fa < 0)) {
      // On along the line through the last two values, a fifth beyond where
      // it meets zero, at least a step and at most an hour further.
      const double slope = (fb - fa) / (b - a);
      double jump = kStep;
      if (slope != 0 && -fb / slope * dir > 0) {
        jump = std::clamp(-fb / slope * dir * 1.2, kStep, 60 * kStep);
      }
      a = b;
      fa = fb;
      b = a + dir * jump;
      if (std::fabs(b - t) > kReach) return std::numeric_limits<double>::quiet_NaN();
      fb = f(b);
    }
    int side = 0;
    while (std::fabs(b - a) > 0.5 * kSecond) {
      const double c = (a * fb - b * fa) / (fb - fa);
      const double fc = f(c);
      if ((fc < 0) == (fb < 0)) {
        b = c;
        fb = fc;
        if (side == -1) fa /= 2;
        side = -1;
      } else {
        a = c;
        fa = fc;
        if (side == 1) fb /= 2;
        side = 1;
      }
    }
    return (a + b) / 2;
  }

  // How far the outline grows (km; shrinks when negative) for the moon's disc
  // or its shadow's umbra to touch it from outside (outer) or from inside
  // (inner), and for Titan's penumbra to touch it from outside.
  struct Growths {
    double outer, inner, penumbra;
  };
  static Growths GrowthsFor(const Event& e, const Scene& middle) {
    const int k = e.moon;
    const double r = MoonOf(k).radiusKm;
    const double spread =  // km the Sun's disc spreads a shadow over the moon's distance
        std::fabs(Dot(middle.moon[static_cast<std::size_t>(k)], middle.sun)) * kSunRadiusKm /
        middle.sunDistanceKm;
    if (e.kind == EventKind::kShadowTransit) {
      const double umbra = std::max(r - spread, 0.0);
      return {umbra, -umbra, r + spread};
    }
    if (e.kind == EventKind::kEclipse) return {r - spread, -r - spread, r + spread};
    return {r, -r, 0};
  }

  // The four contacts of a transit, occultation, shadow transit or eclipse,
  // and Titan's penumbral ones. The moon's disc against the globe's outline
  // seen from the Earth; its shadow's umbra (narrower by the Sun's angular
  // radius over the moon's distance) against the globe seen from the Sun; the
  // moon's disc against Saturn's umbra (the outline, narrower the same way).
  void Contacts(Event& e) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    e.contacts = {kNaN, kNaN, kNaN, kNaN};
    e.penumbraStart = e.penumbraEnd = kNaN;
    const int k = e.moon;
    const Viewpoint from = e.kind == EventKind::kShadowTransit || e.kind == EventKind::kEclipse
                               ? Viewpoint::kSun
                               : Viewpoint::kEarth;
    const Growths g = GrowthsFor(e, maker_.At(e.time, 1u << k));
    const auto outside = Measure(k, from, g.outer), inside = Measure(k, from, g.inner);
    e.contacts[0] = Root(outside, e.start, Edge::kIn);
    e.contacts[3] = Root(outside, e.end, Edge::kOut);
    if (inside(e.time) < 0) {  // wholly inside at the middle: not a grazing event
      e.contacts[1] = Root(inside, e.start, Edge::kIn);
      e.contacts[2] = Root(inside, e.end, Edge::kOut);
    }
    if (from == Viewpoint::kSun && k == kTitan) {
      const auto penumbral = Measure(k, from, g.penumbra);
      e.penumbraStart = Root(penumbral, e.start, Edge::kIn);
      e.penumbraEnd = Root(penumbral, e.end, Edge::kOut);
    }
  }

  // A greatest elongation lies between the look before the middle one and
  // this one when the middle look is the farthest of the three.
  void Elongations(const Scene& s0, const Scene& s1, const Scene& s2) {
    for (const int k : kElongating) {
      if (!(elongating_ & (1u << k))) continue;
      const double d0 = ApparentDistance(s0, k), d1 = ApparentDistance(s1, k);
      const double d2 = ApparentDistance(s2, k);
      if (!(d1 > d0 && d1 >= d2)) continue;
      const double t = GoldenMaximum(
          s0.jdUt, s2.jdUt,
          [&](double when) { return ApparentDistance(maker_.At(when, 1u << k), k); }, kSecond);
      const Scene at = maker_.At(t, 1u << k);
      Event e;
      e.kind = at.eastKm[static_cast<std::size_t>(k)] > 0 ? EventKind::kEastElongation
                                                          : EventKind::kWestElongation;
      e.moon = k;
      e.time = t;
      elongations_.push_back({e, ApparentDistance(at, k)});
    }
  }

  void Crossings(const Scene& s0, const Scene& s1) {
    struct Crossing {
      EventKind kind;
      std::function<double(const Scene&)> latitude;  // of the Earth or the Sun over the rings
    };
    const Crossing crossings[] = {{EventKind::kEarthCrossesRings, EarthRingLatitude},
                                  {EventKind::kSunCrossesRings, SunRingLatitude}};
    for (const auto& crossing : crossings) {
      const double v0 = crossing.latitude(s0), v1 = crossing.latitude(s1);
      if ((v0 < 0) == (v1 < 0)) continue;
      Event e;
      e.kind = crossing.kind;
      e.northward = v1 >= 0;
      e.time = Bisect(
          s0.jdUt, s1.jdUt,
          [&](double when) {
            return (crossing.latitude(maker_.At(when, kNoMoon)) < 0) == (v0 < 0);
          },
          0.5 * kSecond);
      found_.push_back(e);
    }
  }

  std::vector<Event> Finish(double fromJd, double toJd) {
    // Of maxima nearer each other than a quarter orbit (a wobble of the
    // theory near the top), the greatest.
    for (std::size_t i = 0; i < elongations_.size(); ++i) {
      bool greatest = true;
      for (std::size_t j = 0; j < elongations_.size(); ++j) {
        const auto &a = elongations_[i], &b = elongations_[j];
        if (i == j || a.event.moon != b.event.moon) continue;
        const double quarterOrbit = MoonOf(a.event.moon).periodDays / 4;
        if (std::fabs(a.event.time - b.event.time) < quarterOrbit &&
            (b.distance > a.distance || (b.distance == a.distance && j < i))) {
          greatest = false;
        }
      }
      if (greatest) found_.push_back(elongations_[i].event);
    }
    std::vector<Event> events;
    for (const Event& e : found_) {
      if (e.time >= fromJd && e.time < toJd) events.push_back(e);
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
      if (x.time != y.time) return x.time < y.time;
      return x.moon < y.moon;
    });
    return events;
  }

  struct Elongation {
    Event event;
    double distance;  // km
  };

  // The centre's measure against the outline at the last two looks at a moon
  // from one side, for the partial events.
  struct Near {
    double t0 = 0, m0 = 0, t1 = 0, m1 = 0;
    int looks = 0;  // looks in a row that saw the moon
  };

  SceneMaker maker_;
  EventSearch search_;
  unsigned elongating_ = 0;  // the moons whose greatest elongations are sought, bit 1 << k
  std::array<std::array<Near, 2>, 9> near_{};  // [moon 1..8][from the Earth, from the Sun]
  double crossingsQuietUntil_ = 0;             // JD (UT) before which no ring crossing needs a look
  std::array<double, 9> quietUntil_{};         // [1..8] JD (UT) before which moon k needs no look
  std::map<std::pair<int, EventKind>, double> open_;  // start of each open event, by moon
                                                      // and kind
  std::vector<Event> found_;
  std::vector<Elongation> elongations_;
};

}  // namespace

namespace {

// Every kind with its properties.
struct KindFacts {
  EventKind kind;
  const char* text;  // for people
  const char* code;  // for JSON
  bool lasts;        // has a start and an end
};
constexpr KindFacts kKinds[] = {
    {EventKind::kTransit, "transit", "transit", true},
    {EventKind::kOccultation, "occultation", "occultation", true},
    {EventKind::kShadowTransit, "shadow transit", "shadow-transit", true},
    {EventKind::kEclipse, "eclipse", "eclipse", true},
    {EventKind::kEastElongation, "greatest eastern elongation", "east-elongation", false},
    {EventKind::kWestElongation, "greatest western elongation", "west-elongation", false},
    {EventKind::kEarthCrossesRings, "Earth crosses the ring plane", "earth-crosses-rings", false},
    {EventKind::kSunCrossesRings, "Sun crosses the ring plane", "sun-crosses-rings", false},
    {EventKind::kMutualOccultation, "mutual occultation", "mutual-occultation", true},
    {EventKind::kMutualEclipse, "mutual eclipse", "mutual-eclipse", true},
};

const KindFacts& FactsOf(EventKind kind) {
  for (const KindFacts& k : kKinds) {
    if (k.kind == kind) return k;
  }
  return kKinds[0];
}

}  // namespace

bool Lasts(EventKind kind) { return FactsOf(kind).lasts; }
std::string KindText(EventKind kind) { return FactsOf(kind).text; }
std::string KindCode(EventKind kind) { return FactsOf(kind).code; }
std::vector<EventKind> EveryKind() {
  std::vector<EventKind> kinds;
  for (const KindFacts& k : kKinds) kinds.push_back(k.kind);
  return kinds;
}
Span SpanOf(const Event& e) {
  if (!Lasts(e.kind)) return {e.time, e.time};
  const double from = std::isnan(e.contacts[0]) ? e.start : std::min(e.contacts[0], e.start);
  const double to = std::isnan(e.contacts[3]) ? e.end : std::max(e.contacts[3], e.end);
  return {from, to};
}

std::string ShapeText(MutualShape shape) {
  return shape == MutualShape::kTotal     ? "total"
         : shape == MutualShape::kAnnular ? "annular"
                                          : "partial";
}

std::string EventText(const Event& e) {
  if (e.kind == EventKind::kMutualOccultation || e.kind == EventKind::kMutualEclipse) {
    // "occults Dione, partial, 15%": what the active moon does to which.
    const long percent = std::lround(100 * e.lightLoss);
    return std::string(e.kind == EventKind::kMutualEclipse ? "eclipses " : "occults ") +
           MoonOf(e.passive).name + ", " + ShapeText(e.shape) + ", " + std::to_string(percent) +
           "%";
  }
  return (e.partial ? "partial " : "") + KindText(e.kind);
}

std::vector<Event> FindEvents(const SkySource& sky, double fromJd, double toJd,
                              EventSearch search) {
  std::vector<Event> events;
  if (search.moons || search.crossings) events = Finder(sky, search).Run(fromJd, toJd);
  if (!search.mutual || !sky.PlacesMoonsInSpace()) return events;
  std::vector<Event> mutual;
  for (const MutualEvent& m : FindMutualEvents(fromJd, toJd)) {
    Event e;
    e.kind =
        m.kind == MutualKind::kEclipse ? EventKind::kMutualEclipse : EventKind::kMutualOccultation;
    e.moon = m.active;
    e.passive = m.passive;
    e.time = m.time;
    e.start = m.contacts[0];
    e.end = m.contacts[3];
    e.contacts = m.contacts;
    e.penumbraStart = e.penumbraEnd = std::numeric_limits<double>::quiet_NaN();
    e.shape = m.shape;
    e.impactKm = m.impactKm;
    e.lightLoss = m.lightLoss;
    e.pairLightLoss = m.pairLightLoss;
    mutual.push_back(e);
  }
  std::vector<Event> all;
  all.reserve(events.size() + mutual.size());
  std::merge(events.begin(), events.end(), mutual.begin(), mutual.end(), std::back_inserter(all),
             [](const Event& a, const Event& b) { return a.time < b.time; });
  return all;
}

}  // namespace ringeye
