// Mutual events of the moons, as observing campaigns time them: one moon
// (the active one) passing in front of another (the passive one) as seen
// from the Earth (a mutual occultation), or its shadow falling on the other
// as seen from the Sun (a mutual eclipse). Precise model only. Pure: no
// screen, no clock, no files.
#pragma once

#include <array>
#include <vector>

#include "ephemeris/vectors.h"

namespace ringeye {

enum class MutualKind { kOccultation, kEclipse };

// How the passive moon's disc is covered at the middle.
enum class MutualShape {
  kPartial,  // part of it
  kTotal,    // all of it (by the active moon, or by its umbra)
  kAnnular,  // the active moon (or its umbra) wholly inside it
};

struct MutualEvent {
  MutualKind kind = MutualKind::kOccultation;
  int active = 0, passive = 0;  // moons 1..8
  double time = 0;              // Julian date (UT) of the least separation, seen from the Earth
  // Julian dates (UT): the discs (or the active moon's penumbra and the
  // passive disc) first touching, the inner contacts of a total or annular
  // one (NaN otherwise), and last touching.
  std::array<double, 4> contacts{};
  MutualShape shape = MutualShape::kPartial;
  double impactKm = 0;  // the least separation of the centres at the passive moon, km
  // The passive moon's loss of light at the middle, 0..1: for an
  // occultation the fraction of its disc the active moon covers; for an
  // eclipse the fraction in the active moon's umbra plus half the fraction
  // in its penumbra alone. Uniform discs.
  double lightLoss = 0;
  // The same as a fraction of the two moons' light together, as a
  // photometer that does not split them sees it (by their magnitudes).
  double pairLightLoss = 0;
};

// The area two discs of radii a and b share, centres d apart (any units).
double DiscOverlap(double a, double b, double d);

// Every mutual occultation and eclipse whose middle lies in [fromJd, toJd)
// (Julian dates, UT), in time order, times to the second. Events while the
// passive moon is behind Saturn's globe or in Saturn's shadow are left out.
std::vector<MutualEvent> FindMutualEvents(double fromJd, double toJd);

}  // namespace ringeye
