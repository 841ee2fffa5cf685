// A tap or a click names a moon: the one whose mark is nearest (as the
// program finds it) gets its name beside its mark (drawn with the others'
// names, see screen_text.js), and the line under the canvas, which screen
// readers hear, says where it stands, in the program's words.
"use strict";
Ringeye.identify = (page) => {
  const line = document.getElementById("picked");
  let picked = 0;  // the moon named, 1..8, or 0

  const text = Ringeye.programText;
  function pick(clientX, clientY) {
    const p = page.canvas.pixelAt(clientX, clientY);
    const k = Module._ringeye_web_moon_named(p.x, p.y);
    if (!k) return;
    picked = k;
    line.textContent = text(256, (ptr, n) => Module._ringeye_web_moon_said(k, ptr, n));
    page.placeNames();
  }
  return { pick, picked: () => picked };
};
