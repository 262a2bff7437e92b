// The moments of a start as the page lives them, taken alike in the game and the bare page:
// when the program's compilation and instantiation begin and end, when IndexedDB is opened
// and answers, when main() runs (the loader's "Running" status), and the first WebGL draw
// with the next animation frame (first_draw.mjs). Added to every page before its own
// scripts run; the marks are in window.startMarks, on performance.now()'s clock.
export function watchStartMarks() {
    const marks = (window.startMarks = {});
    const first = (name) => {
        if (marks[name] !== undefined) return;
        marks[name] = performance.now();
        performance.mark(name);
    };
    const timed = (owner, name, label) => {
        const original = owner[name];
        if (!original) return;
        owner[name] = function (...args) {
            first(`${label} start`);
            const result = original.apply(this, args);
            Promise.resolve(result).then(() => first(`${label} end`), () => {});
            return result;
        };
    };
    timed(WebAssembly, "compile", "compile");
    timed(WebAssembly, "compileStreaming", "compile");
    timed(WebAssembly, "instantiate", "instantiate");
    timed(WebAssembly, "instantiateStreaming", "instantiate");
    if (window.indexedDB) {
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (...args) {
            first("IndexedDB open");
            const request = open.apply(this, args);
            request.addEventListener("success", () => first("IndexedDB opened"));
            return request;
        };
    }
    const getAll = window.IDBObjectStore && IDBObjectStore.prototype.getAll;
    if (getAll) {
        IDBObjectStore.prototype.getAll = function (...args) {
            first("IndexedDB read");
            const request = getAll.apply(this, args);
            request.addEventListener("success", () => first("IndexedDB read done"));
            return request;
        };
    }
}
