// Keeps the game for playing offline. Nothing is fetched for the cache on
// its own: every response the page gets through the worker is kept as it
// passes, and what the page fetched before the worker was there (a first
// visit) is taken from the browser's HTTP cache when the page names it. A
// new version (scripts/web writes its name) takes over at once, so the next
// load is wholly the new one; the page already running keeps what it has in
// memory, and the pack's bundles, named by their contents, cannot mix.
var VERSION = "@VERSION@";
var FILES = @FILES@;

// A bundle named by its contents ("pack/a07.fr.3f2a9c1b7e.bin") is the same
// file in every version that lists it.
var SEALED = /\/pack\/[^/]+\.[0-9a-f]{10}\.bin$/;

self.addEventListener("install", function (event) {
  event.waitUntil(self.skipWaiting());
});

// Old versions' bundles that this one lists too are kept, the rest goes.
self.addEventListener("activate", function (event) {
  var listed = {};
  FILES.forEach(function (f) { listed[new URL(f, self.registration.scope).href] = true; });
  event.waitUntil(caches.open(VERSION).then(function (mine) {
    return caches.keys().then(function (keys) {
      return Promise.all(keys.filter(function (k) { return k !== VERSION; }).map(function (k) {
        return caches.open(k).then(function (old) {
          return old.keys().then(function (requests) {
            return Promise.all(requests.filter(function (r) { return SEALED.test(r.url) && listed[r.url]; })
              .map(function (r) { return old.match(r).then(function (res) { return res && mine.put(r, res); }); }));
          });
        }).then(function () { return caches.delete(k); });
      }));
    });
  }).then(function () { return self.clients.claim(); }));
});

function keep(cache, request, response) {
  if (response && response.status === 200 && response.type === "basic") {
    return cache.put(request, response.clone()).then(function () { return response; }, function () { return response; });
  }
  return Promise.resolve(response);
}

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(VERSION).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(request).then(function (response) {
        // The page reads the body as it streams; the cache gets a copy.
        event.waitUntil(keep(cache, request, response));
        return response;
      });
    });
  }));
});

// The page names what it fetched before the worker saw it.
self.addEventListener("message", function (event) {
  var urls = event.data && event.data.keep;
  if (!Array.isArray(urls)) return;
  event.waitUntil(caches.open(VERSION).then(function (cache) {
    return Promise.all(urls.map(function (u) {
      var url = new URL(u, self.registration.scope);
      if (url.origin !== self.location.origin) return null;
      return cache.match(url.href, { ignoreSearch: true }).then(function (hit) {
        if (hit) return null;
        return fetch(url.href, { cache: "force-cache" }).then(function (r) { return keep(cache, url.href, r); })
          .catch(function () {});
      });
    }));
  }));
});
