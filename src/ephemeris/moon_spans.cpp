// Chebyshev fits of the TASS moons, one span a moon.
#include "ephemeris/moon_spans.h"

#include <cmath>
#include <utility>

#include "ephemeris/tass17_data.h"
#include "ephemeris/tass17_nodes.h"

namespace ringeye {

namespace {

using Cut = MoonSpans::Cut;

// Moon i's nodes for the sky's spans, made when its first span is fitted
// (each a constant table, built once).
template <std::size_t I>
const TassNodes& NodesFor() {
  static const TassNodes kNodes(static_cast<int>(I), MoonSpanShapes(Cut::kSky)[I].days,
                                MoonSpanShapes(Cut::kSky)[I].coefficients);
  return kNodes;
}
const TassNodes& NodesOf(std::size_t i) {
  static constexpr const TassNodes& (*kNodes[])() = {NodesFor<0>, NodesFor<1>, NodesFor<2>,
                                                     NodesFor<3>, NodesFor<4>, NodesFor<5>,
                                                     NodesFor<6>, NodesFor<7>};
  return kNodes[i]();
}

// Fits moon i over span number n: the series at the span's Chebyshev nodes,
// turned into coefficients.
void Fit(MoonSpans& spans, std::size_t i, long long n) {
  // The fit before this one is kept; the kept one, when it is span n, is
  // taken back instead of fitted again.
  const bool back = spans.kept[i] && spans.keptSpan[i] == n;
  if (spans.fitted[i]) {
    std::swap(spans.coefficient[i], spans.keptCoefficient[i]);
    spans.keptSpan[i] = spans.span[i];
    spans.kept[i] = true;
  }
  if (back) {
    spans.span[i] = n;
    spans.fitted[i] = true;
    return;
  }
  const MoonSpanShape shape = MoonSpanShapes(spans.cut)[i];
  const int count = shape.coefficients;
  const double start = tass17::kEpochJd + static_cast<double>(n) * shape.days;
  std::array<MoonVectors, MoonSpans::kMaxCoefficients> at;
  if (spans.cut == Cut::kSky) {
    NodesOf(i).At(start, at.data());
  } else {
    for (int j = 0; j < count; ++j) {
      at[static_cast<std::size_t>(j)] =
          TassMoonAt(static_cast<int>(i), NodeInstant(start, shape.days, ChebyshevNode(j, count)),
                     TassFrame::kEquator);
    }
  }
  // c_k = 2/N sum over the nodes x_j of f(x_j) T_k(x_j), with T_k by its
  // recurrence; c_0 is halved.
  auto& out = spans.coefficient[i];
  for (auto& k : out) k.fill(0);
  for (int j = 0; j < count; ++j) {
    const double x = ChebyshevNode(j, count);
    const MoonVectors& v = at[static_cast<std::size_t>(j)];
    const double f[6] = {v.position[0], v.position[1], v.position[2],
                         v.velocity[0], v.velocity[1], v.velocity[2]};
    double before = 1, now = x;  // T_{k-1}, T_k
    for (std::size_t c = 0; c < 6; ++c) out[0][c] += f[c];
    for (int k = 1; k < count; ++k) {
      for (std::size_t c = 0; c < 6; ++c) out[static_cast<std::size_t>(k)][c] += f[c] * now;
      const double next = 2 * x * now - before;
      before = now;
      now = next;
    }
  }
  for (int k = 0; k < count; ++k) {
    for (double& c : out[static_cast<std::size_t>(k)]) c *= (k == 0 ? 1.0 : 2.0) / count;
  }
  spans.span[i] = n;
  spans.fitted[i] = true;
}

// Two of a row's six components, worked on together (the same operations,
// in the same order, as one at a time).
using Pair = double __attribute__((vector_size(16)));
Pair PairAt(const double* p) {
  Pair v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}

// The fitted series of moon i at u (-1..1 across its span), by Clenshaw's rule.
MoonVectors Evaluate(const MoonSpans& spans, std::size_t i, double u) {
  const int count = MoonSpanShapes(spans.cut)[i].coefficients;
  const auto& a = spans.coefficient[i];
  const Pair twoU = {2 * u, 2 * u}, us = {u, u};
  // b_{k+1} and b_{k+2} of x and y, z and x', y' and z'.
  Pair xy1 = {}, zx1 = {}, yz1 = {}, xy2 = {}, zx2 = {}, yz2 = {};
  for (int k = count - 1; k >= 1; --k) {
    const double* ak = a[static_cast<std::size_t>(k)].data();
    const Pair xy = twoU * xy1 - xy2 + PairAt(ak);
    const Pair zx = twoU * zx1 - zx2 + PairAt(ak + 2);
    const Pair yz = twoU * yz1 - yz2 + PairAt(ak + 4);
    xy2 = xy1, zx2 = zx1, yz2 = yz1;
    xy1 = xy, zx1 = zx, yz1 = yz;
  }
  const double* a0 = a[0].data();
  const Pair xy = us * xy1 - xy2 + PairAt(a0);
  const Pair zx = us * zx1 - zx2 + PairAt(a0 + 2);
  const Pair yz = us * yz1 - yz2 + PairAt(a0 + 4);
  return {{xy[0], xy[1], zx[0]}, {zx[1], yz[0], yz[1]}};
}

}  // namespace

const std::array<MoonSpanShape, 8>& MoonSpanShapes(MoonSpans::Cut cut) {
  // Mimas, Enceladus, Tethys, Dione, Rhea, Titan, Iapetus, Hyperion.
  static constexpr std::array<MoonSpanShape, 8> kSky = {{
      {1, 26},
      {1, 16},
      {2, 20},
      {2, 16},
      {2, 16},
      {4, 20},
      {4, 28},
      {8, 24},
  }};
  static constexpr std::array<MoonSpanShape, 8> kAlmanac = {{
      {4, 80},
      {4, 44},
      {8, 52},
      {8, 48},
      {16, 72},
      {16, 58},
      {16, 80},
      {32, 72},
  }};
  return cut == Cut::kSky ? kSky : kAlmanac;
}

std::array<MoonVectors, 8> TassMoonsThroughSpans(double jdTdb, MoonSpans& spans, unsigned which) {
  if (!spans.enabled && which == 0xFF) return TassMoonsAt(jdTdb, TassFrame::kEquator);
  std::array<MoonVectors, 8> out{};
  for (std::size_t i = 0; i < 8; ++i) {
    if (!(which & (1u << i))) continue;
    if (!spans.enabled) {
      out[i] = TassMoonAt(static_cast<int>(i), jdTdb, TassFrame::kEquator);
      continue;
    }
    const double days = MoonSpanShapes(spans.cut)[i].days;
    const double at = (jdTdb - tass17::kEpochJd) / days;  // span number, with fraction
    const auto n = static_cast<long long>(std::floor(at));
    if (!spans.fitted[i] || spans.span[i] != n) {
      // The sky walking on from the span fitted into the next (or back into
      // the one before) is fitted at once.
      const bool walking = spans.cut == Cut::kSky && spans.fitted[i] &&
                           (spans.span[i] == n - 1 || spans.span[i] == n + 1);
      if (!walking && (!spans.wasAsked[i] || spans.asked[i] != n)) {
        // The first instant of this span: the series itself, and the span noted.
        spans.asked[i] = n;
        spans.wasAsked[i] = true;
        out[i] = TassMoonAt(static_cast<int>(i), jdTdb, TassFrame::kEquator);
        continue;
      }
      Fit(spans, i, n);
    }
    out[i] = Evaluate(spans, i, 2 * (at - static_cast<double>(n)) - 1);
  }
  return out;
}

}  // namespace ringeye
