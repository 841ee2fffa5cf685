// The page's storage: localStorage where the browser gives it. A browser may
// refuse storage altogether, or have none left; every call here then says
// so by its value (null read, false written) instead of throwing.
"use strict";
window.Ringeye = window.Ringeye || {};
Ringeye.storage = (() => {
  function place() {
    try {
      return window.localStorage;
    } catch (e) {
      return null;
    }
  }
  function get(name) {
    try {
      return place()?.getItem(name) ?? null;
    } catch (e) {
      return null;
    }
  }
  function set(name, value) {
    const kept = place();
    if (!kept) return false;
    try {
      kept.setItem(name, value);
      return true;
    } catch (e) {
      return false;
    }
  }
  function remove(name) {
    try {
      place()?.removeItem(name);
    } catch (e) { /* not kept */ }
  }
  return {
    available: () => place() !== null,
    get, set, remove,
    // The page's own switches, "1" or "0".
    remembered: (name) => get(name) === "1",
    remember: (name, on) => set(name, on ? "1" : "0"),
  };
})();
