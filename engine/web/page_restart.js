// Starts a page's program again when its start fails in a way that another start may well not
// meet: the WebAssembly faulting (a RuntimeError) or aborting while it starts, or in its first
// seconds on the screen, before the player has touched anything. A browser's engine can do
// that now and then by itself, and a reload then starts cleanly. A program that could not be
// compiled or linked (a broken or mixed-up copy of the files) gets one more start that fetches
// it anew past every cache. Anything else (no WebGL, a file the server does not have, a fault
// once the player has played) is no business of this: the page shows its message.
//
// The restarts are counted in the tab's session storage, so that they can never loop: after
// the last one a fault is the page's to show. Without session storage there is no restart.
// What the page hands in:
//   key        the session storage key of the count (one per site)
//   restarts   how many restarts a start may take
//   settleMs   how long after the first frame a fault still counts as the start's
//   cover()    covers the page while it starts again, so nothing half-drawn stays in view
// Gives { restarts, faults, fresh, shown(), settled(), faulted(error), described(error),
// restart(error) }: the restarts this start took and their reasons, whether this start must
// fetch the program past the caches; shown() once the first frame is on the screen; settled()
// once a fault no longer restarts; faulted(error) whether what reached the page is the
// program's fault, described(error) its words; restart(error) starts again and gives true, or
// gives false when the fault is the page's to show.
window.pageRestart = function (options) {
    "use strict";
    var storage = null;
    try {
        storage = window.sessionStorage;
        storage.setItem(options.key + "-probe", "1");
        storage.removeItem(options.key + "-probe");
    } catch (error) {
        storage = null;
    }
    function read() {
        try {
            var kept = JSON.parse(storage.getItem(options.key) || "null");
            if (kept && typeof kept.restarts === "number" && Array.isArray(kept.faults)) return kept;
        } catch (error) {
            // an entry of another shape counts as none
        }
        return { restarts: 0, faults: [], fresh: false };
    }
    var record = storage ? read() : { restarts: 0, faults: [], fresh: false };
    // Open from the page's start until the start has settled: the player's first touch or key,
    // or settleMs after the first frame. Then the count goes, for the next start of its own.
    var open = true;
    var restarting = false;
    var shownAt = null;
    function settle() {
        if (!open) return;
        open = false;
        if (storage && !restarting) storage.removeItem(options.key);
    }
    ["pointerdown", "touchstart", "mousedown", "keydown"].forEach(function (type) {
        window.addEventListener(type, settle, { capture: true, passive: true });
    });

    // A fault of the running WebAssembly, its abort (which the runtime throws as one), or an
    // exception of the program that nothing caught (the runtime throws those as numbers).
    function faulted(error) {
        return (typeof WebAssembly === "object" && error instanceof WebAssembly.RuntimeError) ||
            typeof error === "number" || /^(RuntimeError|Aborted\()/.test(String(error));
    }
    // A program that could not be made from its bytes, or did not fit its script.
    function broken(error) {
        return typeof WebAssembly === "object" &&
            (error instanceof WebAssembly.CompileError || error instanceof WebAssembly.LinkError);
    }

    // What went wrong, in words for the technical line under the page's message.
    function described(error) {
        if (typeof error === "number") return "an exception the program did not catch (" + error + ")";
        return error && error.message ? error.name + ": " + error.message : String(error);
    }

    function restart(error) {
        if (restarting) return true;
        if (!storage || !open) return false;
        var fresh = broken(error);
        if (fresh ? record.fresh : !faulted(error) || record.restarts >= options.restarts) {
            // The last try failed too: a reload the player makes has every try again.
            storage.removeItem(options.key);
            return false;
        }
        var next = {
            restarts: record.restarts + 1,
            faults: record.faults.concat([described(error) + (shownAt === null
                ? " (before the first frame)"
                : " (" + Math.round(performance.now() - shownAt) + " ms after the first frame)")]),
            fresh: record.fresh || fresh,
        };
        try {
            storage.setItem(options.key, JSON.stringify(next));
        } catch (failed) {
            return false;
        }
        restarting = true;
        console.warn("The start failed (" + described(error) + "): starting again, try " +
            (next.restarts + 1));
        options.cover();
        location.reload();
        return true;
    }

    return {
        restarts: record.restarts,
        faults: record.faults.slice(),
        fresh: record.fresh,
        shown: function () {
            shownAt = performance.now();
            setTimeout(settle, options.settleMs);
        },
        settled: function () {
            return !open;
        },
        faulted: faulted,
        described: described,
        restart: restart,
    };
};
