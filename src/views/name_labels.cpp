// The moons' names placed in the telescope view.
#include "views/name_labels.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/sky_geometry.h"
#include "platform/screen.h"
#include "shell/precision.h"
#include "views/identify.h"
#include "views/layout.h"

namespace ringeye {

namespace {

constexpr double kGap = 3;        // pixels between a mark and its name
constexpr int kStackSteps = 4;    // lines a name may move up or down
constexpr int kOutwardSteps = 3;  // steps a name may move away from the globe

// Whether the box lies wholly inside the telescope view.
bool InView(const ObservationState& s, const LabelBox& b) {
  return b.left >= kViewMargin && b.left + b.width <= D(s.screenMaxX) - kViewMargin &&
         b.top >= kViewMargin && b.top + b.height <= EarthViewLowest(s);
}

// The places tried for one name, nearest its mark first: beside it on its
// side, then a line up or down at a time, then further out.
std::vector<LabelBox> Candidates(double x, double y, double side, double width, double height) {
  std::vector<LabelBox> out;
  for (int further = 0; further <= kOutwardSteps; ++further) {
    const double reach = kGap + further * width / 2;
    const double left = side > 0 ? x + reach : x - reach - width;
    for (int step = 0; step <= kStackSteps; ++step) {
      for (const int sign : {1, -1}) {
        if (step == 0 && sign < 0) continue;
        out.push_back({left, y - height / 2 + sign * step * height, width, height});
      }
    }
  }
  return out;
}

}  // namespace

bool GlobeOutline::Overlaps(const LabelBox& b) const {
  if (rx <= 0 || ry <= 0) return false;
  // The box's point nearest the centre, in a frame where the outline is a
  // circle of radius rx.
  const double nx = std::clamp(x, b.left, b.left + b.width) - x;
  const double ny = (std::clamp(y, b.top, b.top + b.height) - y) * rx / ry;
  return nx * nx + ny * ny < rx * rx;
}

GlobeOutline GlobeOnScreen(const ObservationState& s) {
  const double r = D(s.saturnRadiusKm) * D(s.pixelsPerKm);
  return {D(s.viewCentreX), D(s.viewCentreY), r, r * kGlobeAspect};
}

bool MarkInTelescope(const ObservationState& s, int k) {
  const auto i = Ix(k);
  const EarthArea area{s, GlobeOnScreen(s).rx};
  const double x = D(s.moonScreenX[kEarthView][i]), y = D(s.moonScreenY[kEarthView][i]);
  return area.Inside(x, y) && MarkShows(s, i) && !area.Hides(x, y, MoonInFront(s, k));
}

NameLabels PlaceNameLabels(const ObservationState& s, const LabelMetrics& m, int only) {
  const GlobeOutline globe = GlobeOnScreen(s);
  // The moons shown, nearest the globe first: they have the least room.
  std::vector<int> shown;
  for (int k = 1; k <= static_cast<int>(s.satelliteCount); ++k) {
    if ((only == 0 || k == only) && MarkInTelescope(s, k)) shown.push_back(k);
  }
  auto offCentre = [&](int k) { return std::fabs(D(s.moonScreenX[kEarthView][Ix(k)]) - globe.x); };
  std::stable_sort(shown.begin(), shown.end(),
                   [&](int a, int b) { return offCentre(a) < offCentre(b); });

  NameLabels out;
  for (const int k : shown) {
    const auto i = Ix(k);
    NameLabel label;
    label.moon = k;
    label.name = s.satelliteName[i];
    // The mark as it is drawn, on whole pixels.
    label.markX = Screen::Round(D(s.moonScreenX[kEarthView][i]));
    label.markY = Screen::Round(D(s.moonScreenY[kEarthView][i]));
    const double width = static_cast<double>(label.name.size()) * m.charWidth + 2 * m.padding;
    const double side = label.markX >= globe.x ? 1 : -1;
    // Away from the globe first; toward it when the view's edge leaves no room.
    std::vector<LabelBox> tries = Candidates(label.markX, label.markY, side, width, m.height);
    const std::vector<LabelBox> inward =
        Candidates(label.markX, label.markY, -side, width, m.height);
    tries.insert(tries.end(), inward.begin(), inward.end());
    const auto free = std::find_if(tries.begin(), tries.end(), [&](const LabelBox& b) {
      return InView(s, b) && !globe.Overlaps(b) &&
             std::none_of(out.placed.begin(), out.placed.end(),
                          [&](const NameLabel& other) { return other.box.Overlaps(b); });
    });
    if (free == tries.end()) {
      out.dropped.push_back(k);
      continue;
    }
    label.box = *free;
    label.leader = free != tries.begin();
    out.placed.push_back(label);
  }
  return out;
}

std::vector<OverlayLabel> ScreenLabels(const ObservationState& s, const Screen& screen, int only) {
  if (!MainScreenShows(screen)) return {};
  return OverlayOf(PlaceNameLabels(s, {}, only));
}

std::vector<OverlayLabel> OverlayOf(const NameLabels& labels) {
  std::vector<OverlayLabel> out;
  for (const NameLabel& l : labels.placed) {
    const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
    out.push_back({l.name, whole(l.box.left), whole(l.box.top), whole(l.box.width),
                   whole(l.box.height), l.leader, whole(l.markX), whole(l.markY)});
  }
  return out;
}

}  // namespace ringeye
