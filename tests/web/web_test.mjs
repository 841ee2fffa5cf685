// The web page in the system's Chromium: with the page's clock fixed at
// 2000-01-01 00:00:00 (UTC) and RINGEYE.CFG holding offset 0, the canvas
// equals the headless runner's picture after Enter, f, t and h; an offset
// typed at the title screen is kept in localStorage and survives a reload;
// x shows the exit screen's text; storage refused or full, a stored file the
// program refuses, keys typed while loading, a name beyond Latin-1 and a
// resize are each handled. Prints the page's start-up time and idle cost as
// figures (not asserted).
//   node web_test.mjs BUILD_WEB_DIR RINGEYE_HEADLESS
import { chromium } from "playwright-core";
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [webDir, headless] = process.argv.slice(2);
const instant = "2000-01-01 00:00:00";
const config0 = "Home\r\n0\r\n";
let failures = 0;
const fail = (what) => { console.log(`FAIL: ${what}`); failures++; };

// The headless runner's picture after the same keys, as RGB bytes: at the
// fixed instant, or, given a zone and an instant, started as the menu starts
// the program (the browser's zone as TZ, its local time as the clock).
// The page opens in the precise model, as the runner does with --moons precise.
function reference(keys, configBytes = config0, zone = null, when = null, model = "precise", extra = []) {
  const dir = mkdtempSync(join(tmpdir(), "ringeye-web-"));
  writeFileSync(join(dir, "RINGEYE.CFG"), configBytes, "latin1");
  let clock = instant, zoneArgs = [], env = process.env;
  if (zone) {
    const parts = Object.fromEntries(new Intl.DateTimeFormat("en-CA", {
      timeZone: zone, year: "numeric", month: "2-digit", day: "2-digit", hour: "2-digit",
      minute: "2-digit", second: "2-digit", hourCycle: "h23",
    }).formatToParts(when).map((p) => [p.type, p.value]));
    clock = `${parts.year}-${parts.month}-${parts.day} ${parts.hour}:${parts.minute}:${parts.second}`;
    zoneArgs = ["--computer-zone"];
    env = { ...process.env, TZ: zone };
  }
  const actions = keys.flatMap((k) => ["keys", k]);
  execFileSync(headless, ["--moons", model, ...extra, ...zoneArgs, "--clock", clock, "--dir", dir, ...actions, "png",
                          join(dir, "ref.png")], { env });
  const rgb = execFileSync("convert", [join(dir, "ref.png"), "rgb:-"], { maxBuffer: 1 << 24 });
  rmSync(dir, { recursive: true });
  return rgb;
}

// Waits until the canvas shows the picture (the program may still be drawing).
async function expectCanvas(page, name, expected) {
  let differing = -1;
  for (let i = 0; i < 60; i++) {
    const rgba = await page.evaluate(() => {
      const c = document.getElementById("screen");
      return Array.from(c.getContext("2d").getImageData(0, 0, 640, 480).data);
    });
    differing = 0;
    for (let p = 0; p < 640 * 480; p++) {
      if (rgba[4 * p] !== expected[3 * p] || rgba[4 * p + 1] !== expected[3 * p + 1] ||
          rgba[4 * p + 2] !== expected[3 * p + 2]) differing++;
    }
    if (differing === 0) { console.log(`ok: ${name}`); return; }
    await page.waitForTimeout(100);
  }
  fail(`${name}: ${differing} pixels differ from the headless picture`);
}

