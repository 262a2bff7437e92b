// The first frame as the page has it, the same for the game and the bare page: the first
// WebGL draw call, then the start of the next animation frame, when that frame is on the
// screen. Added to every page before its own scripts run.
export function watchFirstDraw() {
    const mark = () => {
        if (window.firstDrawAt !== undefined) return;
        window.firstDrawAt = performance.now();
        performance.mark("first draw");
        requestAnimationFrame(() => {
            window.firstFrameShownAt = performance.now();
            performance.mark("first frame shown");
        });
    };
    for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
        if (!type) continue;
        for (const name of ["drawArrays", "drawElements", "drawArraysInstanced",
            "drawElementsInstanced", "drawRangeElements"]) {
            const original = type.prototype[name];
            if (!original) continue;
            type.prototype[name] = function (...args) {
                mark();
                return original.apply(this, args);
            };
        }
    }
}

