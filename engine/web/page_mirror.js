// The page's side of the screen's copy for assistive tools (page_mirror.cpp): an invisible
// element with its role and name over each item a reader finds on the screen, nested as the
// items are, and a live region for what the game announces, both in the player's language.
// A reader's touch exploration finds an element by the page's own hit testing, which skips
// elements that take no pointer input: so the buttons and texts take it, and hand every
// pointer, touch and wheel event on to the game's canvas unchanged (pointer_hand_on.js), where
// the game gets it as before. A reader's activation of a button (a click that no press handed
// on came before) presses the game's button.
Module.pageMirror = (function() {
    "use strict";
    var root = null;
    var live = null;
    var nodes = [];
    var language = { tag : "", dir : "ltr" };
    var handOn = null;

    var hiddenStyle = "position:absolute;margin:0;padding:0;border:0;background:transparent;" +
                      "color:transparent;overflow:hidden;white-space:nowrap;font-size:12px;" +
                      "pointer-events:none;outline:none;box-sizing:border-box;cursor:inherit;" +
                      "touch-action:none;user-select:none;-webkit-user-select:none;";
    // What a finger or a pointer finds: the buttons and texts, not the groups around them
    // (the gaps of the board are the canvas's).
    var foundStyle = hiddenStyle + "pointer-events:auto;";

    function canvas() {
        return document.querySelector("#game canvas") || document.querySelector("canvas");
    }

    function canvasBox() {
        var drawn = canvas();
        return drawn ? drawn.getBoundingClientRect() : {left : 0, top : 0};
    }

    function speak(element) {
        if (language.tag)
            element.setAttribute("lang", language.tag);
        else
            element.removeAttribute("lang");
        element.setAttribute("dir", language.dir);
    }

    function ensureRoot() {
        if (root) return;
        root = document.createElement("div");
        root.id = "screen-copy";
        root.setAttribute("style", hiddenStyle + "position:fixed;left:0;top:0;width:100%;" +
                                       "height:100%;z-index:1;");
        live = document.createElement("div");
        live.id = "screen-news";
        live.setAttribute("role", "status");
        live.setAttribute("aria-live", "polite");
        live.setAttribute("aria-atomic", "true");
        live.setAttribute("style", hiddenStyle + "left:0;top:0;width:1px;height:1px;");
        speak(root);
        speak(live);
        document.body.appendChild(root);
        document.body.appendChild(live);
        handOn = Module.pointerHandOn(root, canvas);
    }

    function make(item, index) {
        var element;
        if (item.role === "button") {
            element = document.createElement("button");
            element.type = "button";
            // Out of the Tab order: the game's own keys move its focus.
            element.tabIndex = -1;
            element.addEventListener("click", function(event) {
                event.preventDefault();
                // The click that follows a tap or a mouse press is not pressed again: the
                // game has had that press.
                if (handOn.pressedJustNow(element)) return;
                Module.pressMirrored(Number(element.dataset.index));
            });
        } else if (item.role === "group") {
            element = document.createElement("div");
            element.setAttribute("role", "group");
        } else {
            element = document.createElement("p");
        }
        element.dataset.role = item.role;
        element.setAttribute("style", item.role === "group" ? hiddenStyle : foundStyle);
        if (item.role !== "group") handOn.watch(element);
        return element;
    }

    function place(element, item, parent) {
        var left = item.x - (parent ? parent.x : 0);
        var top = item.y - (parent ? parent.y : 0);
        element.style.left = left + "px";
        element.style.top = top + "px";
        element.style.width = item.width + "px";
        element.style.height = item.height + "px";
    }

    function name(element, item) {
        if (item.role === "group") {
            element.setAttribute("aria-label", item.name);
        } else if (element.firstChild === null || element.firstChild.nodeValue !== item.name) {
            element.textContent = item.name;
            handOn.forget(element);
        }
        // A name in a language of its own (each language's name among the others).
        if (item.lang)
            element.setAttribute("lang", item.lang);
        else
            element.removeAttribute("lang");
        if (item.description)
            element.setAttribute("aria-description", item.description);
        else
            element.removeAttribute("aria-description");
    }

    // The screen's items now; elements of the same place and role are kept, so that a
    // reader's place on the page survives an update that only moved or renamed them.
    function update(json) {
        ensureRoot();
        var items = JSON.parse(json);
        var box = canvasBox();
        root.style.left = box.left + "px";
        root.style.top = box.top + "px";
        var kept = [];
        for (var i = 0; i < items.length; ++i) {
            var item = items[i];
            var element = nodes[i] && nodes[i].dataset.role === item.role ? nodes[i] : make(item);
            element.dataset.index = String(i);
            var parent = item.parent >= 0 ? items[item.parent] : null;
            var holder = item.parent >= 0 ? kept[item.parent] : root;
            place(element, item, parent);
            name(element, item);
            if (element.parentNode !== holder ||
                element.previousSibling !== lastChildBefore(holder, kept, i))
                holder.appendChild(element);
            kept.push(element);
        }
        for (var j = 0; j < nodes.length; ++j)
            if (kept.indexOf(nodes[j]) < 0 && nodes[j].parentNode)
                nodes[j].parentNode.removeChild(nodes[j]);
        nodes = kept;
    }

    // The element that should come just before item i in its holder: the last one placed
    // in the same holder, or none.
    function lastChildBefore(holder, kept, i) {
        for (var k = i - 1; k >= 0; --k)
            if (kept[k].parentNode === holder) return kept[k];
        return null;
    }

    // Said once: the region is emptied first, so that the same words twice are said twice.
    function say(text) {
        ensureRoot();
        live.textContent = "";
        setTimeout(function() { live.textContent = text; }, 50);
    }

    // The player's language (a BCP 47 tag; empty: the page's own) and its direction, for the
    // copy and the live region, so that a reader speaks them with that language's voice.
    function setLanguage(tag, dir) {
        language = {tag : tag, dir : dir === "rtl" ? "rtl" : "ltr"};
        if (!root) return;
        speak(root);
        speak(live);
    }

    return {update : update, say : say, setLanguage : setLanguage};
})();
