// Sound on a phone's page: a browser starts every audio context suspended until a gesture,
// and the first touch may be a swipe that does not count. So every context the program makes
// is resumed on each gesture of any kind until it runs, and suspended while the page is
// hidden, to resume when the page is shown again after a gesture had unlocked it.
(function () {
    var Base = window.AudioContext || window.webkitAudioContext;
    if (!Base) return;
    var contexts = [];
    var unlocked = false;
    function Tracked(options) {
        var context = options === undefined ? new Base() : new Base(options);
        contexts.push(context);
        // A page that was touched once may start new contexts running: not while hidden.
        if (document.hidden) context.suspend().catch(function () {});
        else if (unlocked) context.resume();
        return context;
    }
    Tracked.prototype = Base.prototype;
    window.AudioContext = Tracked;
    if (window.webkitAudioContext) window.webkitAudioContext = Tracked;

    function resumeAll() {
        if (document.hidden) return;
        contexts.forEach(function (context) {
            if (context.state !== "running" && context.state !== "closed")
                context.resume().catch(function () {});
        });
    }
    function gesture() {
        unlocked = true;
        resumeAll();
    }
    ["touchstart", "touchend", "pointerdown", "pointerup", "mousedown", "click", "keydown"].forEach(
        function (type) {
            window.addEventListener(type, gesture, { capture: true, passive: true });
        });
    document.addEventListener("visibilitychange", function () {
        if (document.hidden) {
            // A context still starting ("suspended" with a resume under way) would run
            // once it has started: every one that is not closed is suspended.
            contexts.forEach(function (context) {
                if (context.state !== "closed") context.suspend().catch(function () {});
            });
        } else if (unlocked) {
            resumeAll();
        }
    });
    Module.pageAudio = { contexts: contexts };
})();
