// Keeps the page's files for use without a network: each request goes to the
// network first (so that a new version replaces the kept one on the next
// visit with a network) and falls back to the kept copy when there is none.
"use strict";
const kCache = "ringeye";
const kFiles = ["./", "index.html", "ringeye-page.js", "ringeye.js", "ringeye.wasm",
                "manifest.webmanifest", "icon-192.png", "icon-256.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(kCache).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request, { ignoreSearch: true })
        .then((kept) => kept || Response.error())));
});
