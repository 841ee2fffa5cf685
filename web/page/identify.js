// A tap or a click names a moon: the one whose mark is nearest (as the
// program finds it) gets its name beside its mark, and the line under the
// canvas, which screen readers hear, says where it stands, in the program's
// words.
"use strict";
Ringeye.identify = (page) => {
  const line = document.getElementById("picked");
  const namesLayer = document.getElementById("names");
  let picked = 0;  // the moon named, 1..8, or 0

  const text = Ringeye.programText;
  // The name beside the named moon's mark, where it stands now.
  function place() {
    namesLayer.querySelector(".picked")?.remove();
    if (!picked || !page.ready) return;
    const name = text(32, (p, n) => Module._ringeye_web_moon_name(picked, p, n));
    const ptr = Module._malloc(8);
    const shown = Module._ringeye_web_moon_mark(picked, ptr);
    const x = Module.HEAP32[ptr >> 2], y = Module.HEAP32[(ptr >> 2) + 1];
    Module._free(ptr);
    if (!name || !shown) return;
    const label = document.createElement("span");
    label.className = "picked";
    label.textContent = name;
    const at = page.canvas.placeOf(x + 4, y + 2);
    label.style.left = at.left + "px";
    label.style.top = at.top + "px";
    namesLayer.append(label);
  }
  function pick(clientX, clientY) {
    const p = page.canvas.pixelAt(clientX, clientY);
    const k = Module._ringeye_web_moon_named(p.x, p.y);
    if (!k) return;
    picked = k;
    line.textContent = text(256, (ptr, n) => Module._ringeye_web_moon_said(k, ptr, n));
    place();
  }
  return { pick, place };
};
