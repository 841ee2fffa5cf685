// The page's first frame on a phone: a 390 x 844 touch viewport with the CPU
// slowed four times (the DevTools protocol's CPU throttling), each run a
// first visit (no cache, no service worker), timed from the navigation to
// the first canvas drawing that is not all black. Prints the median and
// every run, milliseconds.
//   node bench/page_first_frame.mjs SITE_DIR [RUNS]
import { createRequire } from "node:module";
import { spawn } from "node:child_process";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");
const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);

const server = spawn("/usr/bin/python3", ["-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", site],
                     { stdio: ["ignore", "pipe", "ignore"] });
const port = await new Promise((resolve) => {
  server.stdout.on("data", (d) => {
    const m = /port (\d+)/.exec(String(d));
    if (m) resolve(Number(m[1]));
  });
});
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
const times = [];
try {
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext({
      viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
      serviceWorkers: "block",
    });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await page.addInitScript(() => {
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
        put.call(this, image, ...rest);
        if (window.firstFrameMs === undefined) {
          const d = image.data;
          for (let p = 0; p < d.length; p += 4) {
            if (d[p] || d[p + 1] || d[p + 2]) {
              window.firstFrameMs = performance.now();
              break;
            }
          }
        }
      };
    });
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.waitForFunction(() => window.firstFrameMs !== undefined, null, { timeout: 60000 });
    times.push(await page.evaluate(() => window.firstFrameMs));
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
}
const sorted = [...times].sort((a, b) => a - b);
const median = sorted[Math.floor(sorted.length / 2)];
console.log(JSON.stringify({ medianMs: Math.round(median), runsMs: times.map(Math.round) }));
