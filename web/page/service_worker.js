// SPDX-License-Identifier: GPL-3.0-or-later
// The app folder's service worker: keeps the page, its manifest and icons,
// and answers every request for them from what it keeps, so that the app
// opens with the network gone. The page is one self-contained file; there
// is nothing else to keep. make_app.mjs fills in the version (a hash of the
// files) and the list: a new build is a new worker, which the browser finds
// on the next visit; it keeps the new files and drops the old ones.
const version = "@VERSION@";
const files = "@FILES@".split(" ");
const cacheName = "bahnwender-" + version;

self.addEventListener("install", event => {
    // The new files are kept before the new worker takes over, so that a
    // visit cut short leaves the old version whole.
    event.waitUntil(caches.open(cacheName)
        .then(cache => cache.addAll(files.map(file => new Request(file, { cache: "reload" }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name.startsWith("bahnwender-") && name !== cacheName)
                                        .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// What is kept comes from the cache first: the page opens at once even on
// a slow school network. Anything opened as a page in the folder is the
// page (its address may carry a setting after "#" or a query).
self.addEventListener("fetch", event => {
    const request = event.request;
    if (request.method !== "GET")
        return;
    event.respondWith(caches.open(cacheName).then(async cache =>
        (await cache.match(request, { ignoreSearch: true }))
        ?? (request.mode === "navigate" ? await cache.match("index.html") : undefined)
        ?? fetch(request)));
});
