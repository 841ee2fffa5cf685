// The mutual events' search: every pair of moons looked at every ten
// minutes, each close approach narrowed to its least separation, its
// contacts and how much light it takes.
#include "almanac/mutual.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "almanac/narrowing.h"
#include "ephemeris/constants.h"
#include "ephemeris/globe.h"
#include "ephemeris/moon_light.h"
#include "ephemeris/moon_spans.h"
#include "ephemeris/precise_sky.h"
#include "ephemeris/sky_source.h"
#include "shell/moon_table.h"

namespace ringeye {

namespace {

constexpr double kStepDays = 10.0 / 1440;  // between looks
constexpr double kSecond = 1.0 / 86400;    // days
constexpr double kLightKmPerDay = kLightAuPerDay * kAuKm;
constexpr double kHalfTurn = kTwoPi / 2;  // rad
// How far a close approach between looks may lie below the nearer look:
// two moons' relative motion over half a step, km (30 km/s at most).
constexpr double kMissedKm = 30 * 86400 * kStepDays / 2;

// The eight moons at one instant of observation from the Earth's centre.
struct Snapshot {
  double jdUt = 0;           // the instant, Julian date, UT
  std::array<Vec3, 9> at{};  // [1..8] km from Saturn's centre, as the light to the Earth left each
  std::array<Vec3, 9> velocity{};  // [1..8] km/day
  std::array<Vec3, 9> seen{};      // [1..8] km, each moon from the Earth
  Vec3 lineOfSight{};              // unit, from the Earth toward Saturn
  Vec3 sun{};                      // unit, from Saturn toward the Sun
  Vec3 pole{};                     // unit, Saturn's north pole
  double sunDistanceKm = 0;        // Saturn from the Sun, km
};

class Sky {
 public:
  Sky() {
    InitialiseState(state_);
    state_.sky = &PreciseSky();
    state_.moonSpans.cut = MoonSpans::Cut::kAlmanac;
  }
  Snapshot At(double jdUt) {
    Snapshot s;
    s.jdUt = jdUt;
    const PrecisePlanets p = PrecisePlanetsAt(jdUt, state_.earthNodes, state_.saturnNodes);
    const auto moons = TassMoonsThroughSpans(p.jdTt - p.lightTimeDays, state_.moonSpans);
    for (int k = 1; k <= kMoonCount; ++k) {
      const MoonVectors& mv = moons[static_cast<std::size_t>(TassIndex(k))];
      const double extra = Dot(mv.position, p.lineOfSight) / kLightAuPerDay;  // days
      const Vec3 m = Minus(mv.position, Scaled(mv.velocity, extra));
      s.at[Ix(k)] = Scaled(m, kAuKm);
      s.velocity[Ix(k)] = Scaled(mv.velocity, kAuKm);
      s.seen[Ix(k)] = Scaled(Plus(p.toSaturn, m), kAuKm);
    }
    const double sunDistance = std::sqrt(Dot(p.saturn, p.saturn));
    s.lineOfSight = p.lineOfSight;
    s.sun = Scaled(p.saturn, -1 / sunDistance);
    s.pole = p.pole;
    s.sunDistanceKm = sunDistance * kAuKm;
    return s;
  }

