// Chebyshev fits of the TASS moons, one span a moon.
#include "ephemeris/moon_spans.h"

#include <algorithm>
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

// The fitted series of the moons listed in order[0..count) at u[i] (-1..1
// across moon i's span), by Clenshaw's rule, into out. The moons' recurrences
// are independent, so they run side by side, each from its own last
// coefficient (order lists the moons by decreasing number of coefficients).
void Evaluate(const MoonSpans& spans, const std::array<std::size_t, 8>& order, std::size_t count,
              const std::array<double, 8>& u, std::array<MoonVectors, 8>& out) {
  if (count == 0) return;
  const auto& shapes = MoonSpanShapes();
  std::array<std::array<double, 6>, 8> b1{}, b2{};
  std::size_t active = 0;  // order[0..active) have begun
  for (int k = shapes[order[0]].coefficients - 1; k >= 1; --k) {
    while (active < count && shapes[order[active]].coefficients > k) ++active;
    for (std::size_t n = 0; n < active; ++n) {
      const std::size_t i = order[n];
      const auto& ak = spans.coefficient[i][static_cast<std::size_t>(k)];
      auto& c1 = b1[i];
      auto& c2 = b2[i];
      const double twoU = 2 * u[i];
      for (std::size_t c = 0; c < 6; ++c) {
        const double b = twoU * c1[c] - c2[c] + ak[c];
        c2[c] = c1[c];
        c1[c] = b;
      }
    }
  }
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t i = order[n];
    const auto& a0 = spans.coefficient[i][0];
    for (std::size_t c = 0; c < 3; ++c) {
      out[i].position[c] = u[i] * b1[i][c] - b2[i][c] + a0[c];
      out[i].velocity[c] = u[i] * b1[i][c + 3] - b2[i][c + 3] + a0[c + 3];
    }
  }
}

// The moons by TASS index, most coefficients first.
const std::array<std::size_t, 8>& MoonsByCoefficients() {
  static const std::array<std::size_t, 8> kOrder = [] {
    std::array<std::size_t, 8> order{0, 1, 2, 3, 4, 5, 6, 7};
    std::stable_sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
      return MoonSpanShapes()[a].coefficients > MoonSpanShapes()[b].coefficients;
    });
    return order;
  }();
  return kOrder;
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
  std::array<double, 8> u{};           // each fitted moon's place in its span, -1..1
  std::array<std::size_t, 8> order{};  // the fitted moons, most coefficients first
  std::size_t fitted = 0;
  for (const std::size_t i : MoonsByCoefficients()) {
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
    u[i] = 2 * (at - static_cast<double>(n)) - 1;
    order[fitted++] = i;
  }
  Evaluate(spans, order, fitted, u, out);
  return out;
}

}  // namespace ringeye
