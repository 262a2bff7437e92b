// The start of the game in each engine: every fresh visit starts, and where it cannot the
// page says why and what to try, readably and in the browser's language: a browser without
// WebGL, a program that could not be fetched, a picture the browser took away (and gave back).
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import vm from "node:vm";
import { after, before, describe, test } from "node:test";
import {
    chosenEngines, items, openGame, picture, root, screens, sharedBrowser, site, waitForItem,
} from "./harness.mjs";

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

// A copy of the site whose program cannot be fetched.
function siteWithoutProgram() {
    const folder = mkdtempSync(join(tmpdir(), "site-without-program-"));
    for (const name of readdirSync(site))
        if (!name.startsWith("element-quiz.wasm")) symlinkSync(join(site, name), join(folder, name));
    return folder;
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

        // Each a fresh profile: nothing cached, nothing stored.
        const visits = engine.name === "webkit" ? 50 : 5;
        test(`${visits} fresh visits all start`, async () => {
            const failed = [];
            for (let visit = 1; visit <= visits; ++visit) {
                await browser.run(phone, async (context) => {
                    const page = await context.newPage();
                    await page.goto(context.siteUrl);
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
                }).catch((error) => {
                    // The visit's errors of the page, or a page the driver lost: the other
                    // visits still run, so that the count says how often a start fails.
                    failed.push(`visit ${visit}: ${error.message.split("\n").slice(0, 12).join("\n")}`);
                });
            }
            assert.deepEqual(failed, [], `${failed.length} of ${visits} visits failed`);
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
                // The page starts again once the browser has given the picture back.
                const end = Date.now() + 30000;
                while (await page.evaluate(() => !!window.loseContext) && Date.now() < end)
                    await page.waitForTimeout(100);
                await waitForItem(page, "StartGameEN");
                assert.equal(await page.evaluate(shownMessage), null);
            });
        });
    });

    describe("a program that cannot be fetched", () => {
        const folder = siteWithoutProgram();
        const browser = sharedBrowser(engine, before, after, { site: folder });
        after(() => rmSync(folder, { recursive: true, force: true }));

        test("says the game could not start, why, and what to try", async () => {
            await browser.run(phone, async (context) => {
                const page = await context.newPage();
                await page.goto(context.siteUrl);
                const message = await waitForMessage(page);
                assert.equal(message.words, pageTexts.en.cannotStart);
                assert.match(message.detail, /element-quiz\.wasm: 404/);
                assertReadable(message);
                await picture(page, "cannot start message");
            }, { expected: [/^console error: The game could not start: .*404/,
                /^console error: Failed to load resource: .*404/] });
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
