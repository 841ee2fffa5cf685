// The two models behind one interface.
#include "ephemeris/sky_source.h"

#include <cmath>

#include "ephemeris/precise_sky.h"
#include "shell/moon_table.h"

namespace ringeye {

namespace {

// The moons on circles at their angles from the mean elements of 1980, all
// in single precision.
class Classic final : public SkySource {
 public:
  std::string_view Name() const override { return "classic"; }
  std::string_view Summary() const override { return "classic model (mean circular orbits)"; }
  std::string_view Caption() const override { return "classic model"; }
  std::string_view ScreenLabel() const override { return ""; }
  std::string_view Credits() const override {
    return "Positions from mean orbital elements of 1980";
  }
  YearSpan Years() const override { return {-D(kYearLimit), D(kYearLimit)}; }
  bool CivilCalendar() const override { return false; }
  bool PlacesMoonsInSpace() const override { return false; }

  // The order matters: TurnIapetusOrbit reads Saturn's co-declination and right ascension and the
  // ring pole, which ComputeClassicSky has just stored in the record.
  void Fill(ObservationState& s) const override {
    ComputeClassicSky(s);
    TurnIapetusOrbit(s);
  }
  bool InFront(const ObservationState& s, int k) const override {
    // A moon counts as nearer the Earth when its orbital angle lies within a quarter turn of 0,
    // where the cosine is positive; at angle pi the cosine is -1 and the moon is behind.
    return std::cos(D(s.satelliteAngle[Ix(k)])) > 0;
  }
  OffsetKm Offset(const ObservationState& s, int view, int k) const override {
    const OffsetKm o = OrbitOffsetKm(s, view, k, D(s.satelliteAngle[Ix(k)]));
    // Only Iapetus in the Earth view is turned; every other case keeps the unturned orbit offset.
    if (view != kEarthView || k != kIapetus) return o;
    const double rho = OrbitTurn(s, view, k);
    // A rotation by rho. For example, rho = pi/2 takes (u, w) = (1, 0) to (0, -1).
    return {std::cos(rho) * o.u + std::sin(rho) * o.w, -std::sin(rho) * o.u + std::cos(rho) * o.w};
  }
  SkyOffsetKm OnSky(const ObservationState& s, int k) const override {
    // The Earth view's right and down serve as east and north here.
    const OffsetKm o = Offset(s, kEarthView, k);
    return {o.u, o.w};
  }
};

// The moons from TASS 1.7 and the planets from VSOP87, over the classic
// computation, which it corrects.
class Precise final : public SkySource {
 public:
  std::string_view Name() const override { return "precise"; }
  std::string_view Summary() const override {
    return "precise model (TASS 1.7 moons, VSOP87 planets)";
  }
  std::string_view Caption() const override { return "precise model (TASS 1.7)"; }
  std::string_view ScreenLabel() const override { return "precise moons"; }
  std::string_view Credits() const override {
    return "Positions from TASS 1.7 (moons) and VSOP87 (planets)";
  }
  YearSpan Years() const override { return {kPreciseFirstYear, kPreciseLastYear}; }
  bool CivilCalendar() const override { return true; }
  bool PlacesMoonsInSpace() const override { return true; }

  // ComputePreciseSky expects the classic values and overwrites Saturn's geometry, so
  // TurnIapetusOrbit runs last and turns Iapetus's orbit as the precise Saturn stands.
  void Fill(ObservationState& s) const override {
    ComputeClassicSky(s);
    ComputePreciseSky(s);
    TurnIapetusOrbit(s);
  }
  bool InFront(const ObservationState& s, int k) const override { return s.moonDepthKm[Ix(k)] < 0; }
  // The precise offsets need no turn, Iapetus's neither.
  OffsetKm Offset(const ObservationState& s, int view, int k) const override {
    const std::size_t i = Ix(k);
    // The second offset depends on the view: toward the Earth in the polar view, toward the
    // projected pole otherwise.
    return {s.moonAlongRingsKm[i],
            view == kPolarView ? s.moonTowardEarthKm[i] : s.moonTowardPoleKm[i]};
  }
  SkyOffsetKm OnSky(const ObservationState& s, int k) const override {
    return {s.moonEastKm[Ix(k)], s.moonNorthKm[Ix(k)]};
  }
};

}  // namespace

const SkySource& ClassicSky() {
  // A function-local static is built once, on the first call, and the same object is returned
  // thereafter.
  static const Classic sky;
  return sky;
}

const SkySource& PreciseSky() {
  static const Precise sky;
  return sky;
}

const SkySource* SkyNamed(std::string_view name) {
  for (const SkySource* sky : {&ClassicSky(), &PreciseSky()}) {
    // The names must match exactly; no match leaves the loop and yields nullptr.
    if (sky->Name() == name) return sky;
  }
  return nullptr;
}

// A record whose sky is null runs on the classic model.
const SkySource& SkyOf(const ObservationState& s) { return s.sky ? *s.sky : ClassicSky(); }

}  // namespace ringeye
