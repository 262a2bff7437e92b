// Figures of the browser build: what a first visit downloads (raw, gzip, brotli, zstd), the
// first frame after navigation in headless Chromium, cold (new profile) and warm (reload),
// beside a bare Qt Quick page with the same texts built with the same Qt, and the time from
// a touch to the frame that answers it. Prints one table; targets are printed beside them.
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import {
    launchBrowser, named, openContext, site, screens, startServer, touchTap, waitFor,
    waitForItem, centre,
} from "../../tests/web/harness.mjs";

const runs = Number(process.env.WEB_BENCH_RUNS || 5);
const bareSite = process.env.ELEMENT_QUIZ_BARE_SITE;
const phone = screens["phone landscape"];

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

// Milliseconds from navigation to the first frame the program reports.
async function firstFrame(page, url) {
    await page.goto(url + "?report-first-frame");
    await page.waitForFunction(() => window.elementQuiz && window.elementQuiz.firstFrameAt,
        null, { timeout: 60000, polling: 10 });
    return page.evaluate(() => window.elementQuiz.firstFrameAt);
}

async function startTimes(browser, server) {
    const cold = [];
    const warm = [];
    for (let run = 0; run < runs; ++run) {
        const { context } = await openContext(browser, phone, server);
        const page = await context.newPage();
        cold.push(await firstFrame(page, server.url));
        await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
        warm.push(await firstFrame(page, server.url));
        await context.close();
    }
    return { cold: median(cold), warm: median(warm) };
}

// From a touch to the first frame drawn after the screen's items show the change.
async function tapToFrame(page, item, changed) {
    await page.evaluate(() => {
        window.tapStarted = performance.now();
        window.tapAnswered = null;
    });
    const { x, y } = centre(item);
    const watching = page.evaluate((changedSource) => new Promise((done) => {
        const check = new Function("items", `return (${changedSource})(items);`);
        const look = () => {
            const items = JSON.parse(window.elementQuiz.module.inspectItems());
            if (check(items)) requestAnimationFrame(() => done(performance.now() - window.tapStarted));
            else requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    }), changed.toString());
    await touchTap(page, x, y, 20);
    return watching;
}

async function tapTimes(browser, server) {
    const { context } = await openContext(browser, phone, server);
    const page = await context.newPage();
    await page.goto(server.url);
    const english = await waitForItem(page, "StartGameEN");
    const toMenu = await tapToFrame(page, english,
        (items) => items.some((item) => item.name === "quiz10"));
    await page.waitForTimeout(300);
    await touchTap(page, ...Object.values(centre(await waitForItem(page, "quiz10"))), 20);
    await waitForItem(page, "cell118");
    await page.waitForTimeout(500);
    const answers = [];
    for (let answer = 0; answer < Math.min(runs, 8); ++answer) {
        const before = (await waitFor(page, (all) => named(all, "cell1"), "the board"))
            .map((item) => item.text).join("|");
        const cell = named(await waitFor(page, (all) => named(all, `cell${answer + 3}`), "cell"),
            `cell${answer + 3}`);
        answers.push(await tapToFrame(page, cell, new Function("items",
            `return items.map((item) => item.text).join("|") !== ${JSON.stringify(before)};`)));
        await page.waitForTimeout(300);
    }
    await context.close();
    return { toMenu, answer: median(answers) };
}

const size = sizes();
const browser = await launchBrowser();
const server = await startServer();
let bare = null;
try {
    const game = await startTimes(browser, server);
    const taps = await tapTimes(browser, server);
    if (bareSite) {
        const bareServer = await startServer(bareSite);
        try {
            bare = await startTimes(browser, bareServer);
        } catch (error) {
            console.log(`  bare page: no first frame measured (${error.message.split("\n")[0]})`);
        } finally {
            bareServer.stop();
        }
    }
    const ratio = (value, base) => (base ? (value / base).toFixed(2) + "x" : "-");
    console.log("browser build (headless Chromium, software GPU, 844x390 at DPR 3, median of " +
        `${runs})`);
    console.log(`  first visit download, ${size.files} files: ${mb(size.raw)} raw, ` +
        `${mb(size.gzip)} gzip, ${mb(size.brotli)} brotli, ${mb(size.zstd)} zstd ` +
        "(target <= 10 MB compressed)");
    console.log(`  program (.wasm): ${mb(size.wasm)}`);
    console.log(`  first frame, cold: ${game.cold.toFixed(0)} ms` +
        (bare ? ` (bare page ${bare.cold.toFixed(0)} ms, ${ratio(game.cold, bare.cold)})` : ""));
    console.log(`  first frame, warm: ${game.warm.toFixed(0)} ms` +
        (bare ? ` (bare page ${bare.warm.toFixed(0)} ms, ${ratio(game.warm, bare.warm)})` : "") +
        " (target <= 1.3x the bare page)");
    console.log(`  tap to frame: language -> quiz menu ${taps.toMenu.toFixed(0)} ms, ` +
        `answer on the board ${taps.answer.toFixed(0)} ms`);
} finally {
    server.stop();
    await browser.close();
}
