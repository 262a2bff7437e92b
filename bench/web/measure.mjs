// Figures of the browser build: what a first visit downloads (raw, gzip, brotli, zstd), the
// first frame after navigation in headless Chromium, cold (new profile) and warm (reload),
// beside a bare Qt Quick page with the same texts built with the same Qt, and the time from
// a touch's release to the frame that answers it, at the phone's device pixel ratio and at
// one; then a phone's view: the processor slowed four times and a 4G network, the time from
// navigation to the first tap that works, first visit and return visit; then the first frame
// in WebKit, cold and warm, with the starts that failed there. Prints one table; targets are
// printed beside them.
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { engines } from "../../tests/web/engines.mjs";
import {
    named, openContext, site, screens, startServer, tapItem, waitFor, waitForItem,
} from "../../tests/web/harness.mjs";
import { watchFirstDraw } from "./first_draw.mjs";

const runs = Number(process.env.WEB_BENCH_RUNS || 20);
const bareSite = process.env.ELEMENT_QUIZ_BARE_SITE;
const phone = screens["phone portrait"];
// A phone's processor and network: Chromium's CPU slowed four times; 4G at 9 Mbit/s down,
// 1.5 Mbit/s up, 170 ms round trip.
const phoneCpuSlowdown = 4;
const fourG = { offline: false, latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };

