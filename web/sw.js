// Serves the game's files from a cache once they have been fetched, so that the game starts
// offline after the first visit. The cache is named for this build: a new build's worker
// takes every file anew and drops the old cache. The page puts the program it downloaded in
// that cache before it asks for the worker, so the worker fetches only the rest (small
// files, which the browser's own cache mostly revalidates for a few bytes).
"use strict";
var cacheName = "element-quiz-@BUILD_ID@";
var files = ["./", "index.html", "page.css", "page_texts.js", "page_restart.js", "loader.js", "element-quiz.js",
             "element-quiz.wasm", "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png"];

self.addEventListener("install", function (event) {
    event.waitUntil(caches.open(cacheName).then(function (cache) {
        return Promise.all(files.map(function (file) {
            return cache.match(file).then(function (kept) {
                return kept || cache.add(file);
            });
        }));
    }).then(function () {
        return self.skipWaiting();
    }));
});

self.addEventListener("activate", function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) {
            return name !== cacheName;
        }).map(function (name) {
            return caches.delete(name);
        }));
    }).then(function () {
        return self.clients.claim();
    }));
});

self.addEventListener("fetch", function (event) {
    var request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(caches.open(cacheName).then(function (cache) {
        return cache.match(request, { ignoreSearch: true }).then(function (cached) {
            return cached || fetch(request);
        });
    }));
});
