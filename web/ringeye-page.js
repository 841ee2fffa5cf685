// The page around the program, put together from its parts (web/page/): the
// canvas, the keys, RINGEYE.CFG kept in the browser's storage, the screen's
// text and the moons' names, the sentences a screen reader hears, Tonight,
// the page's choices; here the build's
// check, the toggles, the program's hooks and its start, and the service
// worker that keeps the files for use offline.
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
  const storage = Ringeye.storage;
  function notice(text) { document.getElementById("notice").textContent = text; }
  // The program's WebAssembly, of this very build (past any HTTP cache's
  // older copy), fetched and compiled from the start, while the page sets
  // itself up; the program's script then only instantiates it. A host that
  // serves it under another type than application/wasm gets it compiled
  // from its bytes.
  const wasmUrl = "ringeye.wasm" + (stamped ? "?v=" + build : "");
  const compiled = fetch(wasmUrl, { credentials: "same-origin" }).then((response) => {
    if (!response.ok) throw new Error(`${wasmUrl}: ${response.status}`);
    const bytes = () => response.clone().arrayBuffer().then((b) => WebAssembly.compile(b));
    return WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(response.clone()).catch(bytes) : bytes();
  });

  // What the parts share: whether the program runs and takes keys, and the
  // resolver of its current wait.
  let wake = null;
  const page = {
    ready: false,
    wake: () => { if (wake) wake(); },
    toggleFullScreen: () => {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(() => {});
    },
  };
  page.canvas = Ringeye.canvas(() => text.placeNames());
  const identify = Ringeye.identify(page);
  page.pick = identify.pick;
  page.picked = identify.picked;
  page.placeNames = () => text.placeNames();
  const keys = Ringeye.keys(page);
  const text = Ringeye.screenText(page);
  const sentences = Ringeye.sentences(page);
  page.keySent = sentences.keySent;
  const config = Ringeye.config(notice);
  const tonight = Ringeye.tonight(page);
  const settings = Ringeye.settings(notice);

  document.getElementById("full").addEventListener("click", page.toggleFullScreen);
  // Tonight, below the buttons on a phone, one tap away.
  document.getElementById("tonight-button").addEventListener("click", () =>
    document.getElementById("tonight").scrollIntoView({ block: "start" }));
  document.getElementById("close").addEventListener("click", () => {
    if (page.ready) Module._ringeye_web_quit();
    page.wake();
  });
  document.getElementById("new-config").addEventListener("click", config.startWithNew);
  function sayIfUpdated() {
    if (!storage.available() || !stamped) return;
    const before = storage.get("ringeye-build");
    if (before && before !== build) notice("Ringeye updated to a new version.");
    storage.set("ringeye-build", build);
  }

  // The page's switches, remembered: the moons' names, the night palette
  // (the program's colours and the page's own in shades of red), and the
  // telescope view alone.
  const namesButton = document.getElementById("names-button");
  function setNames(on) {
    namesButton.setAttribute("aria-pressed", String(on));
    storage.remember("ringeye-names", on);
    text.setNames(on);
  }
  namesButton.addEventListener("click", () => setNames(!text.showsNames()));
  const nightButton = document.getElementById("night");
  let night = false;
  function setNight(on) {
    night = on;
    document.body.classList.toggle("night", on);
    nightButton.setAttribute("aria-pressed", String(on));
    storage.remember("ringeye-night", on);
    page.canvas.setNight(on);
  }
  nightButton.addEventListener("click", () => setNight(!night));
  const telescopeButton = document.getElementById("telescope-button");
  let telescope = false;
  function setTelescope(on) {
    telescope = on;
    telescopeButton.setAttribute("aria-pressed", String(on));
    storage.remember("ringeye-telescope", on);
    page.canvas.setTelescope(on);
  }
  telescopeButton.addEventListener("click", () => setTelescope(!telescope));

  const out = [];
  const err = [];
  window.Module = {
    arguments: settings.arguments,
    canvas: page.canvas.element,
    locateFile: (path) => (stamped ? path + "?v=" + build : path),
    instantiateWasm: (imports, receive) => {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((i) => receive(i, module)))
        .catch((e) => notice("The program could not start: " + e.message + ". Reload the page."));
      return {};
    },
    print: (line) => out.push(line),
    printErr: (line) => err.push(line),
    preRun: [config.load],
    // The page's one file, RINGEYE.CFG, read and written whole by the program.
    ringeyeFileSize: config.size,
    ringeyeFileBytes: config.bytes,
    ringeyeFileWrite: config.write,
    // The program is about to run: the keys typed while it loaded go to it.
    onRuntimeInitialized: () => {
      page.ready = true;
      keys.start();
      if (config.answersTitle()) keys.send("\r");
      tonight.show();
    },
    ringeyePresent: (rgba, firstRow, endRow) => {
      page.canvas.present(rgba, firstRow, endRow);
      text.placeNames();
      document.body.dataset.frames = String(Number(document.body.dataset.frames || 0) + 1);
    },
    ringeyeWait: (timeoutMs, wakeOnKey) => new Promise((resolve) => {
      if (wakeOnKey) {
        const screenText = text.update();
        sentences.update(screenText);
        page.canvas.setMainShows(/KEY {2}FUNCTION/.test(screenText));
        text.placeNames();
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
      page.canvas.showCursor(visible, bar);
      keys.showEntry(visible);
    },
    ringeyePalettes: page.canvas.setPalettes,
    ringeyeNotice: notice,
    ringeyeFinished: (status) => {
      document.getElementById("stage").style.display = "none";
      document.getElementById("controls").style.display = "none";
      document.body.style.overflow = "auto";
      page.canvas.hideCursor();
      document.getElementById("exit-text").textContent = status === 0 ? out.join("\n") : err.join("\n");
      document.getElementById("exit").style.display = "block";
      document.getElementById("new-config").style.display = status === 0 ? "none" : "inline";
      document.body.dataset.finished = String(status);
    },
  };
  page.canvas.fit();
  sayIfUpdated();
  tonight.show();
  setNames(storage.remembered("ringeye-names"));
  setNight(storage.remembered("ringeye-night"));
  setTelescope(storage.remembered("ringeye-telescope"));
  // A keyboard's keys reach the program wherever the focus is; the canvas
  // takes it on a desktop only (on a phone nothing does until tapped).
  const focusCanvas = () => { if (!keys.touch) page.canvas.element.focus(); };
  focusCanvas();
  window.addEventListener("load", () => { page.canvas.fit(); focusCanvas(); });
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
