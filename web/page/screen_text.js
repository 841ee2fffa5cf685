// What the program shows, in words: the screen's text as the program's text
// grid holds it, for screen readers, and each moon's name beside its mark.
"use strict";
Ringeye.screenText = (page) => {
  const textLayer = document.getElementById("text");
  const namesLayer = document.getElementById("names");
  let lastText = "";

  const fromProgram = Ringeye.programText;
  // The screen's text, kept in the region readable on demand; returned.
  function update() {
    if (!page.ready) return lastText;
    const text = fromProgram(80 * 30 * 4 + 64, (p, n) => Module._ringeye_web_text(p, n))
      .replace(/\n+$/, "");
    if (text === lastText) return text;
    lastText = text;
    textLayer.textContent = text;
    return text;
  }

  // The moons' names beside their marks in the telescope view, placed by the
  // program so that none overlaps another or the globe (with a leader line
  // when moved off its mark); with names off, only the moon last picked.
  // Those left out for want of room are listed under the canvas.
  let names = false;
  const unnamed = document.getElementById("unnamed");
  const svg = "http://www.w3.org/2000/svg";
  const px = 12;  // the labels' font, CSS pixels
  let charWidth = 0;  // a character of it, CSS pixels, measured once
  function labelsFor(scale, only) {
    if (!charWidth) {
      const probe = document.createElement("canvas").getContext("2d");
      probe.font = px + "px monospace";
      charWidth = probe.measureText("M").width;
    }
    return fromProgram(8192, (p, n) => Module._ringeye_web_name_labels(
      charWidth / scale, 2 / scale, (px + 3) / scale, only, p, n)) || '{"labels":[],"dropped":[],"marks":[]}';
  }
  // Where the canvas is scaled down (a phone), each mark the telescope view
  // shows is drawn again at least kLeastMark CSS pixels across, in its colour.
  const kLeastMark = 3;
  function placeMarks(marks, scale, lines) {
    for (const m of marks) {
      if ((2 * m.r + 1) * scale >= kLeastMark) continue;
      const at = page.canvas.placeOf(m.x + 0.5, m.y + 0.5);
      const dot = document.createElementNS(svg, "circle");
      dot.setAttribute("cx", at.left);
      dot.setAttribute("cy", at.top);
      dot.setAttribute("r", kLeastMark / 2);
      dot.setAttribute("fill", page.canvas.colourAt(m.x, m.y));
      dot.dataset.moon = String(m.moon);
      lines.append(dot);
    }
  }
  // What the layer was last drawn from: it is drawn again (at every frame
  // and every wait) only when that changes.
  let drawnFrom = "";
  function placeNames() {
    if (!page.ready) {
      namesLayer.replaceChildren();
      unnamed.textContent = "";
      drawnFrom = "";
      return;
    }
    const picked = page.picked ? page.picked() : 0;
    const scale = page.canvas.scale();
    const json = labelsFor(scale, names ? 0 : picked);
    const placed = JSON.parse(json);
    const origin = page.canvas.placeOf(0, 0);
    const from = [json, scale, names, picked, origin.left, origin.top,
                  ...placed.marks.map((m) => page.canvas.colourAt(m.x, m.y))].join("|");
    if (from === drawnFrom) return;
    drawnFrom = from;
    namesLayer.replaceChildren();
    unnamed.textContent = "";
    const lines = document.createElementNS(svg, "svg");
    namesLayer.append(lines);
    placeMarks(placed.marks, scale, lines);
    if (!names && !picked) return;
    for (const l of placed.labels) {
      if (!names && l.moon !== picked) continue;
      const label = document.createElement("span");
      label.textContent = l.name;
      label.dataset.moon = String(l.moon);
      if (l.moon === picked) label.className = "picked";
      const at = page.canvas.placeOf(l.left, l.top);
      Object.assign(label.style, { left: at.left + "px", top: at.top + "px", width: l.width * scale + "px",
                                   height: l.height * scale + "px", lineHeight: l.height * scale + "px" });
      namesLayer.append(label);
      if (!l.leader) continue;
      const from = page.canvas.placeOf(l.markX + 0.5, l.markY + 0.5);
      const toX = l.markX < l.left ? l.left : l.left + l.width;
      const to = page.canvas.placeOf(toX, Math.min(Math.max(l.markY + 0.5, l.top), l.top + l.height));
      const line = document.createElementNS(svg, "line");
      line.setAttribute("x1", from.left);
      line.setAttribute("y1", from.top);
      line.setAttribute("x2", to.left);
      line.setAttribute("y2", to.top);
      lines.append(line);
    }
    if (names && placed.dropped.length > 0) {
      unnamed.textContent = "Not named for want of room: " + placed.dropped.join(", ") + ".";
    }
  }
  function setNames(on) {
    names = on;
    placeNames();
  }
  return { update, placeNames, setNames, showsNames: () => names };
};
