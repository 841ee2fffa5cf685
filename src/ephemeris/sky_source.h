// The model of the sky a program runs on: the classic one (mean circular
// orbits, single precision) or the precise one (TASS 1.7 moons, VSOP87
// planets). A program chooses one where it starts (--moons) and puts it in
// the record; everything after asks it, none tests which one it is.
#pragma once

#include <string_view>

#include "ephemeris/sky_geometry.h"
#include "shell/observation_state.h"

namespace ringeye {

// The first and last year a model goes to, both included.
struct YearSpan {
  double first, last;
};

// The years beyond which no model goes: the calendar's fields stay finite and
// exact to the minute within them.
inline constexpr float kYearLimit = 1e6f;
// The years the precise model's theories hold for.
inline constexpr float kPreciseFirstYear = 1600;
inline constexpr float kPreciseLastYear = 2500;

class SkySource {
 public:
  virtual ~SkySource() = default;

  // "classic" or "precise", as the programs' --moons option takes it.
  virtual std::string_view Name() const = 0;
  // The model in a few words, for the tools' headers ("classic model (mean
  // circular orbits)") and for a chart's caption ("classic model").
  virtual std::string_view Summary() const = 0;
  virtual std::string_view Caption() const = 0;
  // What the screen says of the model under the time lines and in the
  // window's title; empty for the classic model, which says nothing.
  virtual std::string_view ScreenLabel() const = 0;
  // The exit screen's line on where the positions come from.
  virtual std::string_view Credits() const = 0;

  // Whether the model's dates are the civil calendar's (no 1900-02-29), or
  // the model's own, with every fourth year a leap year.
  virtual bool CivilCalendar() const = 0;

  // The years the model goes to; a year within them holds.
  virtual YearSpan Years() const = 0;
  bool Holds(double year) const { return year >= Years().first && year <= Years().last; }

  // True when each moon has a place in space (depth, offsets on the sky,
  // separation and position angle): its mark is drawn from its offsets over
  // the finished picture, hidden by the globe and the shadow. False when the
  // moons run on circular orbits at their angles, drawn as the orbits are.
  virtual bool PlacesMoonsInSpace() const = 0;

  // Fills every sky field of the record (the Julian date, the planets,
  // Saturn's place and tilt, the moons) for the instant in its UT fields.
  virtual void Fill(ObservationState& s) const = 0;
  // Whether moon k (1..8) is nearer the Earth than Saturn's centre, and its
  // offset from Saturn's centre in a view (see MoonOffsetKm), as the last
  // Fill left them.
  virtual bool InFront(const ObservationState& s, int k) const = 0;
  virtual OffsetKm Offset(const ObservationState& s, int view, int k) const = 0;
  // Its offset on the sky (see MoonSkyOffsetKm).
  virtual SkyOffsetKm OnSky(const ObservationState& s, int k) const = 0;
};

const SkySource& ClassicSky();
const SkySource& PreciseSky();

// The model named as --moons takes it, or nullptr for any other text.
const SkySource* SkyNamed(std::string_view name);

// The record's model: the one its program chose, the classic one by default.
const SkySource& SkyOf(const ObservationState& s);

}  // namespace ringeye
