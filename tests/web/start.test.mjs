// The start of the game in each engine: every fresh visit starts, and where it cannot the
// page says why and what to try, readably and in the browser's language: a browser without
// WebGL, a program that could not be fetched, a picture the browser took away (and gave back).
// A start the program's own fault breaks is started again, a few times at most, and only
// before the player has touched the game.
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import vm from "node:vm";
import { after, before, describe, test } from "node:test";
import {
    chosenEngines, items, openGame, picture, root, screens, sharedBrowser, site, tapItem, tapLanguage,
    waitForItem,
} from "./harness.mjs";
import { webkitAsShipped } from "./engines.mjs";

const phone = screens["phone portrait"];

// The page's own texts, as the page reads them.
const pageTexts = (() => {
    const sandbox = { window: {} };
    vm.runInNewContext(readFileSync(join(root, "web/page_texts.js"), "utf8"), sandbox);
    return sandbox.window.pageTexts;
})();

// The message the page shows, how readable it is (WCAG's contrast of its text against what
// lies behind it) and whether it is what a finger at its middle would reach.
function shownMessage() {
    const status = document.getElementById("status");
    if (!status || status.hidden) return null;
    const channels = (color) => color.match(/[\d.]+/g).map(Number);
    const luminance = (color) => {
        const [r, g, b] = channels(color).slice(0, 3).map((value) => {
            const c = value / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    // The first ancestor with a background that is not transparent.
    let behind = status;
    while (behind && (channels(getComputedStyle(behind).backgroundColor)[3] ?? 1) === 0)
        behind = behind.parentElement;
    const background = behind ? getComputedStyle(behind).backgroundColor : "rgb(255, 255, 255)";
    const contrast = (color) => {
        const [lighter, darker] = [luminance(color), luminance(background)].sort((a, b) => b - a);
        return (lighter + 0.05) / (darker + 0.05);
    };
    const box = status.getBoundingClientRect();
    const top = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
    return {
        words: status.firstElementChild ? status.firstElementChild.textContent : status.textContent,
        detail: status.querySelector("small") ? status.querySelector("small").textContent : "",
        lang: status.lang,
        contrast: Math.min(...[status, ...status.children].map((element) =>
            contrast(getComputedStyle(element).color))),
        onTop: !!top && status.contains(top),
        size: parseFloat(getComputedStyle(status).fontSize),
    };
}

async function waitForMessage(page) {
    const end = Date.now() + 30000;
    for (;;) {
        const message = await page.evaluate(shownMessage);
        if (message) return message;
        if (Date.now() > end) throw new Error("no message on the page after 30 s");
        await page.waitForTimeout(100);
    }
}

function assertReadable(message) {
    assert.ok(message.contrast >= 4.5, `contrast ${message.contrast.toFixed(2)}:1`);
    assert.ok(message.onTop, "the message is over everything else");
    assert.ok(message.size >= 16, `text of ${message.size} px`);
}

// A copy of the site whose program cannot be fetched, or (given its bytes) is not a program.
function siteWithoutProgram(bytes) {
    const folder = mkdtempSync(join(tmpdir(), "site-without-program-"));
    for (const name of readdirSync(site))
        if (!name.startsWith("element-quiz.wasm")) symlinkSync(join(site, name), join(folder, name));
    if (bytes) writeFileSync(join(folder, "element-quiz.wasm"), bytes);
    return folder;
}

// Counts the tab's starts in its session storage (a reload keeps it) and plants a fault of
// the program's kind in those named: its instantiation fails, or the program fails a moment
// after the game is on the screen, as a browser's engine breaks a start now and then.
function plantFault({ at, starts, thrown }) {
    if (location.protocol !== "http:") return;
    const start = Number(sessionStorage.getItem("planted-starts") || 0) + 1;
    sessionStorage.setItem("planted-starts", String(start));
    if (starts !== "every" && !starts.includes(start)) return;
    // The runtime throws an exception of the program that nothing caught as a number.
    const fault = () => thrown === "number" ? 4242000 + start
        : new WebAssembly.RuntimeError(`planted fault in start ${start}`);
    if (at === "instantiation") {
        WebAssembly.instantiate = () => Promise.reject(fault());
        return;
    }
    // From a timer of its own, as the program's timers and frames reach the page: uncaught.
    const watch = setInterval(() => {
        const loading = document.getElementById("loading");
        if (!loading || !loading.classList.contains("done")) return;
        clearInterval(watch);
        setTimeout(() => {
            throw fault();
        }, 300);
    }, 20);
}
const startsOfTab = () => Number(sessionStorage.getItem("planted-starts") || 0);

// Reads the page while it may be starting again: a reading its reload cut short is taken anew.
async function acrossRestarts(page, fn, arg) {
    for (let tries = 0; ; ++tries) {
        try {
            return await page.evaluate(fn, arg);
        } catch (error) {
            if (tries >= 50 || !/navigat|context|unload|detached|destroyed|document/i.test(error.message))
                throw error;
            await page.waitForTimeout(100);
        }
    }
}

// How a start ended: the page's message, or the game's first screen with the start's restarts
// once a fault would no longer start it again.
async function startOutcome(page, timeoutMs = 60000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
        const message = await acrossRestarts(page, shownMessage);
        if (message) return { message };
        const shown = await acrossRestarts(page, () => {
            const state = window.elementQuiz;
            const module = state && state.module;
            if (!module || !module.inspectItems || !state.startSettled()) return null;
            // A program the engine broke may throw here: the page's own start decides.
            let list = [];
            try {
                list = JSON.parse(module.inspectItems());
            } catch {
                return null;
            }
            return list.length ? { restarts: state.restarts, faults: state.restartFaults,
                names: list.map((item) => item.name).filter(Boolean) } : null;
        });
        if (shown) return shown;
        if (Date.now() > end) throw new Error(`nothing on the screen after ${timeoutMs / 1000} s`);
        await page.waitForTimeout(100);
    }
}

test("the page has its texts in each of the game's languages", () => {
    const codes = readdirSync(join(root, "content/texts"))
        .filter((name) => name.endsWith(".tsv")).map((name) => name.slice(0, -4)).sort();
    assert.deepEqual(Object.keys(pageTexts).sort(), codes);
    const gaps = Object.entries(pageTexts).flatMap(([code, row]) =>
        ["needsWebgl", "cannotStart", "pictureLost"].filter((key) => !(row[key] || "").trim())
            .map((key) => `${code}: ${key}`));
    assert.deepEqual(gaps, []);
});

for (const engine of chosenEngines()) describe(engine.name, () => {
    describe("with WebGL", () => {
        const browser = sharedBrowser(engine, before, after);

        // Each a fresh profile: nothing cached, nothing stored. A start the page had to start
        // again counts as failed, but in WebKit as it ships (ELEMENT_QUIZ_WEBKIT_CONCURRENT_JIT=1),
        // whose engine breaks a start now and then by itself: there a visit fails when the
        // player is left without the game, and the restarts are counted beside.
        const visits = engine.name === "webkit" ? 50 : 5;
        const restartsAllowed = engine.name === "webkit" && webkitAsShipped();
        test(`${visits} fresh visits all start`, async (t) => {
            const failed = [];
            const restarted = [];
            for (let visit = 1; visit <= visits; ++visit) {
                await browser.run(phone, async (context) => {
                    const page = await context.newPage();
                    await page.goto(context.siteUrl);
                    if (restartsAllowed) {
                        const outcome = await startOutcome(page, 90000);
                        if (outcome.message) failed.push(`visit ${visit}: ${outcome.message.detail}`);
                        else if (outcome.restarts)
                            restarted.push(`visit ${visit}: ${outcome.faults.join("; ")}`);
                        return;
                    }
                    const end = Date.now() + 30000;
                    for (;;) {
                        const message = await page.evaluate(shownMessage);
                        if (message) {
                            failed.push(`visit ${visit}: ${message.detail || message.words}`);
                            break;
                        }
                        if ((await items(page)).length > 0) break;
                        if (Date.now() > end) {
                            failed.push(`visit ${visit}: nothing on the screen after 30 s`);
                            break;
                        }
                        await page.waitForTimeout(100);
                    }
                    // What a start that failed late would have logged.
                    await page.waitForTimeout(500);
                    const faults = await page.evaluate(() => window.elementQuiz.restartFaults);
                    if (faults.length) failed.push(`visit ${visit}: started again after ${faults.join("; ")}`);
                }, { expected: restartsAllowed ? [/^page error: .*(RuntimeError|Aborted\()/] : [] })
                    .catch((error) => {
                        // The visit's errors of the page, or a page the driver lost: the other
                        // visits still run, so that the count says how often a start fails.
                        failed.push(`visit ${visit}: ${error.message.split("\n").slice(0, 12).join("\n")}`);
                    });
            }
            if (restartsAllowed) t.diagnostic(`${restarted.length} of ${visits} visits started again: ` +
                restarted.join(" | "));
            assert.deepEqual(failed, [], `${failed.length} of ${visits} visits failed`);
        });

        // Every test asks at its end what its pages logged as an error, and fails on any: each
        // kind must reach it in this engine, a reloaded page's too.
        test("what a page logs as an error reaches the test, before and after a reload", async () => {
            const planted = [/^console error: .*planted console error/, /^page error: .*planted throw/,
                /^page error: .*planted rejection/];
            await browser.run(phone, async (context) => {
                // On the site's pages only (a new tab's first blank page runs it too in Firefox).
                await context.addInitScript(() => location.protocol === "http:" && setTimeout(() => {
                    console.error("planted console error");
                    Promise.reject(new Error("planted rejection"));
                    setTimeout(() => {
                        throw new Error("planted throw");
                    }, 0);
                }, 0));
                const page = await openGame(context);
                await page.reload();
                await waitForItem(page, "StartGameEN");
                const seen = await context.problems();
                for (const pattern of planted)
                    assert.equal(seen.filter((problem) => pattern.test(problem)).length, 2,
                        `${pattern} once a visit in: ${seen.join(" | ")}`);
            }, { expected: planted });
        });

        // A fault the program meets in its start, once or every time: started again up to two
        // times; the uncaught fault itself is the only error the page lets out.
        const planted = /^page error: .*(planted fault|424200\d)/;
        const cannotStart = /^console error: The game could not start: .*planted fault/;
        const faults = [
            { name: "its instantiation fails in the first start", at: "instantiation", starts: [1], restarts: 1 },
            { name: "it fails on the screen in the first two starts", at: "screen", starts: [1, 2], restarts: 2 },
            { name: "an exception nothing caught ends its first start", at: "screen", starts: [1],
                thrown: "number", restarts: 1 },
        ];
        for (const fault of faults) {
            test(`the game starts again when ${fault.name}`, async () => {
                await browser.run(phone, async (context) => {
                    await context.addInitScript(plantFault, fault);
                    const page = await context.newPage();
                    await page.goto(context.siteUrl);
                    const outcome = await startOutcome(page);
                    assert.equal(outcome.message, undefined, JSON.stringify(outcome.message));
                    assert.ok(outcome.names.includes("StartGameEN"), outcome.names.join(", "));
                    assert.equal(outcome.restarts, fault.restarts);
                    assert.equal(outcome.faults.length, fault.restarts);
                    assert.match(outcome.faults[0], fault.thrown ? /did not catch \(4242001\)/
                        : /RuntimeError: planted fault in start 1/);
                    assert.match(outcome.faults[0], fault.at === "instantiation"
                        ? /\(before the first frame\)$/ : /\(\d+ ms after the first frame\)$/);
                    assert.equal(await page.evaluate(startsOfTab), fault.restarts + 1);
                    if (fault.at === "screen") await picture(page, "recovered start");
                }, { expected: [planted] });
            });
        }

        test("a start that fails every time ends at the message after two restarts", async () => {
            await browser.run(phone, async (context) => {
                await context.addInitScript(plantFault, { at: "screen", starts: "every" });
                const page = await context.newPage();
                await page.goto(context.siteUrl);
                const { message } = await startOutcome(page);
                assert.equal(message.words, pageTexts.en.cannotStart);
                assert.match(message.detail, /planted fault in start 3.*tried 3 times/);
                assertReadable(message);
                // It stays: no more starts.
                await page.waitForTimeout(3000);
                assert.equal(await page.evaluate(startsOfTab), 3);
                assert.equal((await page.evaluate(shownMessage)).words, pageTexts.en.cannotStart);
                await picture(page, "failed start message");
            }, { expected: [planted, cannotStart] });
        });

        test("once the player has touched the game a fault shows the message at once", async () => {
            await browser.run(phone, async (context) => {
                await context.addInitScript(plantFault, { starts: [] });
                const page = await openGame(context);
                await tapLanguage(page, "StartGameEN");
                await waitForItem(page, "quiz10");
                await page.evaluate(() => requestAnimationFrame(() => {
                    throw new WebAssembly.RuntimeError("planted fault after a tap");
                }));
                const message = await waitForMessage(page);
                assert.equal(message.words, pageTexts.en.cannotStart);
                await page.waitForTimeout(2000);
                assert.equal(await page.evaluate(startsOfTab), 1);
            }, { expected: [planted, cannotStart] });
        });

        test("a start that fails again keeps the settings", async () => {
            await browser.run(phone, async (context) => {
                await context.addInitScript(plantFault, { at: "instantiation", starts: [2] });
                const page = await openGame(context);
                await tapLanguage(page, "StartGameEN");
                await waitForItem(page, "quiz10");
                assert.equal(await page.evaluate(() =>
                    window.elementQuiz.module.browserStorage.settled()), true);
                await page.reload();
                const outcome = await startOutcome(page);
                assert.equal(outcome.restarts, 1);
                assert.ok(outcome.names.includes("quiz10"), `the quiz menu: ${outcome.names.join(", ")}`);
                assert.equal(await page.evaluate(startsOfTab), 3);
            }, { expected: [planted] });
        });

        test("a picture the browser takes away is given back, and the game with it", async () => {
            await browser.run(phone, async (context) => {
                const page = await openGame(context);
                await waitForItem(page, "StartGameEN");
                await page.waitForFunction(() => !!document.querySelector("#screen-copy button"));
                await page.evaluate(() => {
                    const canvas = document.querySelector("#game canvas");
                    const gl = canvas.getContext("webgl2") || canvas.getContext("webgl");
                    window.loseContext = gl.getExtension("WEBGL_lose_context");
                    window.loseContext.loseContext();
                });
                const message = await waitForMessage(page);
                assert.equal(message.words, pageTexts.en.pictureLost);
                assertReadable(message);
                // A reader finds the message, not the buttons of the screen it covers.
                assert.equal(await page.evaluate(() =>
                    getComputedStyle(document.getElementById("screen-copy")).display), "none");
                await picture(page, "picture lost message");
                await page.evaluate(() => window.loseContext.restoreContext());
                // The page starts again once the browser has given the picture back (a reading
                // that its reload cuts short is taken anew).
                const end = Date.now() + 30000;
                while (await acrossRestarts(page, () => !!window.loseContext) && Date.now() < end)
                    await page.waitForTimeout(100);
                await waitForItem(page, "StartGameEN");
                assert.equal(await page.evaluate(shownMessage), null);
            });
        });
    });

    // A program the server does not have is not fetched again; one that is broken (as a
    // cached copy could be) is fetched anew once, past every cache. Then the message.
    const brokenPrograms = [
        { name: "a program that cannot be fetched", detail: /element-quiz\.wasm: 404/, starts: 1,
            expected: [/^console error: The game could not start: .*404/,
                /^console error: Failed to load resource: .*404/], picture: "cannot start message" },
        { name: "a program that is not one", bytes: Buffer.from("\0asm\x01\0\0\0not a program"),
            detail: /CompileError.*tried 2 times/, starts: 2,
            expected: [/^console error: The game could not start: .*CompileError/] },
    ];
    for (const broken of brokenPrograms) describe(broken.name, () => {
        const folder = siteWithoutProgram(broken.bytes);
        const browser = sharedBrowser(engine, before, after, { site: folder });
        after(() => rmSync(folder, { recursive: true, force: true }));

        test(`says the game could not start, why, and what to try, after ${broken.starts} start(s)`, async () => {
            await browser.run(phone, async (context) => {
                await context.addInitScript(plantFault, { starts: [] });
                const page = await context.newPage();
                await page.goto(context.siteUrl);
                const { message } = await startOutcome(page);
                assert.equal(message.words, pageTexts.en.cannotStart);
                assert.match(message.detail, broken.detail);
                assertReadable(message);
                if (broken.picture) await picture(page, broken.picture);
                await page.waitForTimeout(1000);
                assert.equal(await page.evaluate(startsOfTab), broken.starts);
            }, { expected: broken.expected });
        });
    });

    describe("without WebGL", () => {
        const browser = sharedBrowser(engine, before, after, { webgl: false });

        test("the page says the game needs it, and fetches no program", async () => {
            await browser.run(phone, async (context) => {
                const page = await context.newPage();
                await page.goto(context.siteUrl);
                const message = await waitForMessage(page);
                assert.equal(message.words, pageTexts.en.needsWebgl);
                assertReadable(message);
                await picture(page, "needs WebGL message");
                assert.equal(await page.evaluate(() => performance.getEntriesByType("resource")
                    .some((entry) => /\.wasm$/.test(entry.name))), false);
            });
        });

        // Only Chromium's contexts take a language of their own.
        if (engine.name === "chromium") {
            const languages = [
                ["de-DE", "de", "de"], ["zh-TW", "zhtw", "zh-TW"], ["zh-CN", "zh", "zh"],
                ["tr-TR", "tu", "tr"], ["nb-NO", "no", "no"], ["pt-BR", "pt", "pt"],
                ["gd-GB", "en", "en"],
            ];
            for (const [locale, code, lang] of languages) {
                test(`in the browser's language: ${locale}`, async () => {
                    await browser.run(phone, async (context) => {
                        const page = await context.newPage();
                        await page.goto(context.siteUrl);
                        const message = await waitForMessage(page);
                        assert.equal(message.words, pageTexts[code].needsWebgl);
                        assert.equal(message.lang, lang);
                        if (code === "zhtw") await picture(page, "needs WebGL message zhtw");
                    }, { locale });
                });
            }
        }
    });
});
