// Starts the game on the page: downloads the program with a progress bar, then hands the page's
// game area to it. After the first visit a service worker serves every file from the cache,
// so the game starts offline too.
(function () {
    "use strict";
    var program = "element-quiz";
    // Filled in when the site is put together: the program's size, for the progress bar.
    var programBytes = Number("@PROGRAM_BYTES@") || 0;
    // The service worker's cache of this build (sw.js names it the same way).
    var cacheName = "element-quiz-@BUILD_ID@";
    var game = document.getElementById("game");
    var loading = document.getElementById("loading");
    var loaded = document.getElementById("loaded");
    var status = document.getElementById("status");
    var state = (window.elementQuiz = {
        started: false, firstFrameAt: null, firstFrameItems: null, module: null,
    });

    function fail(text) {
        console.error("The game could not start: " + text);
        status.hidden = false;
        status.textContent = "The game could not start: " + text;
        loading.classList.remove("done");
    }
    function progress(fraction) {
        var percent = Math.round(Math.min(1, fraction) * 100);
        loaded.style.width = percent + "%";
        loading.setAttribute("aria-valuenow", String(percent));
    }

    // The program goes into the worker's cache as it downloads, so the worker need not
    // download it again. The worker is asked for once the game is on the screen, so that
    // fetching the few other files does not slow the first start.
    var kept = Promise.resolve();
    function keep(url, response) {
        if (!window.isSecureContext || !("caches" in window)) return;
        kept = caches.open(cacheName).then(function (cache) {
            return cache.put(url, response);
        }).catch(function () {});
    }
    function keepForOffline() {
        if ("serviceWorker" in navigator && window.isSecureContext)
            kept.then(function () {
                return navigator.serviceWorker.register("sw.js");
            }).catch(function () {});
    }

    function download(url) {
        return fetch(url).then(function (response) {
            if (!response.ok) throw new Error(url + ": " + response.status);
            keep(url, response.clone());
            if (!response.body || !programBytes) return response.arrayBuffer();
            var reader = response.body.getReader();
            var parts = [];
            var received = 0;
            function next() {
                return reader.read().then(function (chunk) {
                    if (chunk.done) return;
                    parts.push(chunk.value);
                    received += chunk.value.length;
                    progress(received / programBytes);
                    return next();
                });
            }
            return next().then(function () {
                var bytes = new Uint8Array(received);
                var offset = 0;
                parts.forEach(function (part) {
                    bytes.set(part, offset);
                    offset += part.length;
                });
                return bytes.buffer;
            });
        });
    }
    function script(url) {
        return new Promise(function (resolve, reject) {
            var element = document.createElement("script");
            element.src = url;
            element.onload = resolve;
            element.onerror = function () {
                reject(new Error(url + " did not load"));
            };
            document.body.appendChild(element);
        });
    }

    // Options a test or a benchmark gives in the address: ?seed=N replays the same draws.
    var query = new URLSearchParams(location.search);
    var args = [];
    if (query.has("seed")) args.push("--random-seed", query.get("seed"));

    var compiled = download(program + ".wasm").then(function (bytes) {
        return WebAssembly.compile(bytes);
    });
    Promise.all([compiled, script(program + ".js")])
        .then(function (results) {
            var wasm = results[0];
            var config = {
                arguments: args,
                // The site's own name for its settings' lock and the tabs' channel.
                storageName: "element-quiz-settings",
                environment: query.has("report-first-frame")
                    ? { ELEMENT_QUIZ_REPORT_FIRST_FRAME: "1" } : {},
                qtContainerElements: [game],
                instantiateWasm: function (imports, done) {
                    WebAssembly.instantiate(wasm, imports).then(function (instance) {
                        done(instance, wasm);
                    }, function (error) {
                        fail(String(error));
                    });
                    return {};
                },
                locateFile: function (name) {
                    return name;
                },
                print: function (text) {
                    if (text.indexOf("first-frame ") === 0) {
                        state.firstFrameAt = performance.now();
                        // What that frame showed, read while it is still the one on the screen.
                        if (config.inspectItems) state.firstFrameItems = config.inspectItems();
                    }
                    console.log(text);
                },
                printErr: function (text) {
                    console.warn(text);
                },
                onAbort: function (text) {
                    fail(String(text));
                },
                setStatus: function (text) {
                    if (String(text).indexOf("Running") !== 0) return;
                    state.started = true;
                    progress(1);
                    // The program's first frame comes with the first or the second of the
                    // page's frames after main().
                    requestAnimationFrame(function () {
                        loading.classList.add("done");
                        requestAnimationFrame(keepForOffline);
                    });
                },
                preRun: [function (module) {
                    module.qtContainerElements = [game];
                    module.qtFontDpi = 96;
                }],
            };
            return window.createQtAppInstance(config).then(function (module) {
                state.module = module;
            });
        })
        .catch(function (error) {
            fail(error && error.message ? error.message : String(error));
        });
})();