async function measuredContext(browser, screen, server) {
    const context = await openContext(browser, screen, server);
    await context.addInitScript(watchFirstDraw);
    return context;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";

function sizes() {
    const files = readdirSync(site).filter((name) => !/\.(gz|br|zst)$/.test(name));
    const total = { raw: 0, gzip: 0, brotli: 0, zstd: 0 };
    for (const name of files) {
        const bytes = readFileSync(join(site, name));
        total.raw += bytes.length;
        total.gzip += gzipSync(bytes, { level: 9 }).length;
        total.brotli += brotliCompressSync(bytes, {
            params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
        }).length;
        total.zstd += execFileSync("zstd", ["-19", "-c", "-q", join(site, name)], {
            maxBuffer: 1 << 28,
        }).length;
    }
    const wasm = statSync(join(site, "element-quiz.wasm")).size;
    return { files: files.length, wasm, ...total };
}

// Milliseconds from navigation to the first frame on the screen (watchFirstDraw).
async function firstFrame(page, url) {
    await page.goto(url + "?report-first-frame");
    await page.waitForFunction(() => window.firstFrameShownAt, null,
        { timeout: 60000, polling: 10 });
    return page.evaluate(() => window.firstFrameShownAt);
}

// A cold start (a new profile) and a warm one (a reload, the service worker serving).
async function startOnce(browser, server, into) {
    const context = await measuredContext(browser, phone, server);
    try {
        const page = await context.newPage();
        into.cold.push(await firstFrame(page, server.url));
        await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
        into.warm.push(await firstFrame(page, server.url));
    } finally {
        await context.close();
    }
}

// The sites' starts taken in turns, each round in the other order, so that a machine
// busier at one moment than another weighs on both alike.
async function startTimes(browser, sites) {
    const times = sites.map(() => ({ cold: [], warm: [] }));
    for (let run = 0; run < runs; ++run) {
        const order = sites.map((_, index) => index);
        if (run % 2) order.reverse();
        for (const index of order) await startOnce(browser, sites[index], times[index]);
    }
    return times;
}

// From the finger's release (a button answers on release) to the start of the frame after
// the first one drawn with the change, when the player has it on the screen. The page looks
// once a frame at the one item that changes, so the looking costs the frames little.
async function tapToFrame(page, item, watched) {
    const seen = page.evaluate((name) => new Promise((done) => {
        const module = window.elementQuiz.module;
        const shown = () => {
            const found = module.findItem(name);
            return found ? JSON.parse(found).text || "" : null;
        };
        const before = shown();
        const look = () => {
            if (shown() !== before) requestAnimationFrame(() => done(performance.now()));
            else requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    }), watched);
    const { releasedAt } = await tapItem(page, item, 20);
    return (await seen) - releasedAt;
}

async function tapTimes(browser, server, screen) {
    const context = await openContext(browser, screen, server);
    const page = await context.newPage();
    await page.goto(server.url);
    const toMenu = [];
    for (let tap = 0; tap < Math.min(runs, 5); ++tap) {
        const english = await waitForItem(page, "StartGameEN");
        await page.waitForTimeout(300);
        toMenu.push(await tapToFrame(page, english, "quiz10"));
        if (tap === Math.min(runs, 5) - 1) break;
        await page.waitForTimeout(300);
        await tapItem(page, await waitForItem(page, "languageMenu"), 20);
    }
    await page.waitForTimeout(300);
    await tapItem(page, await waitForItem(page, "quiz10"), 20);
    await waitForItem(page, "cell118");
    await page.waitForTimeout(500);
    const answers = [];
    for (let answer = 0; answer < Math.min(runs, 8); ++answer) {
        const cell = await waitForItem(page, `cell${answer + 3}`);
        answers.push(await tapToFrame(page, cell, "progress"));
        await page.waitForTimeout(300);
    }
    await context.close();
    return { toMenu, answers };
}

// A phone's view of a start: from navigation to the release of the first tap that the game
// answers, first visit (a new profile, all of the site over the network: the language
// screen, where a language button is tapped and the quiz menu must come up) and return visit
// (a reload, the service worker serving the site: the quiz menu of the language chosen,
// where the quiz of 10 is tapped and the board must come up). The button is tapped as soon
// as the page lists it, and again every two seconds until the answer shows.
function buttonInView(list) {
    const quiz = named(list, "quiz10");
    if (quiz) return { button: quiz, answer: "cell1" };
    const box = named(list, "languageList");
    const button = box && list.find((item) => /^StartGame/.test(item.name || "") &&
        item.y >= box.y && item.y + item.height <= box.y + box.height);
    return button ? { button, answer: "quiz10" } : null;
}

async function tapReady(page, url) {
    await page.goto(url, { waitUntil: "commit" });
    for (;;) {
        let target = null;
        await waitFor(page, (list) => (target = buttonInView(list)), "a button", 120000);
        const { releasedAt } = await tapItem(page, target.button, 20);
        try {
            await waitForItem(page, target.answer, 2000);
            return releasedAt;
        } catch {
            // not answered yet: tap again
        }
    }
}

async function phoneView(browser, server) {
    const context = await openContext(browser, phone, server);
    try {
        const page = await context.newPage();
        const session = await page.cdp();
        await session.send("Network.enable");
        await session.send("Network.emulateNetworkConditions", fourG);
        await session.send("Emulation.setCPUThrottlingRate", { rate: phoneCpuSlowdown });
        const first = await tapReady(page, server.url);
        await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
        const back = await tapReady(page, server.url);
        return { first, back };
    } finally {
        await context.close();
    }
}

// The same starts in WebKit (the engine of every iPhone and iPad browser), as it ships: each
// cold start a new profile, each warm one its reload. A start is watched until it settles (the
// page's restart of a broken start is over once the game has been on the screen for a few
// seconds). One the page started again (its engine broke the first try) counts among the
// restarts, with its faults, and is left out of the times; one that shows the page's failure
// message, or no settled frame within 90 s (three starts), failed for the player.
async function webkitStartTimes(server) {
    const browser = await engines.webkit.launch({ asShipped: true });
    const times = { cold: [], warm: [], failed: [], restarted: [], faults: 0, tried: 0 };
    // A reading that the page's own reload cut short is taken anew.
    const read = async (page, fn) => {
        for (let tries = 0; ; ++tries) {
            try {
                return await page.evaluate(fn);
            } catch (error) {
                if (tries >= 50 || !/navigat|context|unload|detached|destroyed|document/i.test(error.message))
                    throw error;
                await page.waitForTimeout(100);
            }
        }
    };
    const started = async (page, url) => {
        await page.goto(url + "?report-first-frame");
        const end = Date.now() + 90000;
        for (;;) {
            const seen = await read(page, () => {
                const state = window.elementQuiz;
                const status = document.getElementById("status");
                const faults = state ? state.restartFaults : [];
                if (status && !status.hidden) return { failed: status.textContent, faults };
                if (!window.firstFrameShownAt || !state.startSettled()) return null;
                return { at: window.firstFrameShownAt, faults };
            });
            if (seen) return seen;
            if (Date.now() > end)
                return { failed: "no frame after 90 s", faults: [] };
            await page.waitForTimeout(20);
        }
    };
    try {
        for (let run = 0; run < runs; ++run) {
            const context = await measuredContext(browser, phone, server);
            try {
                const page = await context.newPage();
                for (const start of ["cold", "warm"]) {
                    times.tried += 1;
                    // The context's own address: WebKit's pages get their watchers from it.
                    const seen = await started(page, context.siteUrl);
                    times.faults += seen.faults.length + (seen.failed ? 1 : 0);
                    if (seen.failed) {
                        times.failed.push(`${start} start ${run + 1}: ${seen.failed}`);
                        break;
                    }
                    if (seen.faults.length)
                        times.restarted.push(`${start} start ${run + 1}: ${seen.faults.join("; ")}`);
                    else times[start].push(seen.at);
                    if (start === "cold")
                        await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
                }
            } finally {
                await context.close();
            }
        }
    } finally {
        await browser.close();
    }
    return times;
}

const spread = (values) => `${median(values).toFixed(0)} ms ` +
    `(${Math.min(...values).toFixed(0)}-${Math.max(...values).toFixed(0)})`;
const ratio = (value, base) => (value / base).toFixed(2) + "x";

const size = sizes();
const browser = await engines.chromium.launch({ softwareGl: "swiftshader" });
const server = await startServer();
const bareServer = bareSite ? await startServer(bareSite) : null;
try {
    const [game, bare] = await startTimes(browser, bareServer ? [server, bareServer] : [server]);
    const taps = await tapTimes(browser, server, phone);
    // At one device pixel the software GPU draws a ninth of the pixels: what is left is the
    // game's own time.
    const onePixel = await tapTimes(browser, server, { ...phone, scale: 1 });
    const phones = [];
    for (let run = 0; run < 3; ++run) phones.push(await phoneView(browser, server));
    console.log("browser build (headless Chromium, software GPU, 390x844 at DPR 3, median of " +
        `${runs}, lowest-highest; first frame: the first WebGL draw, then the next animation ` +
        "frame)");
    console.log(`  first visit download, ${size.files} files: ${mb(size.raw)} raw, ` +
        `${mb(size.gzip)} gzip, ${mb(size.brotli)} brotli, ${mb(size.zstd)} zstd ` +
        "(target <= 10 MB compressed)");
    console.log(`  program (.wasm): ${mb(size.wasm)}`);
    for (const start of ["cold", "warm"]) {
        const against = bare ? `, bare page ${spread(bare[start])}: ` +
            `${ratio(median(game[start]), median(bare[start]))} (target <= 1.3x)` : "";
        console.log(`  first frame, ${start}: ${spread(game[start])}${against}`);
    }
    console.log(`  phone's view (CPU slowed ${phoneCpuSlowdown}x, 4G: 9 Mbit/s down, 170 ms ` +
        "round trip; 3 runs), navigation to the first tap that works: first visit " +
        `${spread(phones.map((p) => p.first))}, return visit ${spread(phones.map((p) => p.back))}`);
    for (const [label, figures] of [["DPR 3", taps], ["DPR 1", onePixel]]) {
        console.log(`  tap to frame at ${label}, from the release: language -> quiz menu ` +
            `${spread(figures.toMenu)}, answer on the board ${spread(figures.answers)}`);
    }
} finally {
    server.stop();
    bareServer?.stop();
    await browser.close();
}

const webkitServer = await startServer();
try {
    const webkit = await webkitStartTimes(webkitServer);
    console.log("browser build in WebKit (WebKitGTK's MiniBrowser under Xvfb, as shipped, " +
        "390x844 at DPR 3, median of the starts that showed a frame, lowest-highest)");
    for (const start of ["cold", "warm"]) {
        console.log(`  first frame, ${start}: ` +
            (webkit[start].length ? spread(webkit[start]) : "none shown"));
    }
    console.log(`  starts the engine broke: ${webkit.faults} faults in ${webkit.tried} starts; ` +
        `${webkit.restarted.length} started again by the page and shown`);
    for (const restart of webkit.restarted) console.log(`    ${restart}`);
    console.log(`  failed starts (the player is left without the game): ${webkit.failed.length} of ` +
        `${webkit.tried} (target 0)`);
    for (const failure of webkit.failed) console.log(`    ${failure}`);
} finally {
    webkitServer.stop();
}