 private:
  ObservationState state_;  // the planets' and the moons' caches
};

// Two moons at one instant, seen as the kind of event sees them: which is
// in front, how far apart their centres stand at the passive moon, and the
// separations at which the discs (or the shadow and the disc) touch.
struct PairLook {
  int active = 0, passive = 0;
  double separation = 0;      // km, at the passive moon
  double outer = 0;           // km: touching from outside (first and last contacts)
  double inner = 0;           // km: touching from inside (total or annular), 0 when it cannot
  double activeRadius = 0;    // km at the passive moon: the active disc, or its umbra
  double penumbraRadius = 0;  // km, an eclipse's penumbra; 0 for an occultation
  MutualShape shape = MutualShape::kPartial;
};

double RadiusOf(int k) { return MoonOf(k).radiusKm; }

PairLook Occultation(const Snapshot& s, int i, int j) {
  const double di = std::sqrt(Dot(s.seen[Ix(i)], s.seen[Ix(i)]));
  const double dj = std::sqrt(Dot(s.seen[Ix(j)], s.seen[Ix(j)]));
  PairLook look;
  look.active = di < dj ? i : j;
  look.passive = di < dj ? j : i;
  const double da = std::min(di, dj), dp = std::max(di, dj);
  const Vec3 ua = Scaled(s.seen[Ix(look.active)], 1 / da);
  const Vec3 up = Scaled(s.seen[Ix(look.passive)], 1 / dp);
  const Vec3 apart = Minus(ua, up);
  look.separation = std::sqrt(Dot(apart, apart)) * dp;
  const double ra = RadiusOf(look.active) * dp / da, rp = RadiusOf(look.passive);
  look.activeRadius = ra;
  look.outer = ra + rp;
  look.inner = std::fabs(ra - rp);
  return look;
}

PairLook Eclipse(const Snapshot& s, int i, int j) {
  PairLook look;
  const bool iNearer = Dot(s.at[Ix(i)], s.sun) > Dot(s.at[Ix(j)], s.sun);
  look.active = iNearer ? i : j;
  look.passive = iNearer ? j : i;
  const std::size_t a = Ix(look.active), p = Ix(look.passive);
  // The sunlight that reaches the passive moon as its light to the Earth
  // leaves it passed the active moon a little earlier: the active moon
  // moved back by the difference.
  const double depthA = Dot(s.at[a], s.lineOfSight), depthP = Dot(s.at[p], s.lineOfSight);
  const double lead = ((depthA - depthP) - Dot(Minus(s.at[a], s.at[p]), s.sun)) / kLightKmPerDay;
  const Vec3 active = Plus(s.at[a], Scaled(s.velocity[a], lead));
  const Vec3 apart = Minus(active, s.at[p]);
  const double behind = Dot(apart, s.sun);  // km the passive moon lies beyond the active one
  const Vec3 across = Minus(apart, Scaled(s.sun, behind));
  look.separation = std::sqrt(Dot(across, across));
  const double spread = behind * kSunRadiusKm / s.sunDistanceKm;
  const double ra = RadiusOf(look.active), rp = RadiusOf(look.passive);
  look.activeRadius = std::max(ra - spread, 0.0);  // the umbra at the passive moon
  look.penumbraRadius = ra + spread;
  look.outer = look.penumbraRadius + rp;
  look.inner = look.activeRadius > 0 ? std::fabs(look.activeRadius - rp) : 0;
  return look;
}

PairLook LookAt(const Snapshot& s, MutualKind kind, int i, int j) {
  return kind == MutualKind::kOccultation ? Occultation(s, i, j) : Eclipse(s, i, j);
}

// Whether moon k is behind Saturn's globe as seen from the Earth, or in
// Saturn's shadow.
bool HiddenBySaturn(const Snapshot& s, int k) {
  const Vec3& m = s.at[Ix(k)];
  const Vec3 toEarth = Scaled(s.lineOfSight, -1);
  const bool behind = Dot(m, toEarth) < 0 && OutlineMeasureAt(m, s.pole, toEarth, 0) < 0;
  const bool shaded = Dot(m, s.sun) < 0 && OutlineMeasureAt(m, s.pole, s.sun, 0) < 0;
  return behind || shaded;
}

// The passive moon's light a photometer sees beside the active moon's: its
// share of the two, by their magnitudes at the same distances.
double PassiveShare(int active, int passive) {
  const double fa = std::pow(10, -0.4 * MoonMagnitude(active, 1, 1, 0, 0));
  const double fp = std::pow(10, -0.4 * MoonMagnitude(passive, 1, 1, 0, 0));
  return fp / (fa + fp);
}

class Search {
 public:
  // One pair and kind around a close approach between looks at t0 and t2.
  void Narrow(MutualKind kind, int i, int j, double t0, double t2, double fromJd, double toJd,
              std::vector<MutualEvent>& out) {
    auto look = [&](double t) { return LookAt(sky_.At(t), kind, i, j); };
    const double t = GoldenMaximum(
        t0, t2, [&](double when) { return -look(when).separation; }, kSecond / 2);
    if (t < fromJd || t >= toJd) return;
    const Snapshot middle = sky_.At(t);
    const PairLook at = LookAt(middle, kind, i, j);
    if (at.separation >= at.outer) return;
    if (HiddenBySaturn(middle, at.passive)) return;

    MutualEvent e;
    e.kind = kind;
    e.active = at.active;
    e.passive = at.passive;
    e.time = t;
    e.impactKm = at.separation;
    const double rp = RadiusOf(at.passive);
    if (at.activeRadius >= rp && at.separation <= at.activeRadius - rp) {
      e.shape = MutualShape::kTotal;
    } else if (at.activeRadius > 0 && at.activeRadius < rp &&
               at.separation <= rp - at.activeRadius) {
      e.shape = MutualShape::kAnnular;
    }
    // The contacts: where the separation crosses the touching distances.
    auto outside = [&](double when) {
      const PairLook l = look(when);
      return l.separation > l.outer;
    };
    auto within = [&](double when) {
      const PairLook l = look(when);
      return l.separation < l.inner;
    };
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    e.contacts = {Edge(t, -1, outside), kNaN, kNaN, Edge(t, 1, outside)};
    if (e.shape != MutualShape::kPartial) {
      e.contacts[1] = Bisect(
          e.contacts[0], t, [&](double when) { return !within(when); }, kSecond / 2);
      e.contacts[2] = Bisect(t, e.contacts[3], within, kSecond / 2);
    }
    const double disc = kHalfTurn * rp * rp;
    if (kind == MutualKind::kOccultation) {
      e.lightLoss = DiscOverlap(rp, at.activeRadius, at.separation) / disc;
    } else {
      const double umbra = DiscOverlap(rp, at.activeRadius, at.separation) / disc;
      const double penumbra = DiscOverlap(rp, at.penumbraRadius, at.separation) / disc;
      e.lightLoss = umbra + (penumbra - umbra) / 2;
    }
    e.pairLightLoss = e.lightLoss * PassiveShare(at.active, at.passive);
    out.push_back(e);
  }

