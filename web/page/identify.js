// A tap or a click near a moon names it: the moon whose mark is nearest
// (within 24 CSS pixels, or else the nearest of those shown) gets its name
// beside its mark, and the line under the canvas, which screen readers hear,
// says how far it stands from Saturn and where.
"use strict";
Ringeye.identify = (page) => {
  const line = document.getElementById("picked");
  const namesLayer = document.getElementById("names");
  let picked = null;  // the moon named, 1..8, or null

  // What the program says of moon k (see ringeye_web_moon_facts), or null.
  function facts(k) {
    const size = 512;
    const ptr = Module._malloc(size);
    const n = Module._ringeye_web_moon_facts(k, ptr, size);
    const text = n > 0 ? new TextDecoder().decode(Module.HEAPU8.slice(ptr, ptr + n)) : null;
    Module._free(ptr);
    return text === null ? null : JSON.parse(text);
  }
  // "Titan, 3.2 radii west (58″), in front of the globe".
  function describe(f) {
    const far = `${f.radii.toFixed(1)} radii ${f.east ? "east" : "west"}` +
                (f.arcsec !== null ? ` (${Math.round(f.arcsec)}″)` : "");
    const where = f.inShadow === 2 ? "in Saturn's shadow"
      : f.inShadow === 1 ? "partly in Saturn's shadow"
      : f.inFront ? "in front of the globe" : "behind the globe";
    return `${f.name}, ${far}, ${where}` + (f.shadowOnGlobe ? ", casting its shadow on the globe" : "");
  }
  function nearest(clientX, clientY) {
    let best = null;
    let bestDistance = Infinity;
    for (let k = 1; k <= 8; k++) {
      const f = facts(k);
      if (!f || !f.shown) continue;
      const at = page.canvas.clientOf(f.x, f.y);
      const distance = Math.hypot(at.x - clientX, at.y - clientY);
      if (distance < bestDistance) {
        best = { k, f };
        bestDistance = distance;
      }
    }
    return best;
  }
  // The name beside the picked moon's mark, where it stands now.
  function place() {
    namesLayer.querySelector(".picked")?.remove();
    if (picked === null || !page.ready) return;
    const f = facts(picked);
    if (!f || !f.shown) return;
    const label = document.createElement("span");
    label.className = "picked";
    label.textContent = f.name;
    const at = page.canvas.placeOf(f.x + 4, f.y + 2);
    label.style.left = at.left + "px";
    label.style.top = at.top + "px";
    namesLayer.append(label);
  }
  function pick(clientX, clientY) {
    const found = nearest(clientX, clientY);
    if (!found) return;
    picked = found.k;
    line.textContent = describe(found.f);
    place();
  }
  return { pick, place };
};
