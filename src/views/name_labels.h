// Where a host writes the moons' names in the telescope view: each name beside
// its mark on the side away from the globe (toward it only at the view's
// edge), moved up or down (or further out) with a leader line when the moons
// crowd, and left out when no place is free. No two names overlap, and none overlaps the globe or
// leaves the view. The names are the host's drawing over the program's picture; this only places
// them.
#pragma once

#include <string>
#include <vector>

#include "platform/label_overlay.h"
#include "shell/observation_state.h"

namespace ringeye {

// A rectangle of the screen, pixels (x to the right, y down).
struct LabelBox {
  double left = 0, top = 0, width = 0, height = 0;
  bool Overlaps(const LabelBox& o) const {
    return left < o.left + o.width && o.left < left + width && top < o.top + o.height &&
           o.top < top + height;
  }
};

struct NameLabel {
  int moon = 0;         // 1..8
  std::string name;     // as the program names the moon
  double markX = 0;     // the moon's mark, screen pixels
  double markY = 0;     // the moon's mark, screen pixels
  LabelBox box;         // where the name goes
  bool leader = false;  // away from its mark: a thin line joins them
};

struct NameLabels {
  std::vector<NameLabel> placed;
  std::vector<int> dropped;  // moons shown but left unnamed for want of room, 1..8
};

// The size of a name as the host writes it, screen pixels: charWidth a
// character, padding on each side, height the line.
struct LabelMetrics {
  double charWidth = 8;
  double padding = 1;
  double height = 16;
};

// Whether moon k's (1..8) mark shows in the telescope view: inside it, not
// wholly in Saturn's shadow, not behind the globe.
bool MarkInTelescope(const ObservationState& s, int k);

// The names of the moons whose marks the telescope view shows (not hidden
// behind the globe, not in Saturn's shadow), placed for the record as it
// stands; only that moon's when `only` is one (1..8). Nothing when the view is
// not on the screen is the caller's concern.
NameLabels PlaceNameLabels(const ObservationState& s, const LabelMetrics& m, int only = 0);

// The globe's outline in the telescope view: its centre and its two radii,
// screen pixels.
struct GlobeOutline {
  double x = 0, y = 0, rx = 0, ry = 0;
  // Whether the box reaches into the outline.
  bool Overlaps(const LabelBox& b) const;
};
GlobeOutline GlobeOnScreen(const ObservationState& s);

// The placed names as a host draws them over the screen (pixels rounded).
std::vector<OverlayLabel> OverlayOf(const NameLabels& labels);

// What the window and ringeye-headless write over the screen, in the
// program's font: every moon's name (only 0) or moon `only`'s, while the
// main screen shows; nothing otherwise.
std::vector<OverlayLabel> ScreenLabels(const ObservationState& s, const Screen& screen, int only);

}  // namespace ringeye
