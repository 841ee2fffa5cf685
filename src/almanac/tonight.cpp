// The coming night's visible events at a site.
#include "almanac/tonight.h"

#include "almanac/aperture.h"

namespace ringeye {

double ComingNightNoon(double nowJd, double longitude) {
  return LocalMeanNoon(nowJd - 0.25, longitude);  // the date six hours ago
}

Tonight TonightAt(const Site& site, double nowJd, Twilight twilight, double apertureMm) {
  Tonight out;
  out.fromJd = ComingNightNoon(nowJd, site.longitude);
  out.toJd = out.fromJd + 1;
  SiteSky sky(site);
  out.night = NightAt(sky, out.fromJd, twilight);
  EventSearch search;
  search.crossings = false;
  search.mutual = true;
  ApertureSky telescope(apertureMm);
  for (const Event& e : FindEvents(PreciseSky(), out.fromJd, out.toJd, search)) {
    // Any part of it seen: from its first contact to its last.
    const Span span = SpanOf(e);
    const auto part = sky.ObservablePart(span.from, span.to, kVisibleAltitude, twilight);
    if (!part) continue;
    if (apertureMm > 0 && !telescope.Shows(e)) continue;
    out.visible.push_back(*part);
    out.events.push_back(e);
    out.saturnAltitude.push_back(sky.Saturn(e.time).altitude);
  }
  return out;
}

}  // namespace ringeye
