// The page around the program: the canvas at a whole scale, keys in the
// program's codes, RINGEYE.CFG kept in localStorage, the exit screen as text.
"use strict";
(function () {
  const kConfig = "RINGEYE.CFG";
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d");
  const cursor = document.getElementById("cursor");
  const image = context.createImageData(640, 480);  // what the canvas shows, RGBA
  let scale = 1;
  let wake = null;  // resolves the program's current wait
  let lastConfig = null;
  const out = [];
  const err = [];

  // The largest whole scale that fits the page, centred on black.
  function fit() {
    scale = Math.max(1, Math.floor(Math.min(window.innerWidth / 640, window.innerHeight / 480)));
    canvas.style.width = 640 * scale + "px";
    canvas.style.height = 480 * scale + "px";
  }
  window.addEventListener("resize", fit);
  fit();

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  }
  document.getElementById("full").addEventListener("click", toggleFullScreen);
  document.getElementById("close").addEventListener("click", () => {
    if (Module._ringeye_web_quit) Module._ringeye_web_quit();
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
  function sendKey(text) {
    const bytes = new TextEncoder().encode(text);
    const ptr = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, ptr);
    Module._ringeye_web_key(ptr, bytes.length);
    Module._free(ptr);
    if (wake) wake();
  }
  document.addEventListener("keydown", (event) => {
    if (event.altKey && event.key === "Enter") {
      toggleFullScreen();
      event.preventDefault();
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const code = codeOf(event);
    if (code === null || !Module._ringeye_web_key) return;
    sendKey(code);
    if (!/^F(5|11|12)$/.test(event.key)) event.preventDefault();  // reload, full screen, tools stay
  });

  // RINGEYE.CFG between the program's file system and localStorage.
  function startingConfig() {
    const stored = localStorage.getItem(kConfig);
    if (stored !== null) return stored;
    // The first visit: the whole hours to add to local time to get Universal
    // Time, from the browser's time zone (a half hour dropped).
    const offset = Math.trunc(new Date().getTimezoneOffset() / 60);
    const starter = "My observatory\r\n" + (offset === 0 ? 0 : offset) + "\r\n";
    localStorage.setItem(kConfig, starter);
    return starter;
  }
  function bytesToText(bytes) { return Array.from(bytes, (b) => String.fromCharCode(b)).join(""); }
  function textToBytes(text) { return Uint8Array.from(text, (c) => c.charCodeAt(0) & 255); }
  function syncConfig() {
    try {
      const text = bytesToText(Module.FS.readFile(kConfig));
      if (text !== lastConfig) {
        localStorage.setItem(kConfig, text);
        lastConfig = text;
      }
    } catch (e) { /* no file: nothing to keep */ }
  }

  window.Module = {
    arguments: new URLSearchParams(location.search).get("moons") === "precise"
      ? ["--moons", "precise"] : [],
    canvas: canvas,
    print: (line) => out.push(line),
    printErr: (line) => err.push(line),
    preRun: [() => {
      lastConfig = startingConfig();
      Module.FS.writeFile(kConfig, textToBytes(lastConfig));
    }],
    ringeyePresent: (rgba, firstRow, endRow) => {
      image.data.set(rgba);
      context.putImageData(image, 0, 0, 0, firstRow, 640, endRow - firstRow);
      document.body.dataset.frames = String(Number(document.body.dataset.frames || 0) + 1);
    },
    ringeyeWait: (timeoutMs, wakeOnKey) => new Promise((resolve) => {
      syncConfig();
      let timer = null;
      const done = () => { if (timer !== null) clearTimeout(timer); wake = null; resolve(); };
      if (wakeOnKey) wake = done;
      if (timeoutMs >= 0) timer = setTimeout(done, timeoutMs);
      document.body.dataset.waiting = wakeOnKey ? "key" : "pause";
    }),
    // The bar in the program's pixels, its blink and colour, as the program
    // gives them.
    ringeyeCursor: (visible, bar) => {
      cursor.style.display = visible ? "block" : "none";
      const box = canvas.getBoundingClientRect();
      cursor.style.left = box.left + bar.x * scale + "px";
      cursor.style.top = box.top + bar.y * scale + "px";
      cursor.style.width = bar.width * scale + "px";
      cursor.style.height = bar.height * scale + "px";
      cursor.style.background = bar.colour;
      cursor.style.animationDuration = 2 * bar.blinkMs + "ms";
    },
    ringeyeNotice: (text) => { document.getElementById("notice").textContent = text; },
    ringeyeFinished: (status) => {
      syncConfig();
      document.getElementById("stage").style.display = "none";
      document.getElementById("bar").style.display = "none";
      cursor.style.display = "none";
      const text = status === 0 ? out.join("\n") : err.join("\n");
      document.getElementById("exit-text").textContent = text;
      document.getElementById("exit").style.display = "block";
      document.body.dataset.finished = String(status);
    },
  };
  canvas.focus();
  window.addEventListener("load", () => canvas.focus());
})();
