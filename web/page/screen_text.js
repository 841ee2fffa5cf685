// What the program shows, in words: the screen's text as the program's text
// grid holds it, for screen readers, and each moon's name beside its mark.
"use strict";
Ringeye.screenText = (page) => {
  const textLayer = document.getElementById("text");
  const namesLayer = document.getElementById("names");
  let lastText = "";

  const fromProgram = Ringeye.programText;
  function update() {
    if (!page.ready) return;
    const text = fromProgram(80 * 30 * 4 + 64, (p, n) => Module._ringeye_web_text(p, n))
      .replace(/\n+$/, "");
    if (text === lastText) return;
    lastText = text;
    textLayer.textContent = text;
  }

  // The names of the moons the program lists, beside their marks in the
  // telescope view, as the program gives both.
  let names = false;
  function placeNames() {
    namesLayer.replaceChildren();
    if (!names || !page.ready) return;
    const ptr = Module._malloc(8);
    for (let k = 1; k <= 8; k++) {
      const name = fromProgram(32, (p, n) => Module._ringeye_web_moon_name(k, p, n));
      if (!name || !Module._ringeye_web_moon_mark(k, ptr)) continue;
      const x = Module.HEAP32[ptr >> 2], y = Module.HEAP32[(ptr >> 2) + 1];
      const label = document.createElement("span");
      label.textContent = name;
      const place = page.canvas.placeOf(x + 4, y + 2);
      label.style.left = place.left + "px";
      label.style.top = place.top + "px";
      namesLayer.append(label);
    }
    Module._free(ptr);
  }
  function setNames(on) {
    names = on;
    placeNames();
  }
  return { update, placeNames, setNames, showsNames: () => names };
};
