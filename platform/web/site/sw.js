// The game offline: every file of one version in one cache, served from there first (the
// versioned names below are the files a page of this version fetches). A new
// version fills a cache of its own while the old one still serves, and takes over only when a
// page that has fetched nothing yet asks it to (index.html does so at its start), so no page
// ever mixes the files of two versions; the old caches are then let go.
'use strict';
const version = __VERSION__;
const cacheName = 'zandrevo-' + version;
const plain = __PLAIN__;
const versioned = __VERSIONED__;

// The page and its small files at once; the large ones join as the page fetches them, so the
// first visit downloads each file once.
self.addEventListener('install', (event) => {
  const requests = plain.map((url) => new Request(url, { cache: 'reload' }));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(requests)));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('zandrevo-') && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(cacheName).then(async (cache) => {
    const cached = await cache.match(request, { ignoreVary: true });
    if (cached) return cached;
    const response = await fetch(request);
    // The files of this version (their address names it) join its cache as they come.
    const url = new URL(request.url);
    if (response.ok && url.searchParams.get('v') === version) cache.put(request, response.clone());
    return response;
  }));
});
