// The page around the program: the canvas as large as the screen allows in
// the device's own pixels; keys in the program's codes from the keyboard, from
// buttons and from taps on a moon (queued until the program runs); a real
// input for the program's questions; the moons' names over the canvas; the
// night palette; the screen's text for screen readers; RINGEYE.CFG kept in
// localStorage with its exact bytes (or in memory only, said on the page, when
// the browser keeps nothing); the exit screen as text; the files kept for use
// offline by a service worker.
"use strict";
(function () {
  // The build this page is, stamped into the page and this script when they
  // were published. A browser's cache may hand over a page of one build and
  // a script of another: the page then loads itself again, once, from the
  // network, and never runs the two together.
  const build = document.querySelector('meta[name="ringeye-build"]')?.content || "";
  const stamped = /^[0-9a-f]+$/.test(build);
  const kScriptBuild = "@BUILD@";
  if (stamped && kScriptBuild !== build) {
    let again = false;
    try {
      again = sessionStorage.getItem("ringeye-reloaded") !== build;
      sessionStorage.setItem("ringeye-reloaded", build);
    } catch (e) { /* no session storage: say so below rather than loop */ }
    if (again) {
      location.reload();
    } else {
      document.getElementById("notice").textContent =
        "The page's files are of two versions (a new one is being published): reload in a while.";
    }
    return;
  }
  const kConfig = "RINGEYE.CFG";
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d");
  const cursor = document.getElementById("cursor");
  const image = context.createImageData(640, 480);  // what the canvas shows, RGBA
  let scale = 1;
  let wake = null;  // resolves the program's current wait
  let configBytes = null;  // RINGEYE.CFG as the program reads it
  let lastConfig = null;  // the file's bytes as last kept, a string of byte values
  let utf8 = false;  // the stored text holds characters above U+00FF: its bytes are UTF-8
  let ready = false;  // the program runs and takes keys
  const pending = [];  // keys typed before it did
  let cursorState = { visible: false, bar: null };
  let cssScale = 1;  // CSS pixels per program pixel
  const day = context.createImageData(640, 480);  // the program's own colours
  let toNight = null;  // day colour "r,g,b" to its night shade [r, g, b]
  let night = false;
  let names = false;
  let lastText = "";
  const entry = document.getElementById("entry");
  const line = document.getElementById("line");
  const touch = window.matchMedia("(pointer: coarse)").matches;
  // The page's own settings, "1" or "0", kept where the storage allows.
  function remembered(name) {
    try { return storage()?.getItem(name) === "1"; } catch (e) { return false; }
  }
  function remember(name, on) {
    try { storage()?.setItem(name, on ? "1" : "0"); } catch (e) { /* not kept */ }
  }
  const out = [];
  const err = [];

  // The canvas as large as the stage allows, counted in device pixels: a
  // whole number of them per program pixel from two up, otherwise the
  // largest fractional scale (still at least one device pixel per program
  // pixel where the screen has that many, so that no line or moon is lost).
  // The controls go below the canvas or beside it, whichever leaves it larger.
  const stage = document.getElementById("stage");
  function scaleFor(layout) {
    document.body.classList.toggle("side", layout === "side");
    const ratio = window.devicePixelRatio || 1;
    const w = stage.clientWidth * ratio, h = stage.clientHeight * ratio;
    const fit = Math.min(w / 640, h / 480);
    return fit >= 2 ? Math.floor(fit) / ratio : fit / ratio;
  }
  function fit() {
    const bottom = scaleFor("bottom");
    const side = scaleFor("side");
    const layout = side > bottom ? "side" : "bottom";
    scale = scaleFor(layout);
    cssScale = scale;
    const ratio = window.devicePixelRatio || 1;
    document.body.classList.toggle("smooth", scale * ratio < 1);
    canvas.style.width = 640 * scale + "px";
    canvas.style.height = 480 * scale + "px";
    placeCursor();
    placeNames();
  }
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  }
  document.getElementById("full").addEventListener("click", toggleFullScreen);
  document.getElementById("close").addEventListener("click", () => {
    if (ready) Module._ringeye_web_quit();
    if (wake) wake();
  });

  // Keys in the program's codes: a printable character as typed, Enter "\r",
  // Backspace "\b", Tab "\t", Escape "\x1b", function and cursor keys a zero
  // character and a code. Keys with Ctrl, Alt or Meta are the browser's.
  const extended = {
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
    F11: 133, F12: 134, ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77,
    Home: 71, End: 79, PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
  };
  const plain = { Enter: "\r", Backspace: "\b", Tab: "\t", Escape: "\x1b" };
  function codeOf(event) {
    if (event.key in plain) return plain[event.key];
    if (event.key in extended) return "\0" + String.fromCharCode(extended[event.key]);
    if ([...event.key].length === 1) return event.key;
    return null;
  }
  // The buttons: each of the program's keys, labelled with what it does.
  const commands = [
    ["h", "help"], ["x", "exit"], ["o", "orbits"], ["d", "set date"], ["c", "now"],
    ["t", "table"], ["a", "animate"], ["p", "paint moons"], ["i", "mirror"],
    ["f", "+10 min"], ["b", "-10 min"], ["Z", "zoom in"], ["z", "zoom out"], ["0", "no moon"],
    ["1", "moon 1"], ["2", "moon 2"], ["3", "moon 3"], ["4", "moon 4"], ["5", "moon 5"],
    ["6", "moon 6"], ["7", "moon 7"], ["8", "moon 8"],
    ["\r", "enter", "Enter"], [" ", "next", "Space"], ["\x1b", "escape", "Esc"],
  ];
  const keys = document.getElementById("keys");
  for (const [code, label, shown] of commands) {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.key = code;
    button.append(label);
    const kbd = document.createElement("kbd");
    kbd.textContent = shown || code;
    button.append(kbd);
    button.setAttribute("aria-label", label + ", key " + (shown || code));
    button.addEventListener("click", () => sendKey(code));
    keys.append(button);
  }

  function sendKey(text) {
    if (!ready) {
      pending.push(text);
      return;
    }
    const bytes = new TextEncoder().encode(text);
    const ptr = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, ptr);
    Module._ringeye_web_key(ptr, bytes.length);
    Module._free(ptr);
    if (wake) wake();
  }
  document.addEventListener("keydown", (event) => {
    // Keys typed into the page's own fields are theirs (the program's line,
    // the site); Enter and the space bar on a focused button press it.
    const target = event.target;
    if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement ||
        target instanceof HTMLSelectElement || target.isContentEditable) return;
    if (target instanceof HTMLButtonElement && (event.key === "Enter" || event.key === " ")) return;
    if (event.altKey && event.key === "Enter") {
      toggleFullScreen();
      event.preventDefault();
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const code = codeOf(event);
    if (code === null || document.body.dataset.finished !== undefined) return;
    sendKey(code);
    if (!/^F(5|11|12)$/.test(event.key)) event.preventDefault();  // reload, full screen, tools stay
  });

  // RINGEYE.CFG between the program (which reads and writes it whole through
  // the page) and localStorage. A
  // browser may refuse storage altogether, or have none left: the program
  // then runs with the file in memory, and the page says what is not kept.
  function notice(text) { document.getElementById("notice").textContent = text; }
  function sayIfUpdated() {
    const place = storage();
    if (!place || !stamped) return;
    try {
      const before = place.getItem("ringeye-build");
      if (before && before !== build) notice("Ringeye updated to a new version.");
      place.setItem("ringeye-build", build);
    } catch (e) { /* not kept: said by the file's notice if at all */ }
  }
  function storage() {
    try {
      return window.localStorage;
    } catch (e) {
      return null;
    }
  }
  function store(text) {
    const place = storage();
    if (!place) return false;
    try {
      place.setItem(kConfig, text);
      return true;
    } catch (e) {
      return false;
    }
  }
  function starterConfig() {
    // The hours to add to local time to get Universal Time, from the
    // browser's time zone now (5.5 or 5.75 in a zone with a part of an hour).
    const offset = new Date().getTimezoneOffset() / 60;
    return "My observatory\r\n" + (offset === 0 ? 0 : offset) + "\r\n";
  }
  function startingConfig() {
    const place = storage();
    let stored = null;
    try {
      stored = place ? place.getItem(kConfig) : null;
    } catch (e) {
      stored = null;
    }
    if (stored !== null) return stored;
    const starter = starterConfig();
    if (!store(starter)) {
      notice("This browser keeps nothing for this page: RINGEYE.CFG lives in memory, and an " +
             "offset typed will not be kept.");
    }
    return starter;
  }
  // Bytes and the stored text: one character a byte, as the program wrote
  // them; a text with characters above U+00FF (written by hand) as UTF-8.
  function bytesToText(bytes) {
    return utf8 ? new TextDecoder().decode(bytes) : byteString(bytes);
  }
  function textToBytes(text) {
    if (utf8) return new TextEncoder().encode(text);
    return Uint8Array.from(text, (c) => c.charCodeAt(0) & 255);
  }
  function byteString(bytes) { return Array.from(bytes, (b) => String.fromCharCode(b)).join(""); }
  // The program wrote the file whole: kept in memory, and in the storage
  // unless its bytes are the ones already kept.
  function keepConfig(bytes) {
    configBytes = bytes;
    const now = byteString(bytes);
    if (now === lastConfig) return;  // unchanged: the stored text stays as it is
    lastConfig = now;
    if (!store(bytesToText(bytes))) {
      notice("The browser's storage for this page is full or refused: the offset typed is " +
             "used now but will not be kept.");
    }
  }
  // On the exit screen after a failure: put a new starter file in place of
  // the stored one, and start again.
  function startWithNewConfig() {
    const starter = starterConfig();
    store(starter);
    const target = new URL(location.href);
    target.hash = "new-configuration";
    history.replaceState(null, "", target.href);
    location.reload();
  }
  document.getElementById("new-config").addEventListener("click", startWithNewConfig);
  if (location.hash === "#new-configuration") {
    history.replaceState(null, "", location.pathname + location.search);
    notice("RINGEYE.CFG was replaced by a new one: \"My observatory\" and the offset of this " +
           "browser's time zone.");
  }
  // The program's questions (its line entry shows the cursor) open the page's
  // input, and with it a phone's own keyboard; the line goes to the program
  // with Enter.
  function showEntry(open) {
    if (open === entry.classList.contains("open")) return;
    entry.classList.toggle("open", open);
    if (open && touch) line.focus();
    if (!open) line.value = "";
  }
  entry.addEventListener("submit", (event) => {
    event.preventDefault();
    for (const c of line.value) sendKey(c);
    sendKey("\r");
    line.value = "";
    if (!touch) canvas.focus();
  });
  // A CSS colour ("#rrggbb" or "rgb(r, g, b)") as its night shade.
  function NightCss(css) {
    const hex = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(css);
    const rgb = /^rgba?\((\d+),\s*(\d+),\s*(\d+)/.exec(css);
    const parts = hex ? hex.slice(1).map((h) => parseInt(h, 16)) : rgb ? rgb.slice(1).map(Number) : null;
    const shade = parts && toNight ? toNight.get(parts.join(",")) : null;
    return shade ? `rgb(${shade[0]}, ${shade[1]}, ${shade[2]})` : "#a00";
  }
  function placeCursor() {
    const bar = cursorState.bar;
    cursor.style.display = cursorState.visible && bar ? "block" : "none";
    if (!bar) return;
    const box = canvas.getBoundingClientRect();
    cursor.style.left = box.left + bar.x * scale + "px";
    cursor.style.top = box.top + bar.y * scale + "px";
    cursor.style.width = bar.width * scale + "px";
    cursor.style.height = bar.height * scale + "px";
    cursor.style.background = night ? NightCss(bar.colour) : bar.colour;
    cursor.style.animationDuration = 2 * bar.blinkMs + "ms";
  }

  // A tap or a click on a moon's mark names it: the program's own
  // identification, through the moon's digit key.
  canvas.addEventListener("click", (event) => {
    if (!ready) return;
    const box = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) / box.width * 640);
    const y = Math.floor((event.clientY - box.top) / box.height * 480);
    const k = Module._ringeye_web_moon_at(x, y);
    if (k > 0) sendKey(String(k));
  });

  // The screen's text, as the program's text grid holds it.
  function screenText() {
    const size = 80 * 30 * 4 + 64;
    const ptr = Module._malloc(size);
    const n = Module._ringeye_web_text(ptr, size);
    const text = new TextDecoder().decode(Module.HEAPU8.slice(ptr, ptr + n));
    Module._free(ptr);
    return text;
  }
  function updateText() {
    if (!ready) return;
    const text = screenText().replace(/\n+$/, "");
    if (text === lastText) return;
    lastText = text;
    document.getElementById("text").textContent = text;
  }

  // The moons' names beside their marks, as the panel lists them.
  const namesLayer = document.getElementById("names");
  function placeNames() {
    namesLayer.replaceChildren();
    if (!names || !ready) return;
    const listed = {};
    for (const row of lastText.split("\n")) {
      const m = /^\s*([1-8])\s+([A-Z][a-z]+)\s+\d+\.\d/.exec(row);
      if (m) listed[m[1]] = m[2];
    }
    const box = canvas.getBoundingClientRect();
    const stageBox = stage.getBoundingClientRect();
    const ptr = Module._malloc(8);
    for (let k = 1; k <= 8; k++) {
      if (!listed[k] || !Module._ringeye_web_moon_mark(k, ptr)) continue;
      const x = Module.HEAP32[ptr >> 2], y = Module.HEAP32[(ptr >> 2) + 1];
      const label = document.createElement("span");
      label.textContent = listed[k];
      label.style.left = box.left - stageBox.left + (x + 4) * cssScale + "px";
      label.style.top = box.top - stageBox.top + (y + 2) * cssScale + "px";
      namesLayer.append(label);
    }
    Module._free(ptr);
  }
  const namesButton = document.getElementById("names-button");
  function setNames(on) {
    names = on;
    namesButton.setAttribute("aria-pressed", String(on));
    remember("ringeye-names", on);
    placeNames();
  }
  namesButton.addEventListener("click", () => setNames(!names));

  // The night palette: each of the program's colours a shade of red, as the
  // program's host gives them; the page's own colours red too.
  function shade(source, target, firstRow, endRow) {
    const d = source.data, out = target.data;
    for (let i = firstRow * 640 * 4; i < endRow * 640 * 4; i += 4) {
      const c = night && toNight ? toNight.get(d[i] + "," + d[i + 1] + "," + d[i + 2]) : null;
      out[i] = c ? c[0] : d[i];
      out[i + 1] = c ? c[1] : d[i + 1];
      out[i + 2] = c ? c[2] : d[i + 2];
      out[i + 3] = 255;
    }
  }
  const nightButton = document.getElementById("night");
  function setNight(on) {
    night = on;
    document.body.classList.toggle("night", on);
    nightButton.setAttribute("aria-pressed", String(on));
    remember("ringeye-night", on);
    shade(day, image, 0, 480);
    context.putImageData(image, 0, 0);
    if (cursorState.bar) placeCursor();
  }
  nightButton.addEventListener("click", () => setNight(!night));

  // The model of the moons: ?moons=classic or ?moons=precise chooses it for
  // this visit; otherwise the one last chosen with the switch, and the
  // precise one at first (the sky as it stands tonight). The program takes
  // its model when it starts, so the switch starts the page again.
  const kModelSetting = "ringeye-moons";
  const kModels = {
    precise: { name: "Precise moons: TASS 1.7 and VSOP87", other: "classic" },
    classic: { name: "Classic moons: mean orbits of 1980", other: "precise" },
  };
  function storedModel() {
    try { return storage()?.getItem(kModelSetting); } catch (e) { return null; }
  }
  const asked = new URLSearchParams(location.search).get("moons");
  const model = kModels[asked] ? asked : (storedModel() === "classic" ? "classic" : "precise");
  document.getElementById("model").textContent = kModels[model].name;
  document.body.dataset.model = model;
  const modelButton = document.getElementById("model-button");
  modelButton.textContent = `${kModels[model].other} moons`;
  modelButton.title = `Start again with the ${kModels[model].other} model of the moons`;
  modelButton.addEventListener("click", () => {
    try { storage()?.setItem(kModelSetting, kModels[model].other); } catch (e) { /* not kept */ }
    const next = new URL(location.href);
    next.searchParams.set("moons", kModels[model].other);
    location.assign(next);
  });

  // The eyepiece's field around Saturn, arcminutes (the program's --field):
  // kept, and the program started again with it; nothing for none.
  const kFieldSetting = "ringeye-field";
  const fieldButton = document.getElementById("field-button");
  const fieldForm = document.getElementById("field-form");
  const fieldInput = document.getElementById("field");
  const fieldText = (text) => (/^(\d+\.?\d*|\.\d+)$/.test(text) && Number(text) >= 0.1 &&
                               Number(text) <= 600 ? text : null);
  let field = null;
  try { field = fieldText(storage()?.getItem(kFieldSetting) || ""); } catch (e) { /* none kept */ }
  fieldButton.setAttribute("aria-pressed", String(field !== null));
  if (field !== null) fieldButton.textContent = `field ${field}′`;
  fieldButton.addEventListener("click", () => {
    fieldForm.hidden = !fieldForm.hidden;
    fieldButton.setAttribute("aria-expanded", String(!fieldForm.hidden));
    if (!fieldForm.hidden) {
      fieldInput.value = field || "";
      fieldInput.focus();
    }
  });
  fieldForm.addEventListener("submit", (event) => {
    event.preventDefault();
    const typed = fieldInput.value.trim();
    if (typed !== "" && fieldText(typed) === null) {
      notice(`Not a field: ${typed}. Type arcminutes from 0.1 to 600, or nothing for none.`);
      return;
    }
    try {
      if (typed === "") storage()?.removeItem(kFieldSetting);
      else storage()?.setItem(kFieldSetting, typed);
    } catch (e) { /* not kept: this visit only */ }
    const next = new URL(location.href);
    if (typed === "") next.searchParams.delete("field");
    else next.searchParams.set("field", typed);
    location.assign(next);
  });
  // ?field= chooses for one visit, as ?moons= does.
  const askedField = new URLSearchParams(location.search).get("field");
  if (askedField !== null) field = fieldText(askedField);

  // ---- Tonight: the coming night's visible events at the observer's site ----
  // The site is typed (LAT,LON[,HEIGHT], as ringeye-events --site takes it)
  // or taken from the browser's geolocation when the user allows it, and kept
  // in the page's storage; the program's own search gives the night and its
  // events, shown here in the browser's local time.
  const siteInput = document.getElementById("site");
  const tonightHead = document.getElementById("tonight-head");
  const tonightList = document.getElementById("tonight-list");
  const tonightPanel = document.getElementById("tonight");
  let siteText = null;  // the site as the program reads it, or null
  let tonightTimer = null;
  try { siteText = storage()?.getItem("ringeye-site") || null; } catch (e) { siteText = null; }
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
    if (!ready) {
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
  try { apertureInput.value = storage()?.getItem("ringeye-aperture") || ""; } catch (e) { /* none */ }
  function apertureMm() {
    const mm = Number(apertureInput.value.trim());
    return /^\d+$/.test(apertureInput.value.trim()) && mm >= 20 && mm <= 2000 ? mm : 0;
  }
  function setSite(text) {
    const cleaned = text.replace(/\s+/g, "");
    siteText = cleaned || null;
    siteInput.value = cleaned;
    try {
      if (siteText) storage()?.setItem("ringeye-site", siteText);
      else storage()?.removeItem("ringeye-site");
    } catch (e) { /* not kept */ }
    showTonight();
  }
  document.getElementById("site-form").addEventListener("submit", (event) => {
    event.preventDefault();
    try {
      if (apertureMm() > 0) storage()?.setItem("ringeye-aperture", String(apertureMm()));
      else storage()?.removeItem("ringeye-aperture");
    } catch (e) { /* not kept */ }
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

  window.Module = {
    // The page follows the browser's time zone at every instant.
    arguments: ["--moons", model, "--computer-zone"].concat(field !== null ? ["--field", field] : []),
    canvas: canvas,
    // The WebAssembly of this very build, past any HTTP cache's older copy.
    locateFile: (path) => (stamped ? path + "?v=" + build : path),
    print: (line) => out.push(line),
    printErr: (line) => err.push(line),
    preRun: [() => {
      const storedText = startingConfig();
      utf8 = /[^\u0000-\u00ff]/.test(storedText);
      const bytes = textToBytes(storedText);
      lastConfig = byteString(bytes);
      configBytes = bytes;
    }],
    // The page's one file, RINGEYE.CFG, read and written whole by the program.
    ringeyeFileSize: (name) => (name === kConfig && configBytes !== null ? configBytes.length : -1),
    ringeyeFileBytes: () => configBytes,
    ringeyeFileWrite: (name, bytes) => {
      if (name !== kConfig) return false;
      keepConfig(bytes);
      return true;
    },
    // The program is about to run: the keys typed while it loaded go to it.
    onRuntimeInitialized: () => {
      ready = true;
      pending.splice(0).forEach(sendKey);
      showTonight();
    },
    ringeyePresent: (rgba, firstRow, endRow) => {
      day.data.set(rgba);
      shade(day, image, firstRow, endRow);
      context.putImageData(image, 0, 0, 0, firstRow, 640, endRow - firstRow);
      if (names) placeNames();
      document.body.dataset.frames = String(Number(document.body.dataset.frames || 0) + 1);
    },
    ringeyeWait: (timeoutMs, wakeOnKey) => new Promise((resolve) => {
      if (wakeOnKey) {
        updateText();
        if (names) placeNames();
      }
      let timer = null;
      const done = () => { if (timer !== null) clearTimeout(timer); wake = null; resolve(); };
      if (wakeOnKey) wake = done;
      if (timeoutMs >= 0) timer = setTimeout(done, timeoutMs);
      document.body.dataset.waiting = wakeOnKey ? "key" : "pause";
    }),
    // The bar in the program's pixels, its blink and colour, as the program
    // gives them.
    ringeyeCursor: (visible, bar) => {
      cursorState = { visible: visible, bar: bar };
      placeCursor();
      showEntry(visible);
    },
    ringeyePalettes: (dayColours, nightColours) => {
      toNight = new Map();
      for (let i = 0; i < 16; i++) {
        toNight.set(dayColours[3 * i] + "," + dayColours[3 * i + 1] + "," + dayColours[3 * i + 2],
                    [nightColours[3 * i], nightColours[3 * i + 1], nightColours[3 * i + 2]]);
      }
      if (night) setNight(true);
    },
    ringeyeNotice: notice,
    ringeyeFinished: (status) => {
      document.getElementById("stage").style.display = "none";
      document.getElementById("controls").style.display = "none";
      document.body.style.overflow = "auto";
      cursor.style.display = "none";
      const text = status === 0 ? out.join("\n") : err.join("\n");
      document.getElementById("exit-text").textContent = text;
      document.getElementById("exit").style.display = "block";
      document.getElementById("new-config").style.display = status === 0 ? "none" : "inline";
      document.body.dataset.finished = String(status);
    },
  };
  fit();
  sayIfUpdated();
  showTonight();
  setNames(remembered("ringeye-names"));
  setNight(remembered("ringeye-night"));
  canvas.focus();
  window.addEventListener("load", () => { fit(); canvas.focus(); });
  // The program itself, of this very build.
  const program = document.createElement("script");
  program.src = "ringeye.js" + (stamped ? "?v=" + build : "");
  document.body.appendChild(program);
  // The page's files kept for use without a network.
  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
      // The worker of this build, by an address of its own, so that no cache
      // hands the browser an older one to compare with.
      navigator.serviceWorker.register("sw.js" + (stamped ? "?v=" + build : ""))
        .catch(() => { /* served without it */ });
    });
  }
})();
