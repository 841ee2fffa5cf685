// One moon at a span's Chebyshev nodes: the terms' arguments at the span's
// middle turned to each node by a table of each term's turns. The nodes lie
// in pairs about the middle (x and -x), so a pair's turns are one angle and
// its negative, and one set of products serves both.
#include "ephemeris/tass17_nodes.h"

#include <cmath>
#include <stdexcept>

#include "ephemeris/constants.h"
#include "ephemeris/tass17_data.h"
#include "ephemeris/tass17_parts.h"

namespace ringeye {

namespace {

constexpr int kMaxPower = 5;  // the largest multiplier of a long-period longitude in the data

// cos and sin of m Lambda_k for m = -kMaxPower..kMaxPower, [k][m + kMaxPower],
// for the longitudes whose bit is set in `used`.
struct Powers {
  double c[7][2 * kMaxPower + 1], s[7][2 * kMaxPower + 1];
  Powers(const double (&bigLambda)[7], unsigned used) {
    for (int k = 0; k < 7; ++k) {
      if (!(used & (1u << k))) continue;
      const double c1 = std::cos(bigLambda[k]), s1 = std::sin(bigLambda[k]);
      c[k][kMaxPower] = 1;
      s[k][kMaxPower] = 0;
      for (int m = 1; m <= kMaxPower; ++m) {
        const double pc = c[k][kMaxPower + m - 1], ps = s[k][kMaxPower + m - 1];
        c[k][kMaxPower + m] = pc * c1 - ps * s1;
        s[k][kMaxPower + m] = pc * s1 + ps * c1;
        c[k][kMaxPower - m] = c[k][kMaxPower + m];
        s[k][kMaxPower - m] = -s[k][kMaxPower + m];
      }
    }
  }
};

}  // namespace

double ChebyshevNode(int j, int count) { return std::cos(kTwoPi / 2 * (j + 0.5) / count); }

TassNodes::TassNodes(int index, double days, int count)
    : index_(index), days_(days), count_(static_cast<std::size_t>(count)) {
  using namespace tass17;
  const tass17_parts::TermIndex& terms = tass17_parts::Terms();
  for (int j = 0; j < count; ++j) node_.push_back(ChebyshevNode(j, count));
  for (int i = terms.first[index]; i < terms.end[index]; ++i) {
    const Term term = TermAt(i);
    for (int m : term.multiplier) {
      if (m > kMaxPower || m < -kMaxPower) throw std::logic_error("TASS multiplier out of range");
    }
    const Group* last = groups_.empty() ? nullptr : &groups_.back();
    bool same = last && last->series == term.series;
    for (std::size_t k = 0; same && k < 7; ++k) same = last->multiplier[k] == term.multiplier[k];
    if (!same) {
      Group g{terms_.size(), terms_.size(), term.series, {}, tass17_parts::Multiplied(term)};
      for (std::size_t k = 0; k < 7; ++k) g.multiplier[k] = term.multiplier[k];
      groups_.push_back(g);
    }
    terms_.push_back(i);
    groups_.back().end = terms_.size();
  }
  ownTerms_ = terms_.size();
  multipliedBy_ = terms.multipliedBy[index];
  for (const int i : terms.longPeriod) {
    if (!(multipliedBy_ & (1u << kTermMoon[i]))) continue;
    terms_.push_back(i);
    lambdaOf_.push_back(kTermMoon[i]);
  }
  // Each term's turn from the middle of a span to the nodes of the first half (x > 0).
  const std::size_t half = (count_ + 1) / 2;
  turnCos_.resize(half * terms_.size());
  turnSin_.resize(half * terms_.size());
  for (std::size_t j = 0; j < half; ++j) {
    const double offset = NodeInstant(0, days_, node_[j]) - days_ / 2;  // days from the middle
    for (std::size_t slot = 0; slot < terms_.size(); ++slot) {
      const double turn = kTermNu[terms_[slot]] * offset;
      turnCos_[j * terms_.size() + slot] = std::cos(turn);
      turnSin_[j * terms_.size() + slot] = std::sin(turn);
    }
  }
}

void TassNodes::At(double startJdTdb, MoonVectors* out) const {
  using namespace tass17;
  const std::size_t n = terms_.size();
  const double middle = startJdTdb + days_ / 2 - kEpochJd;  // days from the theory's epoch
  // Each term's amplitude times the cosine and sine of its argument at the middle.
  std::vector<double> ac(n), as(n);
  for (std::size_t slot = 0; slot < n; ++slot) {
    const Term term = TermAt(terms_[slot]);
    const double theta = term.phi + term.nu * middle;
    ac[slot] = term.A * std::cos(theta);
    as[slot] = term.A * std::sin(theta);
  }
  const auto moon = static_cast<std::size_t>(index_);
  for (std::size_t j = 0; j < (count_ + 1) / 2; ++j) {
    const std::size_t mirror = count_ - 1 - j;  // the node as far the other side
    const double* c = &turnCos_[j * n];
    const double* s = &turnSin_[j * n];
    // A sin(argument) = A sin(mid) cos(turn) +- A cos(mid) sin(turn), + at node j.
    double lambdaHere[7] = {}, lambdaThere[7] = {};
    for (std::size_t slot = ownTerms_; slot < n; ++slot) {
      const double sc = as[slot] * c[slot], cs = ac[slot] * s[slot];
      lambdaHere[lambdaOf_[slot - ownTerms_]] += sc + cs;
      lambdaThere[lambdaOf_[slot - ownTerms_]] += sc - cs;
    }
    const Powers here(lambdaHere, multipliedBy_), there(lambdaThere, multipliedBy_);
    tass17_parts::Sums sumHere, sumThere;
    for (const Group& g : groups_) {
      double cc = 0, ss = 0, sc = 0, cs = 0;  // sums of A cos(mid) cos(turn) and so on
      for (std::size_t slot = g.begin; slot < g.end; ++slot) {
        cc += ac[slot] * c[slot];
        ss += as[slot] * s[slot];
        sc += as[slot] * c[slot];
        cs += ac[slot] * s[slot];
      }
      auto add = [&g](double re, double im, const Powers& p, tass17_parts::Sums& sum) {
        if (g.multiplied) {
          // Turned by the sum of multiplier times Lambda, a product of powers.
          for (int k = 0; k < 7; ++k) {
            const int m = g.multiplier[k];
            if (m == 0) continue;
            const double tc = p.c[k][m + kMaxPower], ts = p.s[k][m + kMaxPower];
            const double r = re * tc - im * ts;
            im = re * ts + im * tc;
            re = r;
          }
        }
        tass17_parts::AddToSums(sum, g.series, re, im);
      };
      add(cc - ss, sc + cs, here, sumHere);
      add(cc + ss, sc - cs, there, sumThere);
    }
    const double tHere = NodeInstant(startJdTdb, days_, node_[j]) - kEpochJd;
    out[j] = tass17_parts::InFrame(moon, tass17_parts::ElementsOf(moon, tHere, sumHere),
                                   TassFrame::kEquator);
    if (mirror == j) break;  // the middle node of an odd count
    const double tThere = NodeInstant(startJdTdb, days_, node_[mirror]) - kEpochJd;
    out[mirror] = tass17_parts::InFrame(moon, tass17_parts::ElementsOf(moon, tThere, sumThere),
                                        TassFrame::kEquator);
  }
}

}  // namespace ringeye
