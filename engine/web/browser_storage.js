// Keeps the settings folder in IndexedDB. It is read before the program starts, so the first
// screen already sees the stored language and records, and every write is copied there at
// once. A copy is sound only once IndexedDB has it.
//
// Several tabs: copies to IndexedDB are made under one lock for the whole origin, and each
// tells the other tabs, which then read the folder again before their next write; so a tab
// writes over the newest file, never over one it read before another tab wrote. The page
// names the lock and the tabs' channel (Module.storageName), as the site's own: two
// programs on one site keep apart.
//
// Nothing here keeps the program from starting or hangs a save. Without IndexedDB, or when
// it refuses, the folder lives in memory only and kept() says so. A copy not done within a
// few seconds counts as failed (sound() says so) and is tried again a little later. Stored
// entries of another shape, a database of another version and one without its store are
// copied to a database of their own (the name with ".set-aside-<time>"), never dropped
// unseen; the database is made anew and setAside() names the copy.
//
// The database is laid out as the first browser builds left it: named after the folder, at
// version 21, one store "FILE_DATA" with one entry per file or folder inside the folder under
// its path, holding { timestamp: Date, mode: number } and a file's contents: Uint8Array.
(function () {
    var folder = "/settings";
    var lockName = Module.storageName || "settings";
    var databaseName = folder;
    var databaseVersion = 21;
    var storeName = "FILE_DATA";
    var maxFileBytes = 1 << 20;
    // A copy to IndexedDB, or the read at the start, not done by then counts as failed.
    var patienceMs = 4000;
    // A failed copy is tried again after this, then after twice as long each time.
    var firstRetryMs = 2000;
    var lastRetryMs = 60000;
    var state = {
        running: false, again: false, failed: false, pending: 0, stale: false,
        kept: true, setAside: "", retryMs: firstRetryMs, retry: null,
    };
    var database = null;
    var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(lockName) : null;

    function withPatience(promise, what, onTimeout) {
        return new Promise(function (resolve, reject) {
            var timer = setTimeout(function () {
                if (onTimeout) onTimeout();
                reject(new Error(what + " took longer than " + patienceMs / 1000 + " s"));
            }, patienceMs);
            promise.then(function (value) {
                clearTimeout(timer);
                resolve(value);
            }, function (error) {
                clearTimeout(timer);
                reject(error);
            });
        });
    }
    // The work under the site's lock, the lock let go of once the work has taken too long;
    // a wait for the lock given up as well.
    function locked(work, what) {
        var limited = function () {
            return withPatience(Promise.resolve().then(work), what);
        };
        if (!(navigator.locks && navigator.locks.request)) return limited();
        var controller = typeof AbortController === "function" ? new AbortController() : null;
        var options = controller ? { signal: controller.signal } : {};
        return withPatience(navigator.locks.request(lockName, options, limited), what, function () {
            if (controller) controller.abort();
        });
    }

    function done(request) {
        return new Promise(function (resolve, reject) {
            request.onsuccess = function () {
                resolve(request.result);
            };
            request.onerror = function (event) {
                event.preventDefault();
                reject(request.error);
            };
        });
    }
    function committed(transaction) {
        return new Promise(function (resolve, reject) {
            transaction.oncomplete = function () {
                resolve();
            };
            transaction.onabort = function () {
                reject(transaction.error || new Error("IndexedDB gave up the transaction"));
            };
        });
    }
    function factory() {
        try {
            return typeof indexedDB !== "undefined" && indexedDB ? indexedDB : null;
        } catch (error) {
            // Some browsers refuse even to hand it out.
            return null;
        }
    }

    // The database at this build's version, or at whatever version it has (version 0).
    function open(version) {
        var indexedDatabases = factory();
        if (!indexedDatabases) return Promise.reject(new Error("this browser has no IndexedDB"));
        var request;
        try {
            request = version ? indexedDatabases.open(databaseName, version)
                : indexedDatabases.open(databaseName);
        } catch (error) {
            return Promise.reject(error);
        }
        request.onupgradeneeded = function () {
            var db = request.result;
            if (version && !db.objectStoreNames.contains(storeName))
                db.createObjectStore(storeName).createIndex("timestamp", "timestamp");
        };
        return done(request).then(function (db) {
            // Another tab making the database anew: let go of it.
            db.onversionchange = function () {
                db.close();
                if (database === db) database = null;
            };
            return db;
        });
    }
    function connect() {
        return open(databaseVersion).then(function (db) {
            if (db.objectStoreNames.contains(storeName)) return db;
            return remake(db, "the database has no store " + storeName);
        }, function (error) {
            if (!error || error.name !== "VersionError") throw error;
            return open(0).then(function (db) {
                return remake(db, "the database is of version " + db.version);
            });
        });
    }
    function connection() {
        if (database) return Promise.resolve(database);
        return connect().then(function (db) {
            database = db;
            return db;
        });
    }
    function letGo() {
        if (database) database.close();
        database = null;
    }

    // Every entry of every store of the database, as { store, key, value }.
    function everything(db) {
        var names = Array.prototype.slice.call(db.objectStoreNames);
        if (!names.length) return Promise.resolve([]);
        var transaction = db.transaction(names, "readonly");
        return Promise.all(names.map(function (name) {
            return entriesOf(transaction.objectStore(name));
        })).then(function (lists) {
            return [].concat.apply([], lists);
        });
    }
    function entriesOf(store) {
        return Promise.all([done(store.getAllKeys()), done(store.getAll())]).then(function (both) {
            return both[0].map(function (key, i) {
                return { store: store.name, key: key, value: both[1][i] };
            });
        });
    }
    // Copies the entries to a database of their own, beside the game's.
    function keepAside(entries, why) {
        if (!entries.length) return Promise.resolve();
        var name = databaseName + ".set-aside-" + new Date().toISOString();
        err("stored settings kept aside as " + name + " (" + why + ")");
        var request = factory().open(name, 1);
        request.onupgradeneeded = function () {
            request.result.createObjectStore("entries", { autoIncrement: true });
        };
        return done(request).then(function (db) {
            var transaction = db.transaction(["entries"], "readwrite");
            entries.forEach(function (entry) {
                transaction.objectStore("entries").add({
                    store: entry.store, key: entry.key, value: entry.value, why: why,
                });
            });
            return committed(transaction).then(function () {
                db.close();
                state.setAside = name;
            }, function (error) {
                db.close();
                throw error;
            });
        });
    }
    // Keeps what the database holds aside, then makes it anew at this build's version.
    function remake(db, why) {
        return everything(db).then(function (entries) {
            db.close();
            return keepAside(entries, why);
        }).then(function () {
            return done(factory().deleteDatabase(databaseName));
        }).then(function () {
            return open(databaseVersion);
        });
    }

    // Whether an entry is a file or a folder inside the folder, as this build stores them.
    function isEntry(key, value) {
        if (typeof key !== "string" || key.indexOf(folder + "/") !== 0) return false;
        var parts = key.slice(folder.length + 1).split("/");
        if (parts.some(function (part) {
            return !part || part === "." || part === "..";
        })) return false;
        if (!value || typeof value !== "object" || !(value.timestamp instanceof Date) ||
            isNaN(value.timestamp.getTime()) || typeof value.mode !== "number") return false;
        if (FS.isDir(value.mode)) return true;
        return FS.isFile(value.mode) && value.contents instanceof Uint8Array &&
            value.contents.length <= maxFileBytes;
    }
    // The files and folders inside the folder, each folder before what it holds.
    function localEntries() {
        var found = [];
        (function walk(at) {
            FS.readdir(at).forEach(function (name) {
                if (name === "." || name === "..") return;
                var path = at + "/" + name;
                var stat = FS.stat(path);
                if (!FS.isDir(stat.mode) && !FS.isFile(stat.mode)) return;
                found.push({ path: path, stat: stat });
                if (FS.isDir(stat.mode)) walk(path);
            });
        })(folder);
        return found;
    }
    // The folder made what the database holds; entries of another shape are kept aside.
    function readIn(db) {
        return entriesOf(db.transaction([storeName], "readonly").objectStore(storeName))
            .then(function (entries) {
                var stored = {};
                var wrong = entries.filter(function (entry) {
                    if (!isEntry(entry.key, entry.value)) return true;
                    stored[entry.key] = entry.value;
                    return false;
                });
                // What is no longer stored goes, the deepest first.
                localEntries().reverse().forEach(function (local) {
                    if (local.path in stored) return;
                    if (FS.isDir(local.stat.mode)) FS.rmdir(local.path);
                    else FS.unlink(local.path);
                });
                Object.keys(stored).sort().forEach(function (path) {
                    var entry = stored[path];
                    var time = entry.timestamp.getTime();
                    if (FS.isDir(entry.mode)) {
                        FS.mkdirTree(path);
                    } else {
                        FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
                        FS.writeFile(path, entry.contents);
                    }
                    FS.utime(path, time, time);
                });
                if (!wrong.length) return;
                return keepAside(wrong, "entries of another shape").then(function () {
                    var transaction = db.transaction([storeName], "readwrite");
                    wrong.forEach(function (entry) {
                        transaction.objectStore(storeName).delete(entry.key);
                    });
                    return committed(transaction);
                });
            });
    }
    // The database made what the folder holds.
    function writeOut(db) {
        var transaction = db.transaction([storeName], "readwrite");
        var store = transaction.objectStore(storeName);
        var paths = localEntries().map(function (local) {
            var entry = { timestamp: new Date(local.stat.mtime), mode: local.stat.mode };
            if (FS.isFile(local.stat.mode)) entry.contents = FS.readFile(local.path);
            store.put(entry, local.path);
            return local.path;
        });
        store.getAllKeys().onsuccess = function (event) {
            event.target.result.forEach(function (key) {
                if (paths.indexOf(key) < 0) store.delete(key);
            });
        };
        return committed(transaction);
    }

    function flush() {
        if (!state.kept) return;
        state.pending++;
        if (state.running) {
            state.again = true;
            return;
        }
        state.running = true;
        var counted = state.pending;
        locked(function () {
            return connection().then(writeOut);
        }, "saving the settings").then(function () {
            return null;
        }, function (error) {
            return error || new Error("unknown");
        }).then(function (error) {
            state.running = false;
            state.failed = !!error;
            if (error) {
                err("settings could not be kept in IndexedDB: " + error);
                letGo();
                retryLater();
            } else {
                state.retryMs = firstRetryMs;
                if (channel) channel.postMessage("written");
            }
            state.pending -= counted;
            if (state.again) {
                state.again = false;
                state.pending--;
                flush();
            } else if (state.stale && !state.failed) {
                state.stale = false;
                refresh();
            }
        });
    }
    function retryLater() {
        if (state.retry !== null) return;
        var wait = state.retryMs;
        state.retryMs = Math.min(lastRetryMs, wait * 2);
        state.retry = setTimeout(function () {
            state.retry = null;
            if (state.failed && !state.running) flush();
        }, wait);
    }
    // Another tab wrote: read the folder again, once nothing of ours is on its way (or
    // waiting to be tried again, which a read would write over).
    function refresh() {
        if (!state.kept) return;
        if (state.running || state.pending || state.failed) {
            state.stale = true;
            return;
        }
        locked(function () {
            return connection().then(readIn);
        }, "reading the settings").catch(function (error) {
            err("settings could not be read from IndexedDB: " + error);
            letGo();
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
        kept: function () {
            return state.kept;
        },
        // The database where stored entries that could not be read were kept; "" if none.
        setAside: function () {
            return state.setAside;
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
        addRunDependency("settings");
        locked(function () {
            return connection().then(readIn);
        }, "reading the settings").catch(function (error) {
            state.kept = false;
            letGo();
            err("settings are kept in memory only: " + (error && error.message ? error.message
                : error));
        }).then(function () {
            removeRunDependency("settings");
        });
    });
})();
