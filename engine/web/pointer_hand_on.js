// Hands the pointer input that lands on elements laid over the game's canvas on to the canvas
// itself, as it came: pointer and touch events, the wheel and the context menu go on as copies
// dispatched at the canvas (with the place the canvas would have seen), and the original goes
// no further, so that the game sees every tap, drag and turn of the wheel once, as if the
// elements were not there. What the canvas's copy prevents is prevented on the original too
// (a touch the game takes neither scrolls the page nor turns into a click). Crossing between
// the canvas and the elements is no leaving and entering for the game. A press on an element
// does not take the keyboard focus away from the canvas.
//
// Module.pointerHandOn(root, canvasOf) -> { watch(element), pressedJustNow(element),
// forget(element) }: root holds the elements, canvasOf() gives the canvas; watch() hands on
// what lands on an element; pressedJustNow() tells whether a click on it is only what follows
// a press that was handed on (a reader's activation is not); forget() is for an element
// that now stands for another item.
Module.pointerHandOn = function(root, canvasOf) {
    "use strict";
    var moves = ["pointerdown", "pointermove", "pointerup", "pointercancel", "touchstart",
                 "touchmove", "touchend", "touchcancel", "wheel", "contextmenu"];
    var crossings = ["pointerover", "pointerout", "pointerenter", "pointerleave"];
    // How long after its release a click still belongs to a press that was handed on.
    var clickAfterPressMs = 1000;
    var lastPress = {element : null, at : -Infinity, down : false};

    function inGameArea(node) {
        return !!node && (node === canvasOf() || root.contains(node));
    }

    function own(copy, name, value) {
        Object.defineProperty(copy, name, {value : value, configurable : true});
    }

    function touchCopy(event) {
        var lists = {
            touches : Array.prototype.slice.call(event.touches),
            targetTouches : Array.prototype.slice.call(event.targetTouches),
            changedTouches : Array.prototype.slice.call(event.changedTouches),
        };
        var init = {
            bubbles : true, cancelable : event.cancelable, composed : true,
            ctrlKey : event.ctrlKey, shiftKey : event.shiftKey, altKey : event.altKey,
            metaKey : event.metaKey,
        };
        try {
            return new TouchEvent(event.type, Object.assign({}, init, lists));
        } catch (error) {
            // An engine that makes no touch events from a script: a plain event that carries
            // the same lists.
            var copy = new Event(event.type, init);
            for (var name in lists) own(copy, name, lists[name]);
            ["ctrlKey", "shiftKey", "altKey", "metaKey"].forEach(function(key) {
                own(copy, key, event[key]);
            });
            return copy;
        }
    }

    function copyOf(event, canvas) {
        var copy = event.type.indexOf("touch") === 0 ? touchCopy(event)
                                                     : new event.constructor(event.type, event);
        // When it happened, not when the copy was made.
        own(copy, "timeStamp", event.timeStamp);
        if (!("clientX" in event)) return copy;
        // The place from the canvas's corner, as a press on the canvas gives it (engines
        // differ in what a script's event reports there).
        var box = canvas.getBoundingClientRect();
        own(copy, "offsetX", event.clientX - box.left - canvas.clientLeft);
        own(copy, "offsetY", event.clientY - box.top - canvas.clientTop);
        return copy;
    }

    function handOn(event) {
        var canvas = canvasOf();
        if (!canvas || !event.isTrusted) return;
        event.stopPropagation();
        if (crossings.indexOf(event.type) >= 0 &&
            (inGameArea(event.relatedTarget) || event.buttons || lastPress.down))
            return;
        if (event.type === "pointerdown" || event.type === "touchstart")
            lastPress = {element : event.currentTarget, at : performance.now(), down : true};
        released(event);
        if (!canvas.dispatchEvent(copyOf(event, canvas))) event.preventDefault();
        // The cursor the game asks for over the canvas shows over the elements too.
        if (event.type === "pointermove") root.style.cursor = canvas.style.cursor;
    }

    // The canvas does not see the pointer leave for an element over it, nor come back.
    crossings.forEach(function(type) {
        window.addEventListener(type, function(event) {
            if (event.target === canvasOf() && event.relatedTarget &&
                root.contains(event.relatedTarget))
                event.stopImmediatePropagation();
        }, true);
    });

    // A press ends with any release, on an element, on the canvas that captured it, or on
    // an element taken off the page meanwhile (whose events reach only itself).
    var releases = ["pointerup", "pointercancel", "touchend", "touchcancel"];
    function released(event) {
        if (event.isTrusted && lastPress.down && releases.indexOf(event.type) >= 0)
            lastPress = {element : lastPress.element, at : performance.now(), down : false};
    }
    releases.forEach(function(type) { window.addEventListener(type, released, true); });

    function watch(element) {
        moves.concat(crossings).forEach(function(type) {
            element.addEventListener(type, handOn, {passive : false});
        });
        // A mouse press focuses what it lands on: the canvas keeps the keys.
        element.addEventListener("mousedown", function(event) {
            if (event.isTrusted) event.preventDefault();
        });
        element.addEventListener("focus", function() {
            var canvas = canvasOf();
            if (canvas && pressedJustNow(element)) canvas.focus({preventScroll : true});
        });
    }

    function pressedJustNow(element) {
        return lastPress.element === element &&
               (lastPress.down || performance.now() - lastPress.at < clickAfterPressMs);
    }

    // The element now stands for another item: a click on it is that item's own.
    function forget(element) {
        if (lastPress.element === element) lastPress.element = null;
    }

    return {watch : watch, pressedJustNow : pressedJustNow, forget : forget};
};
