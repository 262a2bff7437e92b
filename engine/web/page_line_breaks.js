// Where a line may break in a script that writes no spaces between words (Thai, Lao, Khmer,
// Burmese): the browser's word segmenter finds the boundaries between words, and a zero-width
// space (U+200B) marks each one that lies between two letters of such a script, for Qt's line
// breaking, which finds none there by itself in a browser (line_breaks_web.cpp). Text without
// such letters, or a browser without a segmenter, keeps its text as it is.
Module.pageLineBreaks = (function() {
    "use strict";
    var unspaced = /[\u0E00-\u0EFF\u1000-\u109F\u1780-\u17FF]/;
    var segmenter = null;

    function hinted(text) {
        if (!unspaced.test(text) || typeof Intl !== "object" || !Intl.Segmenter) return text;
        if (!segmenter) segmenter = new Intl.Segmenter(undefined, {granularity : "word"});
        var out = "";
        var before = "";
        for (var part of segmenter.segment(text)) {
            var word = part.segment;
            if (before && unspaced.test(before.slice(-1)) && unspaced.test(word.charAt(0)))
                out += "\u200B";
            out += word;
            before = word;
        }
        return out;
    }

    return {hinted : hinted};
})();
