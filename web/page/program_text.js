// A text the program writes for the page: write(pointer, size) fills a
// buffer of size bytes and gives the length written (0 or less: none).
"use strict";
window.Ringeye = window.Ringeye || {};
Ringeye.programText = (size, write) => {
  const ptr = Module._malloc(size);
  const n = write(ptr, size);
  const text = n > 0 ? new TextDecoder().decode(Module.HEAPU8.slice(ptr, ptr + n)) : "";
  Module._free(ptr);
  return text;
};
