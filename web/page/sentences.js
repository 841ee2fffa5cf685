// What a screen reader hears after each key: only what changed, in words
// ("Date set to 14 December 2026, 21:00 local", "Titan, 3.2 radii west, in
// front of the globe", "Zoomed to Rhea's orbit"), in a polite live region.
// On the program's other screens (its questions, the table, the help) the
// text that changed is read. The whole screen's text stays readable on
// demand in the region after the page's controls.
"use strict";
Ringeye.sentences = (page) => {
  const said = document.getElementById("said");
  let main = null;        // the view's state at the last wait on the main screen
  let lines = [];         // the screen's text at the last wait, by row
  let command = "";       // the last key sent from the main screen
  let acted = false;      // a key was sent since the last wait
  let onMain = false;     // the main screen showed at the last wait

  const fromProgram = Ringeye.programText;
  const pad = (n) => String(n).padStart(2, "0");
  function when(s) {
    const date = new Date(Date.UTC(s.year, s.month - 1, s.day)).toLocaleDateString("en-GB",
      { timeZone: "UTC", day: "numeric", month: "long", year: "numeric" });
    return `${date}, ${pad(s.hour)}:${pad(s.minute)} local`;
  }
  // Which way the telescope view is turned, from its frame's words.
  function turned(rows) {
    const up = rows.find((r) => /NORTH|SOUTH/.test(r)) ?? "";
    const side = rows.find((r) => /^[WE]\s/.test(r)) ?? "";
    if (!up || !side) return "";
    return `${up.includes("NORTH") ? "north" : "south"} up, ${side[0] === "W" ? "west" : "east"} on the left`;
  }
  // The rows that changed, each from the word where it first differs.
  function changedText(before, after) {
    const parts = [];
    after.forEach((row, i) => {
      const old = before[i] ?? "";
      if (row === old) return;
      let at = 0;
      while (at < row.length && row[at] === old[at]) at++;
      // Back to the start of the word that changed (not of the word before
      // where the old row ended).
      while (at > 0 && at < old.length && row[at - 1] !== " ") at--;
      // Box-drawing glyphs and a question's closing colon are not read.
      const part = row.slice(at).replace(/[─-╿]+/g, " ").replace(/\s+/g, " ").trim()
        .replace(/\s*:$/, "");
      if (part) parts.push(part);
    });
    return parts.length > 6 ? parts.slice(0, 2).concat("The rest is in the screen's text") : parts;
  }
  function mainSentences(a, b, rows) {
    const out = onMain ? [] : ["Main screen"];
    if (a && when(a) !== when(b)) {
      const lead = { d: "Date set to ", f: "Ten minutes on: ", b: "Ten minutes back: ",
                     c: "The computer's clock: " }[command] ?? "Time now ";
      out.push(lead + when(b));
    }
    if (a && a.zoom !== b.zoom) out.push(`Zoomed to ${b.zoom}'s orbit`);
    if (a && a.orbits !== b.orbits) out.push(b.orbits ? "Orbits drawn" : "Orbits hidden");
    if (a && a.plain !== b.plain) out.push(b.plain ? "Moons in white" : "Moons painted in colours");
    if (command === "i" && onMain) out.push("Turned: " + turned(rows));
    if (/^[1-8]$/.test(command)) {
      out.push(fromProgram(256, (p, n) => Module._ringeye_web_moon_said(Number(command), p, n)));
    }
    return out;
  }
  // At each wait for a key, after the screen's text is read.
  function update(text) {
    if (!page.ready) return;
    const json = fromProgram(1024, (p, n) => Module._ringeye_web_view_state(p, n));
    if (!json) return;
    const state = JSON.parse(json);
    const rows = text.split("\n");
    let out = [];
    if (acted && state.main) out = main ? mainSentences(main, state, rows) : ["Main screen, " + when(state)];
    else if (acted) out = changedText(lines, rows);
    lines = rows;
    onMain = state.main;
    if (state.main) main = state;
    acted = false;
    const sentence = out.filter((s) => s).join(". ");
    if (sentence) said.textContent = sentence + ".";
  }
  // A key sent: what it was, when sent from the main screen.
  function keySent(key) {
    acted = true;
    if (onMain) command = key;
  }
  return { update, keySent };
};
