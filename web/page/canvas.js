// The canvas: the program's 640 x 480 picture as large as the stage allows,
// in its day colours or their night shades, and the line entry's blinking
// cursor over it.
"use strict";
Ringeye.canvas = (onResize) => {
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d");
  const cursor = document.getElementById("cursor");
  const stage = document.getElementById("stage");
  const image = context.createImageData(640, 480);  // what the canvas shows, RGBA
  const day = context.createImageData(640, 480);  // the program's own colours
  let scale = 1;  // CSS pixels per program pixel
  let toNight = null;  // day colour "r,g,b" to its night shade [r, g, b]
  let night = false;
  let cursorState = { visible: false, bar: null };

  // As large as the stage allows, counted in device pixels: a whole number of
  // them per program pixel from two up, otherwise the largest fractional
  // scale (still at least one device pixel per program pixel where the
  // screen has that many, so that no line or moon is lost). A phone on its
  // side gives the canvas its full height, at a fractional scale if need be.
  // The controls go below the canvas or beside it, whichever leaves it larger.
  const phone = window.matchMedia("(pointer: coarse)").matches;
  function scaleFor(layout) {
    document.body.classList.toggle("side", layout === "side");
    const ratio = window.devicePixelRatio || 1;
    const w = stage.clientWidth * ratio, h = stage.clientHeight * ratio;
    const fit = Math.min(w / 640, h / 480);
    return fit >= 2 && !(phone && layout === "side") ? Math.floor(fit) / ratio : fit / ratio;
  }
  // Beside the canvas the controls take what the canvas leaves at the
  // window's full height (a phone on its side), at least 160 CSS px.
  const controls = document.getElementById("controls");
  // The telescope view alone (the upper part of the program's screen, its
  // rows above kTelescopeRows) while the main screen shows, when asked for
  // with the controls below the canvas: the rest of the page for the controls.
  const kTelescopeRows = 240;
  let telescope = false;  // asked for
  let mainShows = false;  // the program's main screen shows
  function fit() {
    controls.style.width = Math.max(160, innerWidth - innerHeight * 640 / 480) + "px";
    stage.style.height = "";
    document.body.classList.remove("telescope");
    const bottom = scaleFor("bottom");
    const side = scaleFor("side");
    scale = scaleFor(side > bottom ? "side" : "bottom");
    if (telescope && mainShows && !document.body.classList.contains("side")) {
      document.body.classList.add("telescope");
      stage.style.height = kTelescopeRows * scale + "px";
    }
    const ratio = window.devicePixelRatio || 1;
    document.body.classList.toggle("smooth", scale * ratio < 1);
    canvas.style.width = 640 * scale + "px";
    canvas.style.height = 480 * scale + "px";
    placeCursor();
    onResize();
  }
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);

  // A CSS colour ("#rrggbb" or "rgb(r, g, b)") as its night shade.
  function nightCss(css) {
    const hex = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(css);
    const rgb = /^rgba?\((\d+),\s*(\d+),\s*(\d+)/.exec(css);
    const parts = hex ? hex.slice(1).map((h) => parseInt(h, 16)) : rgb ? rgb.slice(1).map(Number) : null;
    const shade = parts && toNight ? toNight.get(parts.join(",")) : null;
    return shade ? `rgb(${shade[0]}, ${shade[1]}, ${shade[2]})` : "#a00";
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
    cursor.style.background = night ? nightCss(bar.colour) : bar.colour;
    cursor.style.animationDuration = 2 * bar.blinkMs + "ms";
  }

  // The night palette: each of the program's colours a shade of red, as the
  // program's host gives them.
  function shade(firstRow, endRow) {
    const d = day.data, out = image.data;
    for (let i = firstRow * 640 * 4; i < endRow * 640 * 4; i += 4) {
      const c = night && toNight ? toNight.get(d[i] + "," + d[i + 1] + "," + d[i + 2]) : null;
      out[i] = c ? c[0] : d[i];
      out[i + 1] = c ? c[1] : d[i + 1];
      out[i + 2] = c ? c[2] : d[i + 2];
      out[i + 3] = 255;
    }
  }
  function reshade() {
    shade(0, 480);
    context.putImageData(image, 0, 0);
    if (cursorState.bar) placeCursor();
  }
  function setNight(on) {
    if (on === night) return;  // as it is (the page starts in day colours)
    night = on;
    reshade();
  }
  function setPalettes(dayColours, nightColours) {
    toNight = new Map();
    for (let i = 0; i < 16; i++) {
      toNight.set(dayColours[3 * i] + "," + dayColours[3 * i + 1] + "," + dayColours[3 * i + 2],
                  [nightColours[3 * i], nightColours[3 * i + 1], nightColours[3 * i + 2]]);
    }
    if (night) reshade();
  }
  // Rows firstRow..endRow of the program's picture, RGBA, changed.
  function present(rgba, firstRow, endRow) {
    day.data.set(rgba);
    shade(firstRow, endRow);
    context.putImageData(image, 0, 0, 0, firstRow, 640, endRow - firstRow);
  }
  function showCursor(visible, bar) {
    cursorState = { visible: visible, bar: bar };
    placeCursor();
  }
  // A point of the page (client coordinates) as a pixel of the program's screen.
  function pixelAt(clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    return { x: Math.floor((clientX - box.left) / box.width * 640),
             y: Math.floor((clientY - box.top) / box.height * 480) };
  }
  // The colour the canvas shows at a pixel of the program's screen, as CSS.
  function colourAt(x, y) {
    const i = (Math.min(479, Math.max(0, y)) * 640 + Math.min(639, Math.max(0, x))) * 4;
    return `rgb(${image.data[i]}, ${image.data[i + 1]}, ${image.data[i + 2]})`;
  }
  // A pixel of the program's screen as a place in the stage, CSS pixels.
  function placeOf(x, y) {
    const box = canvas.getBoundingClientRect();
    const stageBox = stage.getBoundingClientRect();
    return { left: box.left - stageBox.left + x * scale, top: box.top - stageBox.top + y * scale };
  }
  function setTelescope(on) {
    telescope = on;
    fit();
  }
  function setMainShows(on) {
    if (on === mainShows) return;
    mainShows = on;
    if (telescope) fit();
  }
  return { element: canvas, fit, present, setNight, setPalettes, showCursor, pixelAt, placeOf,
           setTelescope, setMainShows,
           scale: () => scale, colourAt,
           hideCursor: () => { cursor.style.display = "none"; } };
};
