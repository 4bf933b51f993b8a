// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The service worker that lets the page work offline: it keeps the page's
// files in a cache named after a hash of their content, which baue.sh
// writes below with the list of files. A new build is a new hash, so the
// browser installs the new files beside the old and then drops the old
// cache; a page open meanwhile goes on with the files it has.

const VERSION = '@VERSION@';
const DATEIEN = ['./', ...'@DATEIEN@'.split(' ')];
const CACHE = `wabe3-${VERSION}`;

self.addEventListener('install', (ereignis) => {
    ereignis.waitUntil(
        caches
            .open(CACHE)
            .then((cache) => cache.addAll(DATEIEN))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener('activate', (ereignis) => {
    ereignis.waitUntil(
        caches
            .keys()
            .then((namen) =>
                Promise.all(
                    namen
                        .filter((n) => n.startsWith('wabe3-') && n !== CACHE)
                        .map((n) => caches.delete(n)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

// The page's own files from the cache, everything else from the network.
// The query is not part of a file's name (a test may add one).
self.addEventListener('fetch', (ereignis) => {
    const anfrage = ereignis.request;
    if (anfrage.method !== 'GET' || new URL(anfrage.url).origin !== self.location.origin) return;
    ereignis.respondWith(
        caches
            .open(CACHE)
            .then((cache) => cache.match(anfrage, { ignoreSearch: true }))
            .then((gefunden) => gefunden ?? fetch(anfrage)),
    );
});