  Sky& sky() { return sky_; }

 private:
  // The instant nearest t, going back (way -1) or on (+1), where outside(t)
  // turns true: stepped out a minute at a time, then halved to a second.
  double Edge(double t, int way, const std::function<bool(double)>& outside) {
    constexpr double kMinute = 1.0 / 1440;
    double inside = t, out = t + way * kMinute;
    for (int n = 0; !outside(out) && n < 24 * 60; ++n) {
      inside = out;
      out += way * kMinute;
    }
    const double a = std::min(inside, out), b = std::max(inside, out);
    if (way < 0) return Bisect(a, b, outside, kSecond / 2);
    return Bisect(
        a, b, [&](double when) { return !outside(when); }, kSecond / 2);
  }

  Sky sky_;
};

}  // namespace

double DiscOverlap(double a, double b, double d) {
  if (a <= 0 || b <= 0 || d >= a + b) return 0;
  const double smaller = std::min(a, b);
  if (d <= std::fabs(a - b)) return kHalfTurn * smaller * smaller;
  const double alpha = std::acos(std::clamp((d * d + a * a - b * b) / (2 * d * a), -1.0, 1.0));
  const double beta = std::acos(std::clamp((d * d + b * b - a * a) / (2 * d * b), -1.0, 1.0));
  return a * a * (alpha - std::sin(2 * alpha) / 2) + b * b * (beta - std::sin(2 * beta) / 2);
}

std::vector<MutualEvent> FindMutualEvents(double fromJd, double toJd) {
  Search search;
  std::vector<MutualEvent> events;
  constexpr std::array<MutualKind, 2> kKinds = {MutualKind::kOccultation, MutualKind::kEclipse};
  // The last three separations of every pair and kind, km.
  struct Track {
    double s0 = 0, s1 = 0;  // km, two looks and one look ago
    int seen = 0;
  };
  std::array<std::array<std::array<Track, 9>, 9>, 2> tracks{};
  for (double t = fromJd - kStepDays;; t += kStepDays) {
    const Snapshot now = search.sky().At(t);
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
      for (int i = 1; i <= kMoonCount; ++i) {
        for (int j = i + 1; j <= kMoonCount; ++j) {
          const PairLook look = LookAt(now, kKinds[kind], i, j);
          Track& tr = tracks[kind][Ix(i)][Ix(j)];
          // A least separation among the last three looks, near enough to
          // touching that a closer one may lie between them.
          if (tr.seen >= 2 && tr.s1 < tr.s0 && tr.s1 <= look.separation &&
              tr.s1 < look.outer + kMissedKm) {
            search.Narrow(kKinds[kind], i, j, t - 2 * kStepDays, t, fromJd, toJd, events);
          }
          tr.s0 = tr.s1;
          tr.s1 = look.separation;
          tr.seen += 1;
        }
      }
    }
    if (t > toJd) break;
  }
  std::sort(events.begin(), events.end(),
            [](const MutualEvent& a, const MutualEvent& b) { return a.time < b.time; });
  return events;
}

}  // namespace ringeye
