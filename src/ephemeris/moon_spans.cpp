// Chebyshev fits of the TASS moons, one span a moon.
#include "ephemeris/moon_spans.h"

#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/tass17_data.h"

namespace ringeye {

namespace {

// Fits moon i over span number n: the series at the span's Chebyshev nodes,
// turned into coefficients.
void Fit(MoonSpans& spans, std::size_t i, long long n) {
  const MoonSpanShape shape = MoonSpanShapes()[i];
  const int count = shape.coefficients;
  const double start = tass17::kEpochJd + static_cast<double>(n) * shape.days;
  // c_k = 2/N sum over the nodes x_j of f(x_j) T_k(x_j), with T_k by its
  // recurrence; c_0 is halved.
  auto& out = spans.coefficient[i];
  for (auto& k : out) k.fill(0);
  for (int j = 0; j < count; ++j) {
    const double x = std::cos(kTwoPi / 2 * (j + 0.5) / count);  // -1..1
    const MoonVectors v =
        TassMoonAt(static_cast<int>(i), start + (x + 1) / 2 * shape.days, TassFrame::kEquator);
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

// The fitted series of moon i at u (-1..1 across its span), by Clenshaw's rule.
MoonVectors Evaluate(const MoonSpans& spans, std::size_t i, double u) {
  const int count = MoonSpanShapes()[i].coefficients;
  const auto& a = spans.coefficient[i];
  std::array<double, 6> b1{}, b2{};
  for (int k = count - 1; k >= 1; --k) {
    const auto& ak = a[static_cast<std::size_t>(k)];
    for (std::size_t c = 0; c < 6; ++c) {
      const double b = 2 * u * b1[c] - b2[c] + ak[c];
      b2[c] = b1[c];
      b1[c] = b;
    }
  }
  MoonVectors v{};
  for (std::size_t c = 0; c < 3; ++c) {
    v.position[c] = u * b1[c] - b2[c] + a[0][c];
    v.velocity[c] = u * b1[c + 3] - b2[c + 3] + a[0][c + 3];
  }
  return v;
}

}  // namespace

const std::array<MoonSpanShape, 8>& MoonSpanShapes() {
  // Mimas, Enceladus, Tethys, Dione, Rhea, Titan, Iapetus, Hyperion.
  static constexpr std::array<MoonSpanShape, 8> kShapes = {{
      {4, 80},
      {4, 44},
      {8, 52},
      {8, 48},
      {16, 72},
      {16, 58},
      {16, 80},
      {32, 72},
  }};
  return kShapes;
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
    const double days = MoonSpanShapes()[i].days;
    const double at = (jdTdb - tass17::kEpochJd) / days;  // span number, with fraction
    const auto n = static_cast<long long>(std::floor(at));
    if (!spans.fitted[i] || spans.span[i] != n) {
      if (!spans.wasAsked[i] || spans.asked[i] != n) {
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
