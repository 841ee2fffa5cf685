// The web page in the system's Chromium: with the page's clock fixed at
// 2000-01-01 00:00:00 (UTC) and RINGEYE.CFG holding offset 0, the canvas
// equals the headless runner's picture after Enter, f, t and h; an offset
// typed at the title screen is kept in localStorage and survives a reload;
// x shows the exit screen's text. Prints the page's start-up time and idle
// cost as figures (not asserted).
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

// The headless runner's picture after the same keys, as RGB bytes.
function reference(keys, configBytes = config0) {
  const dir = mkdtempSync(join(tmpdir(), "ringeye-web-"));
  writeFileSync(join(dir, "RINGEYE.CFG"), configBytes, "latin1");
  const actions = keys.flatMap((k) => ["keys", k]);
  execFileSync(headless, ["--clock", instant, "--dir", dir, ...actions, "png", join(dir, "ref.png")]);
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

const server = spawn("python3", ["-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", webDir],
                     { stdio: ["ignore", "pipe", "ignore"] });
const port = await new Promise((resolve) => {
  server.stdout.on("data", (d) => {
    const m = /port (\d+)/.exec(String(d));
    if (m) resolve(Number(m[1]));
  });
});
const url = `http://127.0.0.1:${port}/`;
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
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
    await expectCanvas(page, "the title screen after a reload", reference([], written));
    const kept = await page.evaluate(() => localStorage.getItem("RINGEYE.CFG"));
    if (kept !== written) fail(`after a reload: ${JSON.stringify(kept)}`);
    await context.close();
  }
  // ?moons=precise: the page says the precise model is not carried, and runs the classic one.
  {
    const context = await browser.newContext({ timezoneId: "UTC" });
    const page = await context.newPage();
    await page.clock.setFixedTime(new Date("2000-01-01T00:00:00Z"));
    await page.addInitScript((bytes) => localStorage.setItem("RINGEYE.CFG", bytes), config0);
    await page.goto(url + "?moons=precise");
    await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1);
    const notice = await page.textContent("#notice");
    if (!notice.includes("the classic model is shown")) fail(`no notice for ?moons=precise: ${notice}`);
    else console.log("ok: ?moons=precise explains itself");
    await page.keyboard.press("Enter");
    await expectCanvas(page, "the classic main screen under ?moons=precise", reference(["\\r"]));
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
}
console.log(failures === 0 ? "web test passed" : `web test: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
