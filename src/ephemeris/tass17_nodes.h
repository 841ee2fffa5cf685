// One moon of TASS 1.7 at the Chebyshev nodes of a span of days, for fitting:
// each term's turn from the span's middle to each node is worked out once,
// when the nodes are made, so that a span asks one sine and cosine of each
// term instead of one at every node. The vectors agree with TassMoonAt at
// the same instants to within rounding (1e-15 AU).
#pragma once

#include <cstddef>
#include <vector>

#include "ephemeris/tass17.h"

namespace ringeye {

// Node j (0..count-1) of the `count` Chebyshev nodes, x_j = cos(pi (j + 1/2) / count), -1..1.
double ChebyshevNode(int j, int count);

// The instant of node x in the span of `days` beginning at startJd.
inline double NodeInstant(double startJd, double days, double x) {
  return startJd + (x + 1) / 2 * days;
}

class TassNodes {
 public:
  // Moon `index` (TASS order) at the `count` Chebyshev nodes of spans `days` long.
  TassNodes(int index, double days, int count);

  // The moon at every node of the span beginning at startJdTdb (out[j], J2000 equator).
  void At(double startJdTdb, MoonVectors* out) const;

 private:
  // Terms that share their series and multipliers, [begin, end) in terms_.
  struct Group {
    std::size_t begin, end;
    int series;
    int multiplier[7];
    bool multiplied;
  };
  int index_;
  double days_;
  std::size_t count_;
  std::vector<double> node_;   // x_j
  std::vector<int> terms_;     // the moon's own terms, then those of the long-period longitudes
  std::size_t ownTerms_;       // how many of terms_ are the moon's own
  unsigned multipliedBy_;      // bit k: the moon's terms use Lambda_k
  std::vector<int> lambdaOf_;  // for each long-period term, the moon whose Lambda it adds to
  std::vector<Group> groups_;
  // [j * terms + slot], j in the first half: cos and sin of the term's turn
  // from the middle to node j (node count - 1 - j turns the other way).
  std::vector<double> turnCos_, turnSin_;
};

}  // namespace ringeye
