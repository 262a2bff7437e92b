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
    // A start that the browser's engine breaks is started again (engine/web/page_restart.js):
    // at most twice, in the first seconds on the screen, before the player has touched it.
    var restarts = window.pageRestart({
        key: "element-quiz-restarts",
        restarts: 2,
        settleMs: 5000,
        cover: function () {
            loading.classList.remove("done");
            loading.classList.add("restarting");
        },
    });
    var state = (window.elementQuiz = {
        started: false, startedAt: null, firstFrameAt: null, firstFrameItems: null, module: null,
        needsWebgl: false, pictureLost: false, restarts: restarts.restarts,
        restartFaults: restarts.faults, startSettled: restarts.settled, failed: false,
    });

    // The page's texts (page_texts.js) in the browser's language, English where the game
    // has none.
    function pageLanguage() {
        var texts = window.pageTexts || {};
        var tags = navigator.languages && navigator.languages.length ? navigator.languages
            : [navigator.language || "en"];
        for (var i = 0; i < tags.length; ++i) {
            var tag = String(tags[i]).toLowerCase();
            if (/^zh-(tw|hk|mo|hant)/.test(tag)) return "zhtw";
            var primary = tag.split("-")[0];
            var code = { tr: "tu", nb: "no", nn: "no" }[primary] || primary;
            if (texts[code]) return code;
        }
        return "en";
    }
    // Shown over the game area, which may have drawn something of its own: the program's
    // technical reason, if any, under the words for the player.
    function showMessage(key, detail) {
        var code = pageLanguage();
        var row = (window.pageTexts || {})[code] || {};
        status.hidden = false;
        status.textContent = "";
        status.lang = { tu: "tr", zhtw: "zh-TW" }[code] || code;
        var words = document.createElement("span");
        words.textContent = row[key] || detail || key;
        status.appendChild(words);
        if (detail && row[key]) {
            var reason = document.createElement("small");
            reason.lang = "en";
            reason.textContent = detail;
            status.appendChild(reason);
        }
        loading.classList.remove("done");
        loading.classList.add("stopped");
    }
    // A failed start: started again where another start may not fail, else the message. Only
    // the first fault counts: what a broken program does after it says nothing new.
    function fail(error) {
        if (state.failed || restarts.restart(error)) return;
        state.failed = true;
        var text = restarts.described(error);
        if (state.restarts) text += " (the start was tried " + (state.restarts + 1) + " times)";
        console.error("The game could not start: " + text);
        showMessage("cannotStart", text);
    }
    // The program's faults in its own callbacks (a frame, a timer) reach no caller of ours:
    // they end here, as the start's failure, and not as the console's uncaught error.
    window.addEventListener("error", function (event) {
        if (!restarts.faulted(event.error)) return;
        event.preventDefault();
        fail(event.error);
    });
    // The program draws with WebGL: without it there is nothing to start.
    function hasWebgl() {
        try {
            var canvas = document.createElement("canvas");
            var gl = canvas.getContext("webgl") || canvas.getContext("experimental-webgl");
            var lose = gl && gl.getExtension("WEBGL_lose_context");
            if (lose) lose.loseContext();
            return !!gl;
        } catch (error) {
            return false;
        }
    }
    // A lost picture is allowed back (the browser restores the context only when asked to);
    // once it is back the page starts again, as the program cannot rebuild its drawing in
    // the old context. The settings are kept: every save is in IndexedDB at once.
    game.addEventListener("webglcontextlost", function (event) {
        event.preventDefault();
        state.pictureLost = true;
        showMessage("pictureLost");
    }, true);
    game.addEventListener("webglcontextrestored", function () {
        location.reload();
    }, true);
    // The bar moves by whole percents: a change of the page for every piece of the download
    // would take the page's time from the program's compilation.
    var shownPercent = -1;
    function progress(fraction) {
        var percent = Math.round(Math.min(1, fraction) * 100);
        if (percent === shownPercent) return;
        shownPercent = percent;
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

    // The program's bytes as they arrive, counted on the progress bar.
    function counted(body) {
        if (!programBytes || typeof TransformStream !== "function") return body;
        var received = 0;
        return body.pipeThrough(new TransformStream({
            transform: function (chunk, controller) {
                received += chunk.length;
                progress(received / programBytes);
                controller.enqueue(chunk);
            },
        }));
    }
    // The program compiled as it downloads, where the browser can; else once it is all here.
    // The response is made anew with the program's type, which a plain static host may not
    // send.
    // A start that follows a program that could not be made fetches it past every cache.
    function compileProgram(url) {
        var fetched = restarts.fresh ? Promise.resolve("caches" in window && caches.delete(cacheName))
            .catch(function () {}).then(function () {
                return fetch(url, { cache: "reload" });
            }) : fetch(url);
        return fetched.then(function (response) {
            if (!response.ok) throw new Error(url + ": " + response.status);
            keep(url, response.clone());
            var program = response.body ? new Response(counted(response.body), {
                headers: { "Content-Type": "application/wasm" },
            }) : null;
            if (program && WebAssembly.compileStreaming) return WebAssembly.compileStreaming(program);
            return (program || response).arrayBuffer().then(function (bytes) {
                return WebAssembly.compile(bytes);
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

    if (!hasWebgl()) {
        state.needsWebgl = true;
        console.warn("no WebGL in this browser: the game is not started");
        showMessage("needsWebgl");
        return;
    }
    var compiled = compileProgram(program + ".wasm");
    var scriptFetched = restarts.fresh ? fetch(program + ".js", { cache: "reload" }).catch(function () {})
        : Promise.resolve();
    Promise.all([compiled, scriptFetched.then(function () {
        return script(program + ".js");
    })])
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
                        fail(error);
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
                    fail("Aborted(" + (text === undefined ? "" : text) + ")");
                },
                setStatus: function (text) {
                    if (String(text).indexOf("Running") !== 0) return;
                    state.started = true;
                    state.startedAt = performance.now();
                    progress(1);
                    // The program's first frame comes with the first or the second of the
                    // page's frames after main().
                    requestAnimationFrame(function () {
                        if (state.failed || loading.classList.contains("restarting")) return;
                        loading.classList.add("done");
                        restarts.shown();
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
            fail(error);
        });
})();
