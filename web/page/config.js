// RINGEYE.CFG between the program (which reads and writes it whole through
// the page) and the page's storage, with its exact bytes. Without storage
// the program runs with the file in memory, and the page says what is not
// kept.
"use strict";
Ringeye.config = (notice) => {
  const kConfig = "RINGEYE.CFG";
  const storage = Ringeye.storage;
  let bytesNow = null;  // the file as the program reads it
  let lastKept = null;  // the file's bytes as last kept, a string of byte values
  let utf8 = false;  // the stored text holds characters above U+00FF: its bytes are UTF-8
  // The page follows the browser's time zone. On a return to the page with
  // its starter file and no offset typed since, it answers the title's
  // question itself, so that the sky shows without typing; ?title in the
  // address asks the question all the same.
  const kFollows = "ringeye-follows-zone";
  let answersTitle = false;

  function starter() {
    // The hours to add to local time to get Universal Time, from the
    // browser's time zone now (5.5 or 5.75 in a zone with a part of an hour).
    const offset = new Date().getTimezoneOffset() / 60;
    return "My observatory\r\n" + (offset === 0 ? 0 : offset) + "\r\n";
  }
  function startingText() {
    const stored = storage.get(kConfig);
    if (stored !== null) return stored;
    const text = starter();
    storage.set(kFollows, "1");
    if (!storage.set(kConfig, text)) {
      notice("This browser keeps nothing for this page: RINGEYE.CFG lives in memory, and an " +
             "offset typed will not be kept.");
    }
    return text;
  }
  // Bytes and the stored text: one character a byte, as the program wrote
  // them; a text with characters above U+00FF (written by hand) as UTF-8.
  const byteString = (bytes) => Array.from(bytes, (b) => String.fromCharCode(b)).join("");
  const bytesToText = (bytes) => (utf8 ? new TextDecoder().decode(bytes) : byteString(bytes));
  function textToBytes(text) {
    if (utf8) return new TextEncoder().encode(text);
    return Uint8Array.from(text, (c) => c.charCodeAt(0) & 255);
  }
  // Before the program starts: the file it will read.
  function load() {
    answersTitle = storage.get(kFollows) === "1" && !new URLSearchParams(location.search).has("title");
    const text = startingText();
    utf8 = /[^\u0000-\u00ff]/.test(text);
    bytesNow = textToBytes(text);
    lastKept = byteString(bytesNow);
  }
  // The program wrote the file whole: kept in memory, and in the storage
  // unless its bytes are the ones already kept.
  function write(name, bytes) {
    if (name !== kConfig) return false;
    bytesNow = bytes;
    const now = byteString(bytes);
    if (now === lastKept) return true;  // unchanged: the stored text stays as it is
    lastKept = now;
    storage.set(kFollows, "0");  // an offset typed: the title asks again next time
    if (!storage.set(kConfig, bytesToText(bytes))) {
      notice("The browser's storage for this page is full or refused: the offset typed is " +
             "used now but will not be kept.");
    }
    return true;
  }
  // On the exit screen after a failure: put a new starter file in place of
  // the stored one, and start again.
  function startWithNew() {
    storage.set(kConfig, starter());
    storage.set(kFollows, "1");
    const target = new URL(location.href);
    target.hash = "new-configuration";
    history.replaceState(null, "", target.href);
    location.reload();
  }
  if (location.hash === "#new-configuration") {
    history.replaceState(null, "", location.pathname + location.search);
    notice("RINGEYE.CFG was replaced by a new one: \"My observatory\" and the offset of this " +
           "browser's time zone.");
  }
  return {
    load, write, startWithNew, answersTitle: () => answersTitle,
    size: (name) => (name === kConfig && bytesNow !== null ? bytesNow.length : -1),
    bytes: () => bytesNow,
  };
};
