// Keys in the program's codes: from the keyboard, from a button for each of
// the program's keys, from a tap or a click on a moon, and the line the
// page's input sends to the program's questions. Keys typed before the
// program runs wait for it.
"use strict";
Ringeye.keys = (page) => {
  const pending = [];  // keys typed before the program ran
  const entry = document.getElementById("entry");
  const line = document.getElementById("line");
  const touch = window.matchMedia("(pointer: coarse)").matches;

  function send(text) {
    if (!page.ready) {
      pending.push(text);
      return;
    }
    const bytes = new TextEncoder().encode(text);
    const ptr = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, ptr);
    Module._ringeye_web_key(ptr, bytes.length);
    Module._free(ptr);
    page.keySent(text);
    page.wake();
  }
  // The program runs: the keys typed meanwhile go to it.
  const start = () => pending.splice(0).forEach(send);

  // A printable character as typed, Enter "\r", Backspace "\b", Tab "\t",
  // Escape "\x1b", function and cursor keys a zero character and a code.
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
  // The buttons: each of the program's keys, labelled with what it does (the
  // digits with the moon each one identifies).
  const commands = [
    ["h", "help"], ["x", "exit"], ["o", "orbits"], ["d", "set date"], ["c", "now"],
    ["t", "table"], ["a", "animate"], ["p", "paint moons"], ["i", "mirror"],
    ["f", "+10 min"], ["b", "-10 min"], ["Z", "zoom in"], ["z", "zoom out"], ["0", "no moon"],
    ["1", "Mimas"], ["2", "Enceladus"], ["3", "Tethys"], ["4", "Dione"], ["5", "Rhea"],
    ["6", "Titan"], ["7", "Hyperion"], ["8", "Iapetus"],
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
    button.addEventListener("click", () => send(code));
    keys.append(button);
  }
  // Keys with Ctrl, Alt or Meta are the browser's; Alt+Enter is full screen.
  document.addEventListener("keydown", (event) => {
    // Keys typed into the page's own fields are theirs (the program's line,
    // the site); Enter and the space bar on a focused button press it.
    const target = event.target;
    if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement ||
        target instanceof HTMLSelectElement || target.isContentEditable) return;
    if (target instanceof HTMLButtonElement && (event.key === "Enter" || event.key === " ")) return;
    if (event.altKey && event.key === "Enter") {
      page.toggleFullScreen();
      event.preventDefault();
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const code = codeOf(event);
    if (code === null || document.body.dataset.finished !== undefined) return;
    send(code);
    if (!/^F(5|11|12)$/.test(event.key)) event.preventDefault();  // reload, full screen, tools stay
  });

  // The program's questions (its line entry shows the cursor) open the page's
  // input; a phone's own keyboard comes up only when the input is tapped, so
  // that the sky is not hidden by it unasked. The line goes to the program
  // with Enter.
  function showEntry(open) {
    if (open === entry.classList.contains("open")) return;
    entry.classList.toggle("open", open);
    if (!open) line.value = "";
  }
  entry.addEventListener("submit", (event) => {
    event.preventDefault();
    // A phone's keyboard may give the minus sign (U+2212) for a hyphen.
    for (const c of line.value.replace(/\u2212/g, "-")) send(c);
    send("\r");
    line.value = "";
    if (!touch) page.canvas.element.focus();
  });

  // A tap or a click on a moon's mark: the program's own identification,
  // through the moon's digit key, and the page's naming of the moon nearest.
  page.canvas.element.addEventListener("click", (event) => {
    if (!page.ready) return;
    const p = page.canvas.pixelAt(event.clientX, event.clientY);
    const k = Module._ringeye_web_moon_at(p.x, p.y);
    if (k > 0) send(String(k));
    page.pick(event.clientX, event.clientY);
  });
  return { send, start, showEntry, touch };
};
