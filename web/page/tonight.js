// Tonight: the coming night's visible events at the observer's site. The
// site is typed (LAT,LON[,HEIGHT], as ringeye-events --site takes it) or
// taken from the browser's geolocation when the user allows it, and kept in
// the page's storage; the program's own search gives the night and its
// events, shown here in the browser's local time.
"use strict";
Ringeye.tonight = (page) => {
  const storage = Ringeye.storage;
  const siteInput = document.getElementById("site");
  const tonightHead = document.getElementById("tonight-head");
  const tonightList = document.getElementById("tonight-list");
  const tonightPanel = document.getElementById("tonight");
  let siteText = storage.get("ringeye-site") || null;  // the site as the program reads it
  let tonightTimer = null;
  if (siteText) siteInput.value = siteText;
  // Local time to the nearest minute, as the tools print it.
  function clock(ms) {
    if (ms === null) return "—";
    const d = new Date(Math.round(ms / 60000) * 60000);
    return String(d.getHours()).padStart(2, "0") + ":" + String(d.getMinutes()).padStart(2, "0");
  }
  function siteName(text) {
    const [lat, lon] = text.split(",").map(Number);
    return Math.abs(lat).toFixed(2) + (lat < 0 ? " S " : " N ") +
           Math.abs(lon).toFixed(2) + (lon < 0 ? " W" : " E");
  }
  // The program's night at the site after nowMs, or null when the site is
  // not one.
  function nightAt(text, nowMs) {
    const bytes = new TextEncoder().encode(text);
    const site = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, site);
    Module.HEAPU8[site + bytes.length] = 0;
    const size = 65536;
    const out = Module._malloc(size);
    const n = Module._ringeye_web_tonight(site, nowMs, apertureMm(), out, size);
    const json = n < 0 ? null : new TextDecoder().decode(Module.HEAPU8.slice(out, out + n));
    Module._free(out);
    Module._free(site);
    if (n === -2) throw new Error("the night's list is too long to show");
    return json === null ? null : JSON.parse(json);
  }
  function showTonight() {
    if (tonightTimer !== null) clearTimeout(tonightTimer);
    tonightTimer = null;
    tonightList.replaceChildren();
    delete tonightPanel.dataset.from;
    delete tonightPanel.dataset.to;
    if (!siteText) {
      tonightHead.textContent = "Type your site (latitude, longitude; north and east " +
                                "positive) or take it from the browser to list tonight's events.";
      return;
    }
    if (!page.ready) {
      tonightHead.textContent = "Tonight at " + siteName(siteText) + ": waiting for the program.";
      return;
    }
    let t;
    try {
      t = nightAt(siteText, Date.now());
    } catch (e) {
      tonightHead.textContent = "Tonight at " + siteName(siteText) + ": " + e.message + ".";
      return;
    }
    if (t === null) {
      tonightHead.textContent = "Not a site: " + siteText + ". Type LAT,LON[,HEIGHT] " +
                                "(degrees north -90..90, east -180..180; metres).";
      return;
    }
    tonightPanel.dataset.from = String(t.from);
    tonightPanel.dataset.to = String(t.to);
    const zone = Intl.DateTimeFormat().resolvedOptions().timeZone || "local time";
    const saturn = t.saturnRises === null && t.saturnSets === null
      ? (t.transitAltitude > 0 ? "Saturn up all night" : "Saturn does not rise")
      : "Saturn rises " + clock(t.saturnRises) + ", highest " + clock(t.saturnTransits) +
        " (" + Math.round(t.transitAltitude) + "°), sets " + clock(t.saturnSets);
    const kDay = 86400000;  // ms
    const dark = t.darkFrom === null && t.darkTo === null ? "no dark sky"
      : t.darkTo - t.darkFrom >= kDay ? "dark all night"
      : "dark " + clock(t.darkFrom) + "–" + clock(t.darkTo);
    tonightHead.textContent = "Tonight at " + siteName(siteText) + " (" + zone + "): " + dark +
                              "; " + saturn + ".";
    for (const e of t.events) {
      const li = document.createElement("li");
      li.dataset.time = String(e.time);
      li.dataset.moon = e.moon;
      li.dataset.kind = e.kind;
      const when = e.start === null ? clock(e.time) : clock(e.start) + "–" + clock(e.end);
      // What of it can be seen, when not all of it can (within half a minute).
      const kSlack = 30000;  // ms
      const late = e.start !== null && e.visibleFrom > e.start + kSlack;
      const early = e.end !== null && e.visibleTo < e.end - kSlack;
      const part = late && early ? `, visible ${clock(e.visibleFrom)}–${clock(e.visibleTo)}`
        : late ? `, visible from ${clock(e.visibleFrom)}` : early ? `, visible until ${clock(e.visibleTo)}` : "";
      li.textContent = when + " " + e.moon + " " + e.text + " (Saturn " + Math.round(e.altitude) + "°" + part + ")";
      tonightList.appendChild(li);
    }
    if (t.events.length === 0) {
      const li = document.createElement("li");
      li.textContent = "Nothing to see tonight with Saturn 10° up in a dark sky.";
      tonightList.appendChild(li);
    }
    // Again when this night is over, or in ten minutes if that is sooner.
    tonightTimer = setTimeout(showTonight, Math.max(1000, Math.min(t.to - Date.now(), 600000)));
  }
  // The telescope's aperture, mm, for Tonight (as --aperture): kept; 0 or
  // nothing for everything.
  const apertureInput = document.getElementById("aperture");
  apertureInput.value = storage.get("ringeye-aperture") || "";
  function apertureMm() {
    const mm = Number(apertureInput.value.trim());
    return /^\d+$/.test(apertureInput.value.trim()) && mm >= 20 && mm <= 2000 ? mm : 0;
  }
  function setSite(text) {
    const cleaned = text.replace(/\s+/g, "").replace(/\u2212/g, "-");
    siteText = cleaned || null;
    siteInput.value = cleaned;
    if (siteText) storage.set("ringeye-site", siteText);
    else storage.remove("ringeye-site");
    showTonight();
  }
  document.getElementById("site-form").addEventListener("submit", (event) => {
    event.preventDefault();
    if (apertureMm() > 0) storage.set("ringeye-aperture", String(apertureMm()));
    else storage.remove("ringeye-aperture");
    setSite(siteInput.value);
  });
  document.getElementById("here").addEventListener("click", () => {
    if (!navigator.geolocation) {
      tonightHead.textContent = "This browser gives no location: type your site.";
      return;
    }
    tonightHead.textContent = "Asking the browser where you are…";
    navigator.geolocation.getCurrentPosition(
      (p) => setSite(p.coords.latitude.toFixed(2) + "," + p.coords.longitude.toFixed(2)),
      () => { tonightHead.textContent = "The browser gave no location: type your site."; },
      { maximumAge: 3600000, timeout: 20000 });
  });

  return { show: showTonight };
};
