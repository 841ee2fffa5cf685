// The almanac's nights against an independent computation: astronomy-engine
// (MIT; its own VSOP87 series, nutation, aberration and horizon) at sites from
// 70 degrees north to 34 south, through a year. Sunrise and sunset are the
// Sun's centre 50' below the horizon without refraction, twilight's ends its
// centre 12 and 18 degrees down, Saturn's rising and setting its centre on
// the horizon with 34' of refraction, its passage the meridian. One of the
// nights has Saturn's rising in its last ten minutes (Kolkata, 2031-02-12).
//   node nights_test.mjs RINGEYE_EVENTS
import * as Astronomy from "astronomy-engine";
import { execFileSync } from "node:child_process";

const events = process.argv[2];
let failures = 0, compared = 0;
const worst = {};
const sites = [
  { name: "Berlin", lat: 52.5, lon: 13.4, dates: ["2025-01-15", "2025-03-30", "2025-06-21", "2025-10-26", "2026-12-13"] },
  { name: "Kolkata", lat: 22.57, lon: 88.36, dates: ["2031-02-12", "2025-09-01"] },
  { name: "Honolulu", lat: 21.3, lon: -157.86, dates: ["2025-05-10", "2027-08-10"] },
  { name: "Sydney", lat: -33.87, lon: 151.21, dates: ["2025-07-01", "2026-01-01"] },
  { name: "Tromso", lat: 69.65, lon: 18.96, dates: ["2025-03-01", "2025-10-15"] },
  { name: "Quito", lat: -0.18, lon: -78.47, dates: ["2025-12-21"] },
];
// Minutes allowed: a fifth of a minute for the Sun, a half for Saturn's
// horizon (two refraction models), a tenth for its passage.
const limits = { sunSets: 0.2, sunRises: 0.2, darkFrom: 0.2, darkTo: 0.2, saturnRises: 0.5, saturnSets: 0.5, saturnTransits: 0.1 };
for (const site of sites) {
  const observer = new Astronomy.Observer(site.lat, site.lon, 0);
  for (const date of site.dates) {
    const out = JSON.parse(execFileSync(events, ["--from", date, "--days", "1", "--site", `${site.lat},${site.lon}`,
                                                 "--twilight", "nautical", "--json"]));
    for (const night of out.nights) {
      // The night's own span: from its first instant to a day later.
      const noon = new Date(Date.parse(night.date + "T12:00:00Z") - site.lon / 360 * 86400000);
      const end = new Date(noon.getTime() + 86400000);
      const within = (t) => (t && t.date >= noon && t.date < end ? t.date : null);
      const reference = {
        sunSets: within(Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, -1, noon, 1, -50 / 60)),
        sunRises: within(Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, +1, noon, 1, -50 / 60)),
        darkFrom: within(Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, -1, noon, 1, -12)),
        darkTo: within(Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, +1, noon, 1, -12)),
        saturnRises: within(Astronomy.SearchRiseSet(Astronomy.Body.Saturn, observer, +1, noon, 1)),
        saturnSets: within(Astronomy.SearchRiseSet(Astronomy.Body.Saturn, observer, -1, noon, 1)),
        saturnTransits: within(Astronomy.SearchHourAngle(Astronomy.Body.Saturn, observer, 0, noon)?.time),
      };
      for (const [what, expected] of Object.entries(reference)) {
        const ours = night[what] ? new Date(night[what]) : null;
        if (what.startsWith("dark") && ours && Math.abs(ours - noon) < 1000) continue;  // dark at the night's edge
        if ((ours === null) !== (expected === null)) {
          // An event within a few seconds of the night's edge may fall on either side.
          const near = (t) => t && Math.min(Math.abs(t - noon), Math.abs(t - end)) < 60000;
          if (near(ours) || near(expected)) continue;
          console.log(`FAIL: ${site.name} night of ${night.date}: ${what} ${night[what]} here, ${expected?.toISOString() ?? "none"} there`);
          failures++;
          continue;
        }
        if (ours === null) continue;
        const minutes = Math.abs(ours - expected) / 60000;
        compared++;
        worst[what] = Math.max(worst[what] ?? 0, minutes);
        if (minutes > limits[what]) {
          console.log(`FAIL: ${site.name} night of ${night.date}: ${what} ${night[what]} here, ${expected.toISOString()} there (${minutes.toFixed(2)} min)`);
          failures++;
        }
      }
    }
  }
}
console.log(`nights: ${compared} times compared; worst, minutes: ` +
            Object.entries(worst).map(([k, v]) => `${k} ${v.toFixed(3)}`).join(", "));
console.log(failures === 0 ? "nights test passed" : `nights test: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
