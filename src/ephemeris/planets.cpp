// The Earth and Saturn from VSOP87B, kept at nodes and interpolated.
#include "ephemeris/planets.h"

#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/tass17.h"
#include "ephemeris/vsop87.h"

namespace ringeye {

namespace {

// Days between the stored theory positions: half a day for the Earth, four for Saturn.
double Spacing(Planet planet) {
  return planet == Planet::kEarth ? kEarthNodeDays : kSaturnNodeDays;
}

// Node n lives in slot n mod kSlots and is summed from the theory only when that slot is empty or
// holds another node. The returned reference points into the record, so it changes when the slot
// is refilled.
const std::array<double, 3>& Node(Planet planet, long long node, PlanetNodes& nodes) {
  const auto slots = static_cast<long long>(PlanetNodes::kSlots);
  // Adding slots and taking the remainder again keeps negative node numbers in range.
  const auto slot = static_cast<std::size_t>(((node % slots) + slots) % slots);
  if (!nodes.filled[slot] || nodes.node[slot] != node) {
    nodes.position[slot] =
        HeliocentricPositionDirect(planet, static_cast<double>(node) * Spacing(planet));
    nodes.node[slot] = node;
    nodes.filled[slot] = true;
  }
  return nodes.position[slot];
}

}  // namespace

Vec3 HeliocentricPositionDirect(Planet planet, double jdTt) {
  const int which = planet == Planet::kEarth ? 0 : 1;
  const EclipticLbr p = ToFk5(Vsop87At(TrimmedVsop87(), which, jdTt), jdTt);
  return Turn(EclipticToEquator(), CartesianOf(p));
}

Vec3 HeliocentricPosition(Planet planet, double jdTt, PlanetNodes& nodes) {
  const double h = Spacing(planet);
  const double at = jdTt / h;  // node number, with fraction
  const auto i = static_cast<long long>(std::floor(at));
  // At f = 0 the weights come to 0, 1, 0, 0, so a node's own instant returns that node's position
  // exactly.
  const double f = at - static_cast<double>(i);  // 0..1 between nodes i and i + 1
  // Cubic Lagrange weights of nodes i-1, i, i+1, i+2.
  const double w[4] = {-f * (f - 1) * (f - 2) / 6, (f + 1) * (f - 1) * (f - 2) / 2,
                       -(f + 1) * f * (f - 2) / 2, (f + 1) * f * (f - 1) / 6};
  Vec3 out{};
  for (int j = 0; j < 4; ++j) {
    // Nodes i-1 to i+2 surround the instant; with few slots, neighbouring calls reuse them.
    const auto& p = Node(planet, i - 1 + j, nodes);
    for (std::size_t c = 0; c < 3; ++c) out[c] += w[j] * p[c];
  }
  return out;
}

}  // namespace ringeye
