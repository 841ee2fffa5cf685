// The page around the program: the canvas at a whole scale, keys in the
// program's codes (queued until the program runs), RINGEYE.CFG kept in
// localStorage with its exact bytes (or in memory only, said on the page, when
// the browser keeps nothing), the exit screen as text.
"use strict";
(function () {
  const kConfig = "RINGEYE.CFG";
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d");
  const cursor = document.getElementById("cursor");
  const image = context.createImageData(640, 480);  // what the canvas shows, RGBA
  let scale = 1;
  let wake = null;  // resolves the program's current wait
  let lastConfig = null;  // the file's bytes as last kept, a string of byte values
  let storedText = null;  // the text in localStorage that lastConfig came from
  let utf8 = false;  // the stored text holds characters above U+00FF: its bytes are UTF-8
  let ready = false;  // the program runs and takes keys
  const pending = [];  // keys typed before it did
  let cursorState = { visible: false, bar: null };
  const out = [];
  const err = [];

  // The largest whole scale that fits the page, centred on black.
  function fit() {
    scale = Math.max(1, Math.floor(Math.min(window.innerWidth / 640, window.innerHeight / 480)));
    canvas.style.width = 640 * scale + "px";
    canvas.style.height = 480 * scale + "px";
    placeCursor();
  }
  window.addEventListener("resize", fit);
  fit();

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

  // RINGEYE.CFG between the program's file system and localStorage. A
  // browser may refuse storage altogether, or have none left: the program
  // then runs with the file in memory, and the page says what is not kept.
  function notice(text) { document.getElementById("notice").textContent = text; }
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
    if (utf8) return new TextDecoder().decode(bytes);
    return Array.from(bytes, (b) => String.fromCharCode(b)).join("");
  }
  function textToBytes(text) {
    if (utf8) return new TextEncoder().encode(text);
    return Uint8Array.from(text, (c) => c.charCodeAt(0) & 255);
  }
  function byteString(bytes) { return Array.from(bytes, (b) => String.fromCharCode(b)).join(""); }
  function syncConfig() {
    let bytes;
    try {
      bytes = Module.FS.readFile(kConfig);
    } catch (e) {
      return;  // no file: nothing to keep
    }
    const now = byteString(bytes);
    if (now === lastConfig) return;  // unchanged: the stored text stays as it is
    lastConfig = now;
    const text = bytesToText(bytes);
    storedText = text;
    if (!store(text)) {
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
  function placeCursor() {
    const bar = cursorState.bar;
    cursor.style.display = cursorState.visible && bar ? "block" : "none";
    if (!bar) return;
    const box = canvas.getBoundingClientRect();
    cursor.style.left = box.left + bar.x * scale + "px";
    cursor.style.top = box.top + bar.y * scale + "px";
    cursor.style.width = bar.width * scale + "px";
    cursor.style.height = bar.height * scale + "px";
    cursor.style.background = bar.colour;
    cursor.style.animationDuration = 2 * bar.blinkMs + "ms";
  }

  window.Module = {
    // The page follows the browser's time zone at every instant.
    arguments: (new URLSearchParams(location.search).get("moons") === "precise"
      ? ["--moons", "precise"] : []).concat(["--computer-zone"]),
    canvas: canvas,
    print: (line) => out.push(line),
    printErr: (line) => err.push(line),
    preRun: [() => {
      storedText = startingConfig();
      utf8 = /[^\u0000-\u00ff]/.test(storedText);
      const bytes = textToBytes(storedText);
      lastConfig = byteString(bytes);
      Module.FS.writeFile(kConfig, bytes);
    }],
    // The program is about to run: the keys typed while it loaded go to it.
    onRuntimeInitialized: () => {
      ready = true;
      pending.splice(0).forEach(sendKey);
    },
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
      cursorState = { visible: visible, bar: bar };
      placeCursor();
    },
    ringeyeNotice: notice,
    ringeyeFinished: (status) => {
      syncConfig();
      document.getElementById("stage").style.display = "none";
      document.getElementById("bar").style.display = "none";
      cursor.style.display = "none";
      const text = status === 0 ? out.join("\n") : err.join("\n");
      document.getElementById("exit-text").textContent = text;
      document.getElementById("exit").style.display = "block";
      document.getElementById("new-config").style.display = status === 0 ? "none" : "inline";
      document.body.dataset.finished = String(status);
    },
  };
  canvas.focus();
  window.addEventListener("load", () => canvas.focus());
})();
