// Where a cold start's time goes in the browser, the game and the bare page side by side:
// Chromium's trace (CDP Tracing) of cold starts of each site, taken in turns, from
// navigation to the first frame on the screen (first_draw.mjs). Prints, per site, the
// median of the start's moments (start_marks.mjs: the program downloaded, compiled,
// instantiated, IndexedDB read, main(), the first draw, the frame after it) and, from the
// page thread's CPU samples, the time spent under each of a few parts of the start before
// the first draw and between it and the next frame. The program's functions carry their
// names only in a build linked with em++'s --profiling-funcs (the README's "Figures" says how
// to make one); without them most of the program shows as "other wasm".
// Run by hand: node bench/web/profile.mjs [RUNS] SITE_FOLDER [SITE_FOLDER...]
import { writeFileSync } from "node:fs";
import { engines } from "../../tests/web/engines.mjs";
import { openContext, screens, site, startServer } from "../../tests/web/harness.mjs";
import { watchFirstDraw } from "./first_draw.mjs";
import { watchStartMarks } from "./start_marks.mjs";

const args = process.argv.slice(2);
const runs = /^\d+$/.test(args[0] || "") ? Number(args.shift()) : 3;
const folders = args.length ? args : [site];

// Parts of a start, by the functions on the stack of a sample (the first that matches).
const parts = [
    ["font registration", /addApplicationFont|registerFonts|QFontDatabase/],
    ["settings (IndexedDB, store)", /browserStorage|readIn|entriesOf|FileStore|KeyValueStore/],
    ["content read and checked", /ContentLoader|ContentFiles|readOwnTexts|checkBackdrops/],
    ["screen built (QML)", /QQmlComponent|QQmlObjectCreator|QQmlIncubat|ScreenManager|ScreenLoader/],
    ["text laid out", /QTextEngine|QTextLayout|QQuickText|QFontEngine|hb_|FT_/],
    ["scene graph, drawing", /QSG|QQuickWindowPrivate::(sync|render|polish)|QRhi|gl[A-Z]|_gl[A-Z]/],
    ["Qt started", /QGuiApplication|QCoreApplication|QWasmIntegration|QQmlEngine::QQmlEngine/],
    ["program start (JS)", /createQtAppInstance|instantiate|callMain|preRun|initRuntime/],
    ["other wasm", /wasm-function|\.wasm/],
];
const otherNames = { "(idle)": "idle", "(program)": "browser (program)", "(garbage collector)": "GC" };

async function traced(page, session, url) {
    const events = [];
    session.on("Tracing.dataCollected", ({ value }) => events.push(...value));
    const finished = new Promise((done) => session.once("Tracing.tracingComplete", done));
    await session.send("Tracing.start", {
        traceConfig: {
            includedCategories: ["blink.user_timing", "disabled-by-default-v8.cpu_profiler",
                "v8.execute", "devtools.timeline"],
        },
        transferMode: "ReportEvents",
    });
    await page.goto(url);
    await page.waitForFunction(() => window.firstFrameShownAt, null, { timeout: 60000, polling: 10 });
    const marks = await page.evaluate(() => ({
        ...window.startMarks,
        "main()": window.elementQuiz.startedAt,
        "first draw": window.firstDrawAt,
        "first frame shown": window.firstFrameShownAt,
        ...Object.fromEntries(performance.getEntriesByType("resource")
            .filter((r) => r.name.endsWith(".wasm"))
            .map((r) => [["wasm response starts", r.responseStart], ["wasm downloaded", r.responseEnd]])
            .flat()),
    }));
    await session.send("Tracing.end");
    await finished;
    return { marks, events };
}

