// Keeps one build of the page's files for use without a network. With a
// network every request goes to it, past the browser's HTTP cache (so that a
// new version is what the next visit runs); without one, the kept build
// answers. The kept files are one build's, each checked against its SHA-256
// (stamped in at build time) before any is kept, in a cache named after the
// build; a newer build replaces the older one whole, and an older one never
// replaces a newer.
"use strict";
const kBuild = "@BUILD@";
const kBuiltAt = @BUILT_AT@;  // when this build was first stamped, ms since 1970
const kCache = "ringeye-" + kBuiltAt + "-" + kBuild;
const kFiles = @FILES@;  // name -> SHA-256, hex

async function hexDigest(buffer) {
  const bytes = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
}

// Every file fetched fresh and checked; kept only when all of them are this
// build's (a server caught halfway through publishing fails the install, and
// the build kept before stays).
async function keepThisBuild() {
  // Never back to an older build (a stale copy of this script, say).
  const kept = await caches.keys();
  if (kept.some((name) => Number((/^ringeye-(\d+)-/.exec(name) || [])[1]) > kBuiltAt)) {
    throw new Error("a newer build than " + kBuild + " is kept");
  }
  const fetched = await Promise.all(Object.entries(kFiles).map(async ([name, digest]) => {
    const response = await fetch(name, { cache: "reload" });
    if (!response.ok) throw new Error(name + ": " + response.status);
    const body = await response.arrayBuffer();
    if ((await hexDigest(body)) !== digest) throw new Error(name + ": not build " + kBuild);
    return [name, body, response.headers.get("Content-Type") || ""];
  }));
  const cache = await caches.open(kCache);
  for (const [name, body, type] of fetched) {
    const copy = () => new Response(body, { headers: { "Content-Type": type } });
    await cache.put(name, copy());
    if (name === "index.html") await cache.put("./", copy());
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(keepThisBuild().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // A navigation's request cannot be given options: its address can.
  const fresh = event.request.mode === "navigate"
    ? fetch(event.request.url, { cache: "no-cache" })
    : fetch(event.request, { cache: "no-cache" });
  event.respondWith(
    fresh
      // This build's kept copy (asking by name makes no cache that is not there).
      .catch(() => caches.match(event.request, { cacheName: kCache, ignoreSearch: true })
        .then((kept) => kept || Response.error())));
});
