// The coming night at a site: its dark hours, Saturn's rising, meridian
// passage and setting, and the moons' events that can be seen, as the page's
// Tonight panel lists them (the same search and the same test of what can be
// seen as ringeye-events --visible).
#pragma once

#include <vector>

#include "almanac/events.h"
#include "almanac/site.h"

namespace ringeye {

// Saturn at least this high for an event to be seen, degrees.
inline constexpr double kVisibleAltitude = 10;

// The site's mean local noon that begins the night to come at nowJd (UT):
// the night under way until 6 in the morning, local mean time; after that,
// the night that begins at the next noon. Julian date, UT.
double ComingNightNoon(double nowJd, double longitude);

struct Tonight {
  double fromJd = 0, toJd = 0;  // the night, mean noon to mean noon, Julian dates (UT)
  Night night;
  std::vector<Event> events;           // the moons' events with Saturn up in a dark sky
  std::vector<double> saturnAltitude;  // at each event's time, degrees
  std::vector<SiteSky::Part> visible;  // the part of each event that can be seen
};

// The night to come at nowJd, in the precise model; with apertureMm above
// 0 only what a telescope of that aperture shows (aperture.h).
Tonight TonightAt(const Site& site, double nowJd, Twilight twilight = Twilight::kNautical,
                  double apertureMm = 0);

}  // namespace ringeye