// The page thread's samples as [time on performance.now()'s clock, stack of names].
function samples(events, marks) {
    const shown = events.find((e) => e.name === "first frame shown" && e.cat === "blink.user_timing");
    if (!shown) return [];
    const offset = shown.ts / 1000 - marks["first frame shown"];
    const profiles = new Map();
    for (const event of events) {
        if (event.name === "Profile") profiles.set(event.id, { start: event.args.data.startTime,
            nodes: new Map(), samples: [], deltas: [], tid: event.tid });
        if (event.name !== "ProfileChunk" || !profiles.has(event.id)) continue;
        const profile = profiles.get(event.id);
        const data = event.args.data;
        for (const node of data.cpuProfile?.nodes || []) profile.nodes.set(node.id, node);
        profile.samples.push(...(data.cpuProfile?.samples || []));
        profile.deltas.push(...(data.timeDeltas || []));
    }
    const main = [...profiles.values()].filter((p) => p.tid === shown.tid)
        .sort((a, b) => b.samples.length - a.samples.length)[0];
    if (!main) return [];
    const stackOf = new Map();
    const stack = (id) => {
        if (stackOf.has(id)) return stackOf.get(id);
        const node = main.nodes.get(id);
        const frame = node.callFrame;
        const name = frame.functionName || (frame.url ? `(anonymous) ${frame.url.split("/").pop()}` : "(anonymous)");
        const result = node.parent ? [name, ...stack(node.parent)] : [name];
        stackOf.set(id, result);
        return result;
    };
    let time = main.start;
    return main.samples.map((id, i) => {
        time += main.deltas[i] || 0;
        const next = main.deltas[i + 1] || 0;
        return { at: time / 1000 - offset, ms: next / 1000, stack: stack(id) };
    });
}

function partOf(stack) {
    if (otherNames[stack[0]]) return otherNames[stack[0]];
    for (const [name, pattern] of parts) if (stack.some((frame) => pattern.test(frame))) return name;
    return "other JS and browser";
}

function median(values) {
    const sorted = values.filter((v) => v !== undefined && v !== null).sort((a, b) => a - b);
    return sorted.length ? sorted[Math.floor(sorted.length / 2)] : undefined;
}

const browser = await engines.chromium.launch({ softwareGl: "swiftshader" });
const servers = [];
try {
    for (const folder of folders) servers.push(await startServer(folder));
    const results = folders.map(() => []);
    for (let run = 0; run < runs; ++run) {
        const order = folders.map((_, i) => i);
        if (run % 2) order.reverse();
        for (const index of order) {
            const context = await openContext(browser, screens["phone portrait"], servers[index]);
            await context.addInitScript(watchFirstDraw);
            await context.addInitScript(watchStartMarks);
            const page = await context.newPage();
            const session = await page.cdp();
            const { marks, events } = await traced(page, session, servers[index].url);
            const spent = new Map();
            const self = new Map();
            const taken = samples(events, marks);
            // PROFILE_SAMPLES=FILE keeps the last run's samples of each site for a closer look.
            if (process.env.PROFILE_SAMPLES)
                writeFileSync(`${process.env.PROFILE_SAMPLES}.${index}.json`, JSON.stringify({ marks, taken }));
            for (const sample of taken) {
                if (sample.at > marks["first frame shown"]) continue;
                const when = sample.at <= marks["first draw"] ? "before" : "after";
                const part = partOf(sample.stack);
                const key = `${part}|${when}`;
                spent.set(key, (spent.get(key) || 0) + sample.ms);
                if (when === "before" && !otherNames[sample.stack[0]])
                    self.set(sample.stack[0], (self.get(sample.stack[0]) || 0) + sample.ms);
            }
            results[index].push({ marks, spent, self });
            await context.close();
        }
    }
    folders.forEach((folder, index) => {
        const list = results[index];
        console.log(`\n${folder}: median of ${list.length} cold starts (ms since navigation)`);
        const names = [...new Set(list.flatMap((r) => Object.keys(r.marks)))];
        names.map((name) => [name, median(list.map((r) => r.marks[name]))])
            .sort((a, b) => a[1] - b[1])
            .forEach(([name, at]) => console.log(`  ${at.toFixed(0).padStart(6)}  ${name}`));
        console.log("  CPU of the page thread (ms): before the first draw / from it to the next frame");
        const keys = [...new Set(list.flatMap((r) => [...r.spent.keys()].map((k) => k.split("|")[0])))];
        keys.map((part) => [part, median(list.map((r) => r.spent.get(`${part}|before`) || 0)),
            median(list.map((r) => r.spent.get(`${part}|after`) || 0))])
            .sort((a, b) => b[1] + b[2] - a[1] - a[2])
            .forEach(([part, before, after]) =>
                console.log(`  ${before.toFixed(1).padStart(8)} ${after.toFixed(1).padStart(8)}  ${part}`));
        const last = list[list.length - 1].self;
        console.log("  the functions with most time of their own before the first draw (last run):");
        [...last.entries()].sort((a, b) => b[1] - a[1]).slice(0, 25)
            .forEach(([name, ms]) => console.log(`  ${ms.toFixed(1).padStart(8)}  ${name.slice(0, 110)}`));
    });
} finally {
    for (const server of servers) server.stop();
    await browser.close();
}
