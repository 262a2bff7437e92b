// Keeps the settings folder in IndexedDB. It is read before the program starts, so the first
// screen already sees the stored language and records, and every write is copied there at
// once. A copy is sound only once IndexedDB has it.
//
// Several tabs: copies to IndexedDB are made under one lock for the whole origin, and each
// tells the other tabs, which then read the folder again before their next write; so a tab
// writes over the newest file, never over one it read before another tab wrote. The page
// names the lock and the tabs' channel (Module.storageName), as the site's own: two
// programs on one site keep apart.
(function () {
    var folder = "/settings";
    var lockName = Module.storageName || "settings";
    var state = { running: false, again: false, failed: false, pending: 0, stale: false };
    var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(lockName) : null;

    function locked(work) {
        if (navigator.locks && navigator.locks.request)
            return navigator.locks.request(lockName, work);
        return work();
    }
    function sync(populate) {
        return new Promise(function (resolve) {
            FS.syncfs(populate, function (error) {
                resolve(error || null);
            });
        });
    }
    function flush() {
        state.pending++;
        if (state.running) {
            state.again = true;
            return;
        }
        state.running = true;
        var counted = state.pending;
        locked(function () {
            return sync(false);
        }).then(function (error) {
            state.running = false;
            state.failed = !!error;
            if (error) err("settings could not be kept in IndexedDB: " + error);
            else if (channel) channel.postMessage("written");
            state.pending -= counted;
            if (state.again) {
                state.again = false;
                state.pending--;
                flush();
            } else if (state.stale) {
                state.stale = false;
                refresh();
            }
        });
    }
    // Another tab wrote: read the folder again, once nothing of ours is on its way.
    function refresh() {
        if (state.running || state.pending) {
            state.stale = true;
            return;
        }
        locked(function () {
            return sync(true);
        }).then(function (error) {
            if (error) err("settings could not be read from IndexedDB: " + error);
        });
    }
    if (channel) channel.onmessage = refresh;

    Module.browserStorage = {
        flush: flush,
        settledNow: function () {
            return !state.running && state.pending === 0;
        },
        sound: function () {
            return !state.failed;
        },
        // For tests and the page: resolves once every write so far is in IndexedDB.
        settled: function () {
            return new Promise(function (resolve) {
                (function poll() {
                    if (!state.running && state.pending === 0) resolve(!state.failed);
                    else setTimeout(poll, 10);
                })();
            });
        },
    };

    Module.preRun = [].concat(Module.preRun || [], function () {
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        addRunDependency("settings");
        locked(function () {
            return sync(true);
        }).then(function (error) {
            if (error) err("settings could not be read from IndexedDB: " + error);
            removeRunDependency("settings");
        });
    });
})();