// A static server of a folder on a free port: the process and its address.
async function serve(dir) {
  const child = spawn("python3", ["-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", dir],
                      { stdio: ["ignore", "pipe", "ignore"] });
  const port = await new Promise((resolve) => {
    child.stdout.on("data", (d) => {
      const m = /port (\d+)/.exec(String(d));
      if (m) resolve(Number(m[1]));
    });
  });
  return { child, url: `http://127.0.0.1:${port}/` };
}
const { child: server, url } = await serve(webDir);
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
// A page of its own at a fixed instant (UTC) with the starter RINGEYE.CFG,
// once it shows its first frame.
// A phone upright: 390 x 844 CSS pixels, two device pixels each, touch.
const phoneUpright = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
async function openAt(when, options = { viewport: { width: 800, height: 600 } }) {
  const context = await browser.newContext({ timezoneId: "UTC", ...options });
  const page = await context.newPage();
  await page.clock.setFixedTime(new Date(when));
  await page.addInitScript((bytes) => localStorage.setItem("RINGEYE.CFG", bytes), config0);
  await page.goto(url);
  await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1);
  return { context, page };
}
try {
  // The main screens.
  {
    const context = await browser.newContext({ timezoneId: "UTC", viewport: { width: 800, height: 600 } });
    const page = await context.newPage();
    await page.clock.setFixedTime(new Date("2000-01-01T00:00:00Z"));
    await page.addInitScript((bytes) => localStorage.setItem("RINGEYE.CFG", bytes), config0);
    const start = Date.now();
    await page.goto(url);
    await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1);
    console.log(`figure: title screen shown ${Date.now() - start} ms after navigation`);
    await expectCanvas(page, "title screen", reference([]));
    await page.keyboard.press("Enter");
    await expectCanvas(page, "main screen", reference(["\\r"]));

    const cdp = await context.newCDPSession(page);
    await cdp.send("Performance.enable");
    const busy = async () => (await cdp.send("Performance.getMetrics")).metrics
      .find((m) => m.name === "TaskDuration").value;
    await page.waitForTimeout(2000);  // the main screen drawn and shown
    const before = await busy();
    await page.waitForTimeout(10000);
    console.log(`figure: idle page busy ${(100 * (await busy() - before) / 10).toFixed(2)}% of one core over 10 s`);

    await page.keyboard.type("f");
    await expectCanvas(page, "after f", reference(["\\r", "f"]));
    await page.keyboard.type("t");
    await expectCanvas(page, "after t", reference(["\\r", "f", "t"]));
    await page.keyboard.type(" ");
    await page.keyboard.type("h");
    await expectCanvas(page, "after h", reference(["\\r", "f", "t", " ", "h"]));
    await page.keyboard.type("   ");
    await page.keyboard.type("x");
    await page.waitForFunction(() => document.body.dataset.finished !== undefined, null, { timeout: 10000 });
    const text = await page.textContent("#exit-text");
    if (!text.includes("The Earth will pass through Saturn's ring plane on the following days:")) {
      fail(`the exit screen's text: ${text}`);
    } else console.log("ok: the exit screen as text");
    if (!(await page.isVisible("#exit a"))) fail("no link to start again");
    await context.close();
  }
  // The eyepiece's field: typed on the page, kept, and drawn as the program
  // draws it with --field.
  {
    const { context, page } = await openAt("2000-01-01T00:00:00Z");
    await page.click("#field-button");
    await page.keyboard.type("2");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => new URL(location.href).searchParams.get("field") === "2" &&
                               Number(document.body.dataset.frames || 0) >= 1, null, { timeout: 20000 });
    await page.keyboard.press("Enter");
    await expectCanvas(page, "the eyepiece's field of 2′", reference(["\\r"], config0, null, null, "precise", ["--field", "2"]));
    await page.goto(url);  // remembered without the address's ?field=
    await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1);
    await page.keyboard.press("Enter");
    await expectCanvas(page, "the field remembered", reference(["\\r"], config0, null, null, "precise", ["--field", "2"]));
    if ((await page.textContent("#field-button")) !== "field 2′") fail("the field's button does not name it");
    await context.close();
  }
  // An offset typed at the title screen: kept with its exact bytes, and
  // still there after a reload.
  {
    const context = await browser.newContext({ timezoneId: "UTC" });
    const page = await context.newPage();
    await page.clock.setFixedTime(new Date("2000-01-01T00:00:00Z"));
    await page.goto(url);
    await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1);
    const starter = await page.evaluate(() => localStorage.getItem("RINGEYE.CFG"));
    if (starter !== "My observatory\r\n0\r\n") fail(`starter file ${JSON.stringify(starter)}`);
    else console.log("ok: a starter file from the browser's time zone");
    await page.keyboard.type("5");
    await page.keyboard.press("Enter");
    const written = "My observatory\r\n 5 \r\n";
    await page.waitForFunction((w) => localStorage.getItem("RINGEYE.CFG") === w, written, { timeout: 10000 })
      .then(() => console.log("ok: the typed offset in localStorage"))
      .catch(async () => fail(`localStorage holds ${JSON.stringify(await page.evaluate(() => localStorage.getItem("RINGEYE.CFG")))}`));
    await page.reload();
    await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1);
    // The page follows the browser's zone (UTC here): the title's default is
    // its offset, 0, while the file keeps the offset typed.
    await expectCanvas(page, "the title screen after a reload",
                       reference([], written, "UTC", new Date("2000-01-01T00:00:00Z")));
    const kept = await page.evaluate(() => localStorage.getItem("RINGEYE.CFG"));
    if (kept !== written) fail(`after a reload: ${JSON.stringify(kept)}`);
    await context.close();
  }
  // The page's input takes what a phone's keyboard gives: "5:30", and the
  // minus sign (U+2212) for a hyphen; the moons' buttons carry their names.
  for (const [typed, stored] of [["5:30", "5.5"], ["\u22121", "-1"]]) {
    const context = await browser.newContext({ timezoneId: "UTC" });
    const page = await context.newPage();
    await page.clock.setFixedTime(new Date("2000-01-01T00:00:00Z"));
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById("entry").classList.contains("open"));
    const modes = await page.evaluate(() => ["line", "site"].map((id) => document.getElementById(id).inputMode));
    if (modes.some((m) => m === "decimal" || m === "numeric")) fail(`input modes ${modes}`);
    await page.click("#line");
    await page.keyboard.type(typed);
    await page.keyboard.press("Enter");
    await page.waitForFunction((s) => (localStorage.getItem("RINGEYE.CFG") || "").split("\r\n")[1]?.trim() === s,
                               stored, { timeout: 10000 })
      .then(() => console.log(`ok: "${typed}" typed into the page's input is kept as ${stored}`))
      .catch(async () => fail(`"${typed}" typed: ${JSON.stringify(await page.evaluate(() => localStorage.getItem("RINGEYE.CFG")))}`));
    const titan = await page.getAttribute('#keys button[data-key="6"]', "aria-label");
    if (titan !== "Titan, key 6") fail(`moon 6's button: ${titan}`);
    await context.close();
  }
  // The models: the page opens in the precise one and names it; ?moons=classic
  // chooses the classic one for a visit; the switch starts the page again in
  // the other model and the page remembers it. Each picture equals the
  // headless runner's in the same model, at an instant of 2026.
  {
    const when = new Date("2026-03-20T21:00:00Z");
    const context = await browser.newContext({ timezoneId: "UTC" });
    const page = await context.newPage();
    await page.clock.setFixedTime(when);
    await page.addInitScript((bytes) => localStorage.setItem("RINGEYE.CFG", bytes), config0);
    const shows = async (model, name) => {
      await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1);
      const line = await page.textContent("#model");
      const expected = model === "precise" ? "Precise moons: TASS 1.7 and VSOP87"
                                           : "Classic moons: mean orbits of 1980";
      if (line !== expected) fail(`${name}: the page names the model "${line}"`);
      await page.keyboard.press("Enter");
      await expectCanvas(page, name, reference(["\\r"], config0, "UTC", when, model));
    };
    await page.goto(url);
    await shows("precise", "the precise model by default, named beside the canvas");
    await page.goto(url + "?moons=classic");
    await shows("classic", "?moons=classic");
    await page.goto(url);
    await shows("precise", "the precise model again without ?moons");
    await page.click("#model-button");
    await page.waitForURL(/moons=classic/);
    await shows("classic", "the switch to the classic model");
    await page.goto(url);
    await shows("classic", "the classic model remembered");
    await page.click("#model-button");
    await page.waitForURL(/moons=precise/);
    await shows("precise", "the switch back to the precise model");
    await context.close();
  }
  // The page's storage and loading, at the edges. Each case: a fresh
  // context, what the page does before loading, and what must hold.
  const started = (page) => page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1);
  const newPage = async (init, initArg, options = {}) => {
    const context = await browser.newContext({ timezoneId: "UTC", ...options });
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.clock.setFixedTime(new Date("2000-01-01T00:00:00Z"));
    if (init) await page.addInitScript(init, initArg);
    return { context, page, errors };
  };
  const stored = (page) => page.evaluate(() => localStorage.getItem("RINGEYE.CFG"));
  {
    // No storage at all: the starter file in memory, said on the page.
    const { context, page, errors } = await newPage(() => {
      Object.defineProperty(window, "localStorage", {
        get() { throw new DOMException("refused", "SecurityError"); },
      });
    });
    await page.goto(url);
    await started(page);
    await expectCanvas(page, "the title screen without storage", reference([], "My observatory\r\n0\r\n"));
    const notice = await page.textContent("#notice");
    if (!notice.includes("an offset typed will not be kept")) fail(`no storage: notice ${JSON.stringify(notice)}`);
    else if (errors.length) fail(`no storage: ${errors}`);
    else console.log("ok: a browser without storage runs the page and says so");
    await context.close();
  }
  {
    // A full storage: on the first visit, and when an offset is typed.
    const { context, page, errors } = await newPage(() => {
      Storage.prototype.setItem = () => { throw new DOMException("full", "QuotaExceededError"); };
    });
    await page.goto(url);
    await started(page);
    let notice = await page.textContent("#notice");
    if (!notice.includes("will not be kept")) fail(`full storage, first visit: ${JSON.stringify(notice)}`);
    await page.keyboard.type("5");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("notice").textContent.includes("full or refused"),
                               null, { timeout: 10000 })
      .then(() => console.log("ok: a full storage is said on the first visit and when an offset is typed"))
      .catch(async () => fail(`full storage, typed offset: ${await page.textContent("#notice")}`));
    if (errors.length) fail(`full storage: ${errors}`);
    await context.close();
  }
  {
    // A stored file the program refuses: the exit screen offers a new one.
    const { context, page } = await newPage(
      (bytes) => { if (!sessionStorage.getItem("seeded")) { sessionStorage.setItem("seeded", "1"); localStorage.setItem("RINGEYE.CFG", bytes); } },
      "Home\r\n25\r\n");
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.finished !== undefined, null, { timeout: 10000 });
    if (!(await page.isVisible("#new-config"))) fail("a refused file: no button for a new configuration");
    await page.click("#new-config");
    await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1 &&
                               document.body.dataset.finished === undefined, null, { timeout: 10000 });
    const now = await stored(page);
    const notice = await page.textContent("#notice");
    if (now !== "My observatory\r\n0\r\n") fail(`a refused file replaced by ${JSON.stringify(now)}`);
    else if (!notice.includes("RINGEYE.CFG was replaced by a new one")) fail(`replaced: notice ${JSON.stringify(notice)}`);
    else console.log("ok: a refused stored file is replaced from the exit screen, and the page says so");
    await context.close();
  }
  {
    // Keys typed while the WebAssembly loads reach the program.
    const { context, page, errors } = await newPage((bytes) => localStorage.setItem("RINGEYE.CFG", bytes), config0);
    await page.route("**/ringeye.wasm", async (route) => {
      await new Promise((r) => setTimeout(r, 1500));
      await route.continue();
    });
    await page.goto(url, { waitUntil: "domcontentloaded" });
    await page.keyboard.type("7");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => localStorage.getItem("RINGEYE.CFG") === "Home\r\n 7 \r\n", null, { timeout: 15000 })
      .then(() => console.log("ok: keys typed while the page loads are kept for the program"))
      .catch(async () => fail(`early keys: ${JSON.stringify(await stored(page))} ${errors}`));
    if (errors.length) fail(`early keys: ${errors}`);
    await context.close();
  }
  {
    // A stored name with characters above U+00FF keeps its exact text.
    const name = "\u0141\u00f3d\u017a\r\n0\r\n";
    const { context, page } = await newPage((bytes) => localStorage.setItem("RINGEYE.CFG", bytes), name);
    await page.goto(url);
    await started(page);
    await page.keyboard.press("Enter");  // the offset kept as it is
    await page.waitForTimeout(500);
    if ((await stored(page)) !== name) fail(`the stored name after Enter: ${JSON.stringify(await stored(page))}`);
    await page.reload();
    await started(page);
    await page.keyboard.type("5");
    await page.keyboard.press("Enter");
    const written = "\u0141\u00f3d\u017a\r\n 5 \r\n";
    await page.waitForFunction((w) => localStorage.getItem("RINGEYE.CFG") === w, written, { timeout: 10000 })
      .then(() => console.log("ok: a name beyond Latin-1 is kept exactly"))
      .catch(async () => fail(`the stored name after an offset: ${JSON.stringify(await stored(page))}`));
    await context.close();
  }
  {
    // The text cursor follows the canvas when the window is resized.
    const { context, page } = await newPage((bytes) => localStorage.setItem("RINGEYE.CFG", bytes), config0,
                                            { viewport: { width: 1400, height: 1000 } });
    await page.goto(url);
    await started(page);
    const place = () => page.evaluate(() => {
      const c = document.getElementById("screen").getBoundingClientRect();
      const k = document.getElementById("cursor").getBoundingClientRect();
      return { x: k.left - c.left, y: k.top - c.top, w: c.width };
    });
    await page.waitForFunction(() => document.getElementById("cursor").style.display === "block");
    const big = await place();
    await page.setViewportSize({ width: 800, height: 600 });
    await page.waitForTimeout(300);
    const small = await place();
    const ratio = big.w / small.w;
    if (!(ratio > 1.5) || Math.abs(big.x - ratio * small.x) > 1 || Math.abs(big.y - ratio * small.y) > 1) {
      fail(`the cursor after a resize: ${JSON.stringify({ big, small })}`);
    } else console.log("ok: the text cursor follows the canvas on a resize");
    await context.close();
  }
  // The browser's time zone, on a first visit and after summer time began
  // between two visits: the main screen (its UT line and the sky) as the
  // runner draws it in that zone.
  {
    const visits = [
      ["Asia/Kolkata", "2026-01-14T22:42:00Z"], ["Asia/Kathmandu", "2026-01-14T22:27:00Z"],
      ["America/St_Johns", "2026-01-15T07:42:00Z"], ["America/St_Johns", "2026-07-15T06:42:00Z"],
      ["America/New_York", "2026-07-15T08:12:00Z"], ["Pacific/Chatham", "2026-01-14T14:27:00Z"],
      ["Pacific/Kiritimati", "2026-01-14T14:12:00Z"], ["UTC", "2026-01-15T04:12:00Z"],
    ];
    for (const [zone, instant] of visits) {
      const context = await browser.newContext({ timezoneId: zone });
      const page = await context.newPage();
      const when = new Date(instant);
      await page.clock.setFixedTime(when);
      await page.goto(url);
      await started(page);
      const starter = await stored(page);
      await page.keyboard.press("Enter");
      await expectCanvas(page, `${zone} at ${instant}, first visit`,
                         reference(["\\r"], starter, zone, when));
      await context.close();
    }
    // Berlin: first visit in January, again in July with the January file.
    const context = await browser.newContext({ timezoneId: "Europe/Berlin" });
    const page = await context.newPage();
    await page.clock.setFixedTime(new Date("2026-01-15T03:12:00Z"));
    await page.goto(url);
    await started(page);
    const january = await stored(page);
    if (january !== "My observatory\r\n-1\r\n") fail(`Berlin's starter file ${JSON.stringify(january)}`);
    await page.clock.setFixedTime(new Date("2026-07-15T02:12:00Z"));
    await page.reload();
    await started(page);
    await page.keyboard.press("Enter");
    await expectCanvas(page, "Berlin in July after a visit in January",
                       reference(["\\r"], january, "Europe/Berlin", new Date("2026-07-15T02:12:00Z")));
    await context.close();
  }
  // A returning visitor on a phone whose page follows the browser's zone sees
  // the sky without typing; ?title asks the title's question all the same.
  {
    const context = await browser.newContext({ timezoneId: "Europe/Berlin", ...phoneUpright });
    const page = await context.newPage();
    const when = new Date("2026-12-13T19:00:00Z");
    await page.clock.setFixedTime(when);
    await page.goto(url);
    await started(page);
    const starter = await stored(page);
    await expectCanvas(page, "a first visit asks the title's question", reference([], starter, "Europe/Berlin", when));
    await page.getByRole("button", { name: "enter, key Enter" }).tap();
    const sky = reference(["\r"], starter, "Europe/Berlin", when);
    await expectCanvas(page, "a first visit, the question answered", sky);
    await page.reload();
    await started(page);
    await expectCanvas(page, "a returning visitor sees the sky without typing", sky);
    await page.goto(url + "?title");
    await started(page);
    await expectCanvas(page, "?title asks the title's question", reference([], starter, "Europe/Berlin", when));
    await context.close();
  }
  // A phone: 390 x 844 CSS pixels, three device pixels each, touch and no
  // keyboard. Everything by taps: the title's question through the page's
  // input, then f, i, Z and 1; a tap on a moon's mark; names, night, the
  // screen's text; both orientations fit; and the page again offline.
  {
    const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const { context, page, errors } = await newPage((bytes) => localStorage.setItem("RINGEYE.CFG", bytes), config0,
                                                    phone);
    await page.goto(url);
    await started(page);
    const fits = async (what) => {
      const box = await page.evaluate(() => {
        const r = document.getElementById("screen").getBoundingClientRect();
        const c = document.getElementById("controls").getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
                 w: innerWidth, h: innerHeight, overlap: !(c.top >= r.bottom || c.left >= r.right) };
      });
      if (box.left < 0 || box.top < 0 || box.right > box.w + 0.5 || box.bottom > box.h + 0.5 || box.overlap) {
        fail(`${what}: the canvas does not fit: ${JSON.stringify(box)}`);
      } else console.log(`ok: ${what}: the whole canvas shows, ${box.width.toFixed(0)} CSS px wide`);
    };
    await fits("a phone upright");
    const focused = await page.evaluate(() => document.activeElement?.tagName);
    if (focused !== "BODY") fail(`after load on a phone, ${focused} has the focus`);
    else console.log("ok: after load on a phone nothing has the focus (no keyboard comes up)");
    // Tonight, below the buttons, one tap away.
    await page.tap("#tonight-button");
    await page.waitForTimeout(300);
    const tonightTop = await page.evaluate(() => document.getElementById("tonight").getBoundingClientRect().top);
    if (!(tonightTop >= 0 && tonightTop < 844)) fail(`the tonight button: Tonight at ${tonightTop}`);
    else console.log("ok: the tonight button brings Tonight into view");
    await page.evaluate(() => { document.getElementById("controls").scrollTo(0, 0); document.activeElement.blur(); });
    if (!(await page.isVisible("#line"))) fail("no input for the title's question");
    await page.tap("#line");
    await page.keyboard.type("0");
    await page.tap("#send");
    await page.waitForFunction(() => localStorage.getItem("RINGEYE.CFG") === "Home\r\n 0 \r\n", null, { timeout: 10000 })
      .then(() => console.log("ok: the title's question answered through the page's input"))
      .catch(async () => fail(`the page's input: ${JSON.stringify(await stored(page))}`));
    for (const key of ["f", "i", "Z"]) await page.tap(`#keys button[data-key="${key}"]`);
    await expectCanvas(page, "f, i and Z by taps", reference(["0\\r", "f", "i", "Z"]));
    await page.evaluate(() => {
      const send = Module._ringeye_web_key;
      window.sentKeys = [];
      Module._ringeye_web_key = (p, n) => {
        window.sentKeys.push(new TextDecoder().decode(Module.HEAPU8.slice(p, p + n)));
        return send(p, n);
      };
    });
    await page.tap('#keys button[data-key="1"]');
    await page.waitForTimeout(2000);  // the flashing rings
    // A tap on the first moon whose mark the telescope view shows.
    const mark = await page.evaluate(() => {
      const ptr = Module._malloc(8);
      let found = null;
      for (let k = 1; k <= 8 && !found; k++) {
        if (Module._ringeye_web_moon_mark(k, ptr)) {
          const x = Module.HEAP32[ptr >> 2], y = Module.HEAP32[(ptr >> 2) + 1];
          const r = document.getElementById("screen").getBoundingClientRect();
          found = { k, x: r.left + (x + 0.5) * r.width / 640, y: r.top + (y + 0.5) * r.height / 480 };
        }
      }
      Module._free(ptr);
      return found;
    });
    if (!mark) fail("no moon's mark to tap");
    else {
      await page.touchscreen.tap(mark.x, mark.y);
      await page.waitForTimeout(300);
      const sent = await page.evaluate(() => window.sentKeys);
      if (sent[0] !== "1" || sent[1] !== String(mark.k)) fail(`taps sent ${JSON.stringify(sent)}, not 1 then ${mark.k}`);
      else console.log(`ok: the 1 button and a tap on moon ${mark.k}'s mark identify the moons`);
    }
    await page.waitForTimeout(2000);
    // Names beside the marks, remembered.
    await page.tap("#names-button");
    const named = await page.$$eval("#names span", (spans) => spans.map((s) => s.textContent));
    if (!named.length || !named.every((n) => /^(Mimas|Enceladus|Tethys|Dione|Rhea|Titan|Hyperion|Iapetus)$/.test(n))) {
      fail(`names: ${JSON.stringify(named)}`);
    } else console.log(`ok: names beside the marks: ${named.join(", ")}`);
    // The screen's text for screen readers, on demand (not read out at
    // every change).
    const text = await page.textContent("#text");
    const live = await page.getAttribute("#text", "aria-live");
    if (!/UT: +\d+:\d+/.test(text) || live !== null) {
      fail(`the screen's text: ${JSON.stringify(text.slice(0, 200))}, aria-live ${live}`);
    } else console.log("ok: the screen's text holds the panel's UT line, read on demand");
    // Night: only shades of red on the canvas.
    await page.tap("#night");
    await page.waitForTimeout(200);
    const notRed = await page.evaluate(() => {
      const d = document.getElementById("screen").getContext("2d").getImageData(0, 0, 640, 480).data;
      let n = 0, red = 0;
      for (let i = 0; i < d.length; i += 4) {
        if (d[i + 1] !== 0 || d[i + 2] !== 0) n++;
        if (d[i] > 0) red++;
      }
      return { n, red };
    });
    if (notRed.n !== 0 || notRed.red === 0) fail(`night: ${JSON.stringify(notRed)}`);
    else console.log("ok: the night mode's canvas holds only shades of red");
    // ... and every colour the page shows: text, backgrounds, borders, the
    // caret, placeholders and the focus ring of a focused field, green and
    // blue at most a tenth of full.
    await page.focus("#site");
    const tooBright = await page.evaluate(() => {
      const bad = [];
      const check = (where, css) => {
        const m = /rgba?\(([\d.]+),\s*([\d.]+),\s*([\d.]+)(?:,\s*([\d.]+))?\)/.exec(css);
        if (!m || (m[4] !== undefined && Number(m[4]) === 0)) return;
        if (Number(m[2]) > 25.5 || Number(m[3]) > 25.5) bad.push(`${where}: ${css}`);
      };
      for (const el of document.querySelectorAll("body, body *")) {
        if (el.closest("#exit") || getComputedStyle(el).display === "none") continue;
        const s = getComputedStyle(el);
        const name = el.id || el.tagName;
        for (const p of ["color", "backgroundColor", "borderTopColor", "borderBottomColor",
                         "borderLeftColor", "borderRightColor", "caretColor"]) check(`${name} ${p}`, s[p]);
        if (s.outlineStyle !== "none") check(`${name} outlineColor`, s.outlineColor);
        if (el.tagName === "INPUT") check(`${name} placeholder`, getComputedStyle(el, "::placeholder").color);
      }
      return bad;
    });
    if (tooBright.length) fail(`night: colours not red: ${tooBright.slice(0, 8).join("; ")}`);
    else console.log("ok: every colour of the page in night mode is a shade of red, the focus ring included");
    await page.evaluate(() => document.activeElement.blur());
    await page.reload();
    await started(page);
    const kept = await page.evaluate(() => [document.body.classList.contains("night"),
                                            document.getElementById("names-button").getAttribute("aria-pressed")]);
    if (!kept[0] || kept[1] !== "true") fail(`night and names not remembered: ${kept}`);
    // Landscape.
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(300);
    await fits("a phone on its side");
    const tall = await page.evaluate(() => document.getElementById("screen").getBoundingClientRect().height / innerHeight);
    if (tall < 0.95) fail(`a phone on its side: the canvas is ${(tall * 100).toFixed(0)} % of the height`);
    else console.log(`ok: on its side the canvas takes ${(tall * 100).toFixed(0)} % of the height`);
    // Offline: the service worker keeps the page.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await started(page)
      .then(() => console.log("ok: offline, a reload runs the program"))
      .catch(() => fail("offline: the program did not start"));
    await context.setOffline(false);
    if (errors.length) fail(`phone: ${errors}`);
    await context.close();
  }
  // A tap beside a moon's mark names it: beside the mark and in the line
  // under the canvas, which screen readers hear.
  {
    const { context, page } = await openAt("2026-12-13T19:00:00Z", phoneUpright);
    await page.getByRole("button", { name: "enter, key Enter" }).tap();
    await page.waitForFunction(() => document.body.dataset.waiting === "key" &&
                               Module._ringeye_web_moon_mark(6, Module._malloc(8)) === 1);
    const at = await page.evaluate(() => {
      const ptr = Module._malloc(8);
      Module._ringeye_web_moon_mark(6, ptr);
      const x = Module.HEAP32[ptr >> 2], y = Module.HEAP32[(ptr >> 2) + 1];
      const box = document.getElementById("screen").getBoundingClientRect();
      return { x: box.left + (x + 0.5) * box.width / 640, y: box.top + (y + 0.5) * box.height / 480 };
    });
    await page.touchscreen.tap(at.x + 5, at.y - 4);  // beside the mark, as a finger lands
    await page.waitForFunction(() => document.getElementById("picked").textContent !== "");
    const said = await page.textContent("#picked");
    const label = await page.evaluate(() => document.querySelector("#names .picked")?.textContent);
    const live = await page.getAttribute("#picked", "aria-live");
    if (!/^Titan, \d+\.\d radii (east|west) \(\d+″\), (in front of|behind) the globe/.test(said) ||
        label !== "Titan" || live !== "polite") {
      fail(`a tap beside Titan: line ${JSON.stringify(said)}, label ${label}, aria-live ${live}`);
    } else {
      console.log(`ok: a tap beside Titan's mark names it: ${said}`);
    }
    await context.close();
  }
  // The telescope view alone on a phone upright: the upper part of the
  // screen while the main screen shows, the whole of it for the table, and
  // the choice remembered.
  {
    const { context, page } = await openAt("2026-12-13T19:00:00Z", phoneUpright);
    await page.getByRole("button", { name: "enter, key Enter" }).tap();
    await page.waitForFunction(() => document.body.dataset.waiting === "key" &&
                               /KEY {2}FUNCTION/.test(document.getElementById("text").textContent));
    await page.tap("#telescope-button");
    const shown = () => page.evaluate(() => ({
      stage: document.getElementById("stage").getBoundingClientRect().height,
      canvas: document.getElementById("screen").getBoundingClientRect().height,
      controls: document.getElementById("controls").getBoundingClientRect().top,
    }));
    const alone = await shown();
    await page.tap('#keys button[data-key="t"]');
    await page.waitForFunction(() => document.body.dataset.waiting === "key" &&
                               !/KEY {2}FUNCTION/.test(document.getElementById("text").textContent));
    const table = await shown();
    await page.reload();
    await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1);
    const kept = await page.getAttribute("#telescope-button", "aria-pressed");
    if (Math.abs(alone.stage - alone.canvas / 2) > 1 || alone.controls > alone.stage + 1 ||
        table.stage < table.canvas - 1 || kept !== "true") {
      fail(`the telescope view alone: ${JSON.stringify({ alone, table, kept })}`);
    } else {
      console.log(`ok: the telescope view alone takes ${alone.stage.toFixed(0)} CSS px (the whole screen ` +
                  `${alone.canvas.toFixed(0)}), the table the whole canvas, and the choice is kept`);
    }
    await context.close();
  }
  // A screen reader hears what changed, in sentences.
  {
    const { context, page } = await openAt("2026-12-13T19:00:00Z", { viewport: { width: 1280, height: 800 } });
    const heard = [];
    const press = async (keys, expected) => {
      await page.evaluate(() => { document.getElementById("said").textContent = ""; });
      for (const k of keys) await page.keyboard.press(k);
      const said = await page.waitForFunction(() => document.getElementById("said").textContent,
                                              null, { timeout: 10000 }).then((h) => h.jsonValue()).catch(() => "");
      heard.push(said);
      if (!expected.test(said)) fail(`after ${JSON.stringify(keys)} a screen reader hears ${JSON.stringify(said)}`);
    };
    await press(["Enter"], /^Main screen, 13 December 2026, 19:00 local\.$/);
    await press(["f"], /^Ten minutes on: 13 December 2026, 19:10 local\.$/);
    await press(["Z"], /^Zoomed to \w+'s orbit\.$/);
    await press(["6"], /^Titan, \d+\.\d radii (east|west) \(\d+″\), (in front of|behind) the globe\.$/);
    await press(["d"], /Enter Universal Date/);
    await press(["1", "2", "Enter"], /^Day \(DD\)\.$/);
    await press(["1", "4", "Enter"], /^Year \(YYYY\)\.$/);
    await press(["2", "0", "2", "6", "Enter"], /^Enter Universal Time\. Hour\.$/);
    await press(["2", "1", "Enter"], /^Minute\.$/);
    await press(["0", "Enter"], /^Main screen\. Date set to 14 December 2026, 21:00 local\.$/);
    const walls = heard.filter((h) => h.length > 160 || /[─-╿]/.test(h));
    if (walls.length) fail(`long or boxed sentences: ${JSON.stringify(walls)}`);
    else console.log(`ok: a screen reader hears sentences: ${heard.join(" | ")}`);
    await context.close();
  }
  // Names that stay readable: with names on, on a phone, no two names'
  // boxes overlap and none reaches into the globe, at every zoom, in both
  // models, on three dates (the first a crowded one).
  {
    const context = await browser.newContext({ timezoneId: "UTC", ...phoneUpright });
    const page = await context.newPage();
    await page.addInitScript((bytes) => {
      localStorage.setItem("RINGEYE.CFG", bytes);
      localStorage.setItem("ringeye-names", "1");
    }, config0);
    let checked = 0, dropped = 0, bad = 0;
    for (const model of ["precise", "classic"]) {
      for (const when of ["2026-12-13T19:00:00Z", "2025-05-06T03:00:00Z", "2031-08-20T22:30:00Z"]) {
        await page.clock.setFixedTime(new Date(when));
        await page.goto(`${url}?moons=${model}`);
        await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1);
        await page.getByRole("button", { name: "enter, key Enter" }).tap();
        await page.waitForFunction(() => document.body.dataset.waiting === "key" &&
                                   document.querySelectorAll("#names span").length > 0);
        const look = () => page.evaluate(() => {
          const json = Ringeye.programText(8192, (p, n) => Module._ringeye_web_name_labels(8, 1, 16, 0, p, n));
          const g = JSON.parse(json).globe;
          const box = document.getElementById("screen").getBoundingClientRect();
          const s = box.width / 640;
          const globe = { x: box.left + g.x * s, y: box.top + g.y * s, rx: g.rx * s, ry: g.ry * s };
          const labels = Array.from(document.querySelectorAll("#names span"), (e) => {
            const r = e.getBoundingClientRect();
            return { name: e.textContent, left: r.left, top: r.top, right: r.right, bottom: r.bottom };
          });
          const dots = Array.from(document.querySelectorAll("#names circle"), (c) => 2 * Number(c.getAttribute("r")));
          return { globe, labels, unnamed: document.getElementById("unnamed").textContent, dots,
                   marks: JSON.parse(json).marks.length };
        });
        const problems = (seen) => {
          const out = [];
          const { globe: g, labels } = seen;
          for (let i = 0; i < labels.length; i++) {
            const a = labels[i];
            const nx = Math.min(Math.max(g.x, a.left), a.right) - g.x;
            const ny = (Math.min(Math.max(g.y, a.top), a.bottom) - g.y) * g.rx / g.ry;
            if (g.rx > 0 && nx * nx + ny * ny < g.rx * g.rx - 0.01) out.push(`${a.name} on the globe`);
            for (const b of labels.slice(i + 1)) {
              if (a.left < b.right - 0.01 && b.left < a.right - 0.01 && a.top < b.bottom - 0.01 &&
                  b.top < a.bottom - 0.01) out.push(`${a.name} over ${b.name}`);
            }
          }
          return out;
        };
        // Every zoom, from the widest view in.
        for (let i = 0; i < 8; i++) await page.keyboard.press("z");
        const sizes = new Set();
        for (let zoom = 0; zoom < 8; zoom++) {
          await page.waitForFunction(() => document.body.dataset.waiting === "key");
          const seen = await look();
          sizes.add(seen.globe.rx.toFixed(1));
          const found = problems(seen);
          checked++;
          if (seen.unnamed) dropped++;
          if (seen.dots.length !== seen.marks || seen.dots.some((d) => d < 3)) {
            found.push(`${seen.marks} marks, dots ${JSON.stringify(seen.dots)} CSS px across`);
          }
          if (found.length) {
            bad++;
            fail(`names, ${model} ${when} zoom ${zoom}: ${found.join("; ")}`);
            await page.screenshot({ path: join(tmpdir(), `ringeye-names-${model}-${zoom}.png`) });
          }
          await page.keyboard.press("Z");
        }
        if (sizes.size < 4) fail(`names, ${model} ${when}: the zooms showed ${sizes.size} globe sizes`);
      }
      if (model === "precise") await page.screenshot({ path: join(tmpdir(), "ringeye-names-phone.png") });
    }
    if (bad === 0) {
      console.log(`ok: names never overlap each other or the globe, and every mark is a dot 3 CSS px ` +
                  `across: ${checked} views, ` +
                  `${dropped} of them leaving a name out for want of room`);
    }
    await context.close();
  }
  // Tonight: the coming night's visible events at the stored site, the same
  // as ringeye-events --visible lists for that site and night.
  {
    const context = await browser.newContext({ timezoneId: "Europe/Berlin", viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    await page.clock.setFixedTime(new Date("2025-09-19T16:00:00Z"));
    await page.addInitScript(() => localStorage.setItem("ringeye-site", "52.5,13.4"));
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById("tonight").dataset.from !== undefined,
                               null, { timeout: 30000 });
    const shown = await page.evaluate(() => ({
      from: Number(document.getElementById("tonight").dataset.from),
      to: Number(document.getElementById("tonight").dataset.to),
      head: document.getElementById("tonight-head").textContent,
      items: Array.from(document.querySelectorAll("#tonight-list li[data-time]"),
                        (li) => ({ time: Number(li.dataset.time), moon: li.dataset.moon, kind: li.dataset.kind,
                                   text: li.textContent })),
    }));
    const utc = (ms) => new Date(ms).toISOString().slice(0, 19).replace("T", " ");
    const events = headless.replace(/ringeye-headless$/, "ringeye-events");
    // The night's list holds the moons' mutual events too, which the tool
    // lists when asked for.
    const run = (extra) => JSON.parse(execFileSync(events, ["--from", utc(shown.from), "--to", utc(shown.to),
                                                            "--site", "52.5,13.4", "--visible", "--json", ...extra])).events;
    const listed = run([]).concat(run(["--kind", "mutual"]))
      .map((e) => ({ time: Date.parse(e.time), moon: e.moon, kind: e.kind }))
      .sort((a, b) => a.time - b.time);
    const same = listed.length === shown.items.length && listed.every((e, i) =>
      Math.abs(e.time - shown.items[i].time) <= 1000 && e.moon === shown.items[i].moon &&
      e.kind === shown.items[i].kind);
    if (!/^Tonight at 52\.50 N 13\.40 E \(Europe\/Berlin\): dark \d\d:\d\d–\d\d:\d\d; Saturn rises/.test(shown.head)) {
      fail(`Tonight's heading: ${shown.head}`);
    } else if (listed.length === 0 || !same) {
      fail(`Tonight lists ${JSON.stringify(shown.items)}, ringeye-events --visible ${JSON.stringify(listed)}`);
    } else {
      console.log(`ok: Tonight lists the ${listed.length} events ringeye-events --visible gives: ` +
                  shown.items.map((i) => i.text).join("; "));
    }
    // A telescope's aperture typed: the list holds what it shows, as
    // ringeye-events --aperture does, and the aperture is kept.
    await page.click("#aperture");
    await page.keyboard.type("80");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !Array.from(document.querySelectorAll("#tonight-list li[data-moon]"))
      .some((li) => li.dataset.moon === "Mimas"), null, { timeout: 10000 }).catch(() => {});
    const small = await page.evaluate(() => Array.from(document.querySelectorAll("#tonight-list li[data-time]"),
      (li) => ({ time: Number(li.dataset.time), moon: li.dataset.moon, kind: li.dataset.kind })));
    const smallListed = run(["--aperture", "80"]).concat(run(["--aperture", "80", "--kind", "mutual"]))
      .map((e) => ({ time: Date.parse(e.time), moon: e.moon, kind: e.kind })).sort((a, b) => a.time - b.time);
    const keptAperture = await page.evaluate(() => localStorage.getItem("ringeye-aperture"));
    if (keptAperture !== "80" || small.length !== smallListed.length || small.length >= listed.length ||
        !smallListed.every((e, i) => Math.abs(e.time - small[i].time) <= 1000 && e.moon === small[i].moon)) {
      fail(`Tonight with 80 mm: ${JSON.stringify(small)}, ringeye-events --aperture 80: ${JSON.stringify(smallListed)}`);
    } else console.log(`ok: an 80 mm aperture keeps ${small.length} of the ${listed.length} events, as --aperture 80 does`);
    await page.click("#aperture", { clickCount: 3 });
    await page.keyboard.press("Backspace");
    // Keys typed into the site's field are the field's: t and x neither open
    // the data table nor end the program.
    await page.click("#site", { clickCount: 3 });
    await page.keyboard.press("Backspace");
    await page.keyboard.type("tx52");
    const typed = await page.evaluate(() => ({
      value: document.getElementById("site").value,
      finished: document.body.dataset.finished,
      text: document.getElementById("text").textContent,
    }));
    if (typed.value !== "tx52" || typed.finished !== undefined || /DATA TABLE|SATELLITE DATA/i.test(typed.text)) {
      fail(`keys typed into the site's field: ${JSON.stringify(typed).slice(0, 200)}`);
    } else console.log("ok: keys typed into the site's field stay there");
    const retype = async (text) => {
      await page.click("#site", { clickCount: 3 });
      await page.keyboard.press("Backspace");
      await page.keyboard.type(text);
    };
    // A site typed: kept, and a bad one said.
    await retype("91,0");
    await page.click("#site-form button[type=submit]");
    const bad = await page.textContent("#tonight-head");
    if (!bad.startsWith("Not a site: 91,0.")) fail(`a bad site: ${bad}`);
    await retype(" -33.9, 18.4 ");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("tonight-head").textContent.startsWith("Tonight at 33.90 S 18.40 E"));
    const kept = await page.evaluate(() => localStorage.getItem("ringeye-site"));
    if (kept !== "-33.9,18.4") fail(`the site kept: ${kept}`);
    else console.log("ok: a typed site is kept, a bad one said");
    await page.screenshot({ path: join(tmpdir(), "ringeye-tonight-desktop.png") });
    await page.setViewportSize({ width: 390, height: 844 });
    await page.evaluate(() => document.getElementById("tonight").scrollIntoView());
    await page.screenshot({ path: join(tmpdir(), "ringeye-tonight-phone.png") });
    await context.close();
  }
  // One rounding: a week of nights at two sites, the page's Tonight and
  // ringeye-events --site --tz show every time to the same minute.
  {
    const events = headless.replace(/ringeye-headless$/, "ringeye-events");
    const sites = [{ site: "52.5,13.4", zone: "Europe/Berlin", first: "2025-09-19T13:00:00Z" },
                   { site: "-33.9,151.2", zone: "Australia/Sydney", first: "2026-01-01T05:00:00Z" }];
    const minutes = /\d\d:\d\d/g;
    let compared = 0, differ = 0;
    for (const { site, zone, first } of sites) {
      const context = await browser.newContext({ timezoneId: zone, viewport: { width: 1280, height: 800 } });
      const page = await context.newPage();
      await page.addInitScript((text) => localStorage.setItem("ringeye-site", text), site);
      const local = new Intl.DateTimeFormat("sv-SE", { timeZone: zone, year: "numeric", month: "2-digit",
        day: "2-digit", hour: "2-digit", minute: "2-digit", second: "2-digit", hourCycle: "h23" });
      for (let day = 0; day < 7; day++) {
        await page.clock.setFixedTime(new Date(Date.parse(first) + day * 86400000));
        await page.goto(url);
        await page.waitForFunction(() => document.getElementById("tonight").dataset.from !== undefined,
                                   null, { timeout: 30000 });
        const shown = await page.evaluate(() => ({
          from: Number(document.getElementById("tonight").dataset.from),
          to: Number(document.getElementById("tonight").dataset.to),
          head: document.getElementById("tonight-head").textContent,
          items: Array.from(document.querySelectorAll("#tonight-list li[data-time]"), (li) => li.textContent),
        }));
        const from = local.format(shown.from), to = local.format(shown.to);
        const run = (extra) => execFileSync(events, ["--from", from, "--to", to, "--site", site, "--tz", zone,
                                                     "--visible", "--wide", ...extra], { encoding: "utf8" });
        const text = run([]) + run(["--kind", "mutual"]);
        const night = text.split("\n").find((l) => l.startsWith(`# night of ${from.slice(0, 10)}:`)) ?? "";
        // (Without a UTF-8 locale the tool writes "deg" and "to".)
        const tool = night.match(/rises (\S+), transits (\S+) at -?\d+(?:°| deg), sets (\S+); dark (\S+)(?:-| to )(\S+)$/);
        const ours = shown.head.match(/dark (\S+)–(\S+); Saturn rises (\S+), highest (\S+) \(-?\d+°\), sets (\S+)\./);
        const toolTimes = tool ? [tool[4], tool[5], tool[1], tool[2], tool[3]] : null;
        const ourTimes = ours ? ours.slice(1, 6) : null;
        // Each event: its centre's start and end, or its instant.
        const listed = text.split("\n").filter((l) => /^\d{4}-/.test(l)).map((l) => {
          const at = l.match(/\d{4}-\d\d-\d\d \d\d:\d\d/g).map((t) => t.slice(11));
          return at.length >= 3 ? `${at[1]}–${at[2]}` : at[0];
        }).sort();
        const seen = shown.items.map((t) => t.split(" ")[0]).sort();
        if (!toolTimes || !ourTimes || toolTimes.join() !== ourTimes.join() ||
            listed.join() !== seen.join()) {
          differ++;
          fail(`${zone} night of ${from.slice(0, 10)}: the page ${JSON.stringify([shown.head, seen])}, ` +
               `ringeye-events ${JSON.stringify([night, listed])}`);
        }
        compared += 5 + (listed.join(" ").match(minutes) ?? []).length;
      }
      await context.close();
    }
    if (differ === 0) {
      console.log(`ok: a week at Berlin and at Sydney: the page and ringeye-events show ${compared} times ` +
                  "to the same minute");
    }
  }
  // A new version published over an old one, served without Cache-Control
  // and with an old Last-Modified (so a browser may keep files by its own
  // rules): the next visit runs the new build whole and says "updated" once;
  // offline, the service worker's kept build is the new one, whole.
  {
    const { cpSync, readdirSync, utimesSync, readFileSync } = await import("node:fs");
    const { dirname } = await import("node:path");
    const { fileURLToPath } = await import("node:url");
    const templates = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "web");
    const served = mkdtempSync(join(tmpdir(), "ringeye-served-"));
    const publish = (from, when) => {
      cpSync(from, served, { recursive: true });
      const old = new Date(when);
      for (const name of readdirSync(served)) utimesSync(join(served, name), old, old);
    };
    publish(webDir, "2001-01-01T00:00:00Z");
    // The second build: another page script and page, stamped as the build does.
    const second = mkdtempSync(join(tmpdir(), "ringeye-second-"));
    const secondTemplates = mkdtempSync(join(tmpdir(), "ringeye-templates-"));
    cpSync(webDir, second, { recursive: true });
    const secondScript = join(secondTemplates, "ringeye-page.min.js");
    writeFileSync(secondScript, readFileSync(join(webDir, "..", "ringeye-page.min.js"), "utf8") +
                                "\nwindow.ringeyeTestBuild = \"second\";\n");
    writeFileSync(join(secondTemplates, "index.html"),
                  readFileSync(join(templates, "index.html"), "utf8") + "<!-- the second build -->\n");
    cpSync(join(templates, "sw.js"), join(secondTemplates, "sw.js"));
    execFileSync("python3", [join(templates, "stamp_build.py"), second, secondTemplates, secondScript]);
    const { child: oldServer, url: there } = await serve(served);
    const context = await browser.newContext({ timezoneId: "UTC" });
    const page = await context.newPage();
    const visit = async () => {
      // The program's first frame says the page runs; the load event (which
      // waits for every file the service worker hands over) is not needed.
      await page.goto(there, { waitUntil: "domcontentloaded" });
      await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1, null, { timeout: 30000 });
      return page.evaluate(() => ({
        build: document.querySelector('meta[name="ringeye-build"]').content,
        second: window.ringeyeTestBuild === "second",
        notice: document.getElementById("notice").textContent,
        wasm: performance.getEntriesByType("resource").map((e) => e.name).filter((n) => /ringeye\.(js|wasm)/.test(n)),
      }));
    };
    const keptBuilds = () => page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return caches.keys();
    });
    try {
      // A page of one build with a script of another (as a cache might pair
      // them) loads itself again once, and then says so rather than run.
      cpSync(join(second, "ringeye-page.js"), join(served, "ringeye-page.js"));
      {
        const mixed = await browser.newContext({ timezoneId: "UTC" });
        const mixedPage = await mixed.newPage();
        await mixedPage.goto(there);
        await mixedPage.waitForFunction(() => /two versions/.test(document.getElementById("notice").textContent),
                                        null, { timeout: 10000 })
          .catch(() => {});
        const state = await mixedPage.evaluate(() => ({
          notice: document.getElementById("notice").textContent,
          frames: document.body.dataset.frames,
          program: typeof window.Module,
        }));
        if (!/two versions/.test(state.notice) || state.frames !== undefined || state.program !== "undefined") {
          fail(`a page and a script of two builds: ${JSON.stringify(state)}`);
        } else console.log("ok: a page and a script of two builds do not run together");
        await mixed.close();
      }
      publish(webDir, "2001-01-01T00:00:00Z");
      const first = await visit();
      // A visitor whose page the service worker keeps: it is active and
      // answers the page's requests.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
      await page.evaluate(() => navigator.serviceWorker.ready);
      publish(second, "2002-01-01T00:00:00Z");
      const newer = await visit();
      const secondBuild = readFileSync(join(second, "index.html"), "utf8").match(/ringeye-build" content="(\w+)"/)[1];
      const sameBuild = newer.wasm.length >= 2 && newer.wasm.every((n) => n.endsWith("?v=" + secondBuild));
      if (newer.build !== secondBuild || !newer.second || !sameBuild) {
        fail(`the visit after a new version: ${JSON.stringify(newer)} (build ${secondBuild})`);
      } else if (!/updated/.test(newer.notice)) {
        fail(`no "updated" after a new version: ${JSON.stringify(newer.notice)}`);
      } else console.log(`ok: the next visit runs the new build whole (${first.build} -> ${secondBuild}) and says "${newer.notice}"`);
      await page.waitForFunction(async (b) => {
        const kept = await caches.keys();
        return kept.length === 1 && kept[0].endsWith("-" + b);
      },
                                 secondBuild, { timeout: 30000 })
        .catch(async () => fail(`the kept builds: ${await keptBuilds()}`));
      const again = await visit();
      if (/updated/.test(again.notice)) fail(`"updated" said twice: ${again.notice}`);
      await context.setOffline(true);
      const offline = await visit();
      if (offline.build !== secondBuild || !offline.second) fail(`offline after the update: ${JSON.stringify(offline)}`);
      else console.log("ok: \"updated\" said once; offline, the kept build is the new one, whole");
      await context.setOffline(false);
    } finally {
      await context.close();
      oldServer.kill();
      for (const dir of [served, second, secondTemplates]) rmSync(dir, { recursive: true });
    }
  }
  // The published folder: the page's files alone, small.
  {
    const { readdirSync, statSync } = await import("node:fs");
    const files = readdirSync(webDir).sort();
    const expected = ["icon-192.png", "icon-256.png", "index.html", "manifest.webmanifest",
                      "ringeye-page.js", "ringeye.js", "ringeye.wasm", "sw.js"];
    // Every script the page runs and the WebAssembly, with both models.
    const bytes = ["ringeye-page.js", "ringeye.js", "ringeye.wasm"]
      .reduce((sum, name) => sum + statSync(join(webDir, name)).size, 0);
    if (JSON.stringify(files) !== JSON.stringify(expected)) fail(`the published folder: ${files}`);
    else if (bytes > 400000) fail(`script and WebAssembly: ${bytes} bytes`);
    else console.log(`ok: the published folder holds the page's files alone; script and WebAssembly ${(bytes / 1000).toFixed(0)} KB`);
  }
} finally {
  await browser.close();
  server.kill();
}
console.log(failures === 0 ? "web test passed" : `web test: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
