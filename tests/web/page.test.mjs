// The page around the game: every text of the 40 languages drawn with the fonts the program
// carries, sound heard after the first tap, two tabs keeping each other's records, the first
// frame drawn at the page's size, and the game starting offline once it has been visited.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
    answerQuiz, chosenEngines, items, layoutFaults, named, openGame, picture, recordShown, root, screens, sharedBrowser,
    showLanguage, tapItem, tapLanguage, waitFor, waitForItem,
} from "./harness.mjs";

const phone = screens["phone landscape"];

// The texts of one language: its own table, its question bank, and its language's caption.
function textsOf(code) {
    const texts = [];
    const table = join(root, "content/texts", `${code}.tsv`);
    for (const line of readFileSync(table, "utf8").split("\n"))
        if (line.includes("\t")) texts.push(line.split("\t")[1]);
    const bank = join(root, "content/questions", `${code}.txt`);
    texts.push(...readFileSync(bank, "utf8").split("\n").filter(Boolean));
    return texts;
}

// The texts of a language's row of the language table, its caption among them.
const rowTexts = (code) => {
    const row = readFileSync(join(root, "services/languages.cpp"), "utf8").split("\n")
        .find((line) => line.trimStart().startsWith(`{"${code}", `));
    return [...row.matchAll(/"([^"]*)"/g)].map(([, text]) => text).slice(1);
};

// The quiz menu's title in each language, from the game's one language table.
const titles = Object.fromEntries([...readFileSync(join(root, "services/languages.cpp"), "utf8")
    .matchAll(/\{"(\w+)", "[^"]*", \d+, \{[^}]*\}, \{"([^"]*)"/g)].map((row) => [row[1], row[2]]));

// Turns the phone to the screen's shape, if it is not already, and gives the items once
// the screen has laid itself out anew.
async function turn(page, screen) {
    const size = page.viewportSize();
    if (size.width !== screen.width || size.height !== screen.height)
        await page.setViewportSize({ width: screen.width, height: screen.height });
    let last = "";
    return waitFor(page, (all) => {
        const now = JSON.stringify(all);
        // Laid out for the new shape, not still for the old one: on a busy machine the page
        // may take a while to hand the window its new size.
        const reach = Math.max(...all.map((item) => screen.width > screen.height
            ? item.x + item.width : item.y + item.height));
        const shaped = reach > Math.min(screen.width, screen.height) + 1;
        const settled = shaped && now === last && all.every((item) =>
            item.contentWidth === undefined || item.inList || item.x + item.width <= screen.width + 1);
        last = now;
        return settled;
    }, `the screen laid out at ${screen.width}x${screen.height}`);
}

// The languages that name a face of their own in the language table: code, caption, face.
const ownFaces = [...readFileSync(join(root, "services/languages.cpp"), "utf8")
    .matchAll(/^\s*\{"(\w+)", "([^"]*)", \d+, .*\}, "([^"]+)"\},$/gm)]
    .map(([, code, caption, face]) => ({ code, caption, face }));
const eastAsian = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Hangul}]/u;

// Each East Asian character of the shown texts that another face draws: "text: character
// in face".
async function wrongFaces(page, texts, face) {
    const faces = await page.evaluate((texts) => texts.map((text) =>
        JSON.parse(window.elementQuiz.module.facesOf(text))), texts);
    return texts.flatMap((text, at) => Object.entries(faces[at])
        .filter(([character, drawnWith]) => eastAsian.test(character) && drawnWith !== face)
        .map(([character, drawnWith]) => `${text}: ${character} in ${drawnWith || "nothing"}`));
}

const shownTexts = (list) => list.map((item) => item.text).filter((text) => eastAsian.test(text || ""));

// Listens to what the page sends to its speakers: every connection to an audio context's
// output is also led into a meter.
function meterScript() {
    const connect = AudioNode.prototype.connect;
    window.audioPeak = 0;
    const meters = new Map();
    AudioNode.prototype.connect = function (target, ...rest) {
        const result = connect.call(this, target, ...rest);
        if (target instanceof AudioDestinationNode) {
            let meter = meters.get(this.context);
            if (!meter) {
                meter = this.context.createAnalyser();
                meter.fftSize = 2048;
                meters.set(this.context, meter);
                // Only what leads to the output is processed: the meter does, silently.
                const silent = this.context.createGain();
                silent.gain.value = 0;
                connect.call(meter, silent);
                connect.call(silent, target);
                const samples = new Float32Array(meter.fftSize);
                setInterval(() => {
                    meter.getFloatTimeDomainData(samples);
                    for (const sample of samples)
                        window.audioPeak = Math.max(window.audioPeak, Math.abs(sample));
                }, 10);
            }
            connect.call(this, meter);
        }
        return result;
    };
}

// Makes the page hidden or shown again, as a phone does when its player leaves for another
// app and comes back.
async function setHidden(page, hidden) {
    await page.evaluate((hidden) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
        Object.defineProperty(document, "visibilityState", {
            configurable: true, get: () => (hidden ? "hidden" : "visible"),
        });
        document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
}

const clockSeconds = (list) => {
    const clock = list.find((item) => /^\d+ s$/.test(item.text || ""));
    return clock ? Number.parseInt(clock.text, 10) : null;
};

for (const engine of chosenEngines()) describe(engine.name, () => {
    const browser = sharedBrowser(engine, before, after);

    describe("glyphs", () => {
        test("every text of the 40 languages has its glyphs, regular and bold", async () => {
            await browser.run(phone, async (context) => {
                const page = await openGame(context);
                const codes = readdirSync(join(root, "content/texts"))
                    .filter((name) => name.endsWith(".tsv")).map((name) => name.slice(0, -4));
                assert.equal(codes.length, 40);
                const screenTexts = (await waitFor(page, (all) => named(all, "StartGameZHTW"),
                    "the language buttons")).map((item) => item.text).filter(Boolean);
                const missing = await page.evaluate(({ byLanguage, screenTexts }) => {
                    const module = window.elementQuiz.module;
                    const found = {};
                    const check = (code, text) => {
                        for (const bold of [false, true]) {
                            const gone = module.missingGlyphs(text, bold);
                            if (gone) found[code] = (found[code] || "") + gone;
                        }
                    };
                    for (const [code, texts] of Object.entries(byLanguage))
                        texts.forEach((text) => check(code, text));
                    screenTexts.forEach((text) => check("language screen", text));
                    return found;
                }, { byLanguage: Object.fromEntries(codes.map((code) => [code, textsOf(code)])),
                     screenTexts });
                assert.deepEqual(missing, {});
            });
        });

        // Upright, the language list is long: each language is chosen with the phone on its
        // side, its quiz menu looked at there and turned upright, its game started upright
        // and looked at there and turned on its side (the quiz going on across the turn),
        // then back to the language screen. In each engine: the program lays out and draws
        // its texts itself, but each engine hands it the new size its own way.
        test("the quiz menu and game screen of each language are drawn with their glyphs and fit, " +
            "the phone turned both ways", async () => {
            const landscape = screens["phone landscape"];
            const portrait = screens["phone portrait"];
            await browser.run(landscape, async (context) => {
                const page = await openGame(context);
                const start = await waitFor(page, (all) => named(all, "StartGameZHTW"),
                    "the language buttons");
                const buttons = start.filter((item) => /^StartGame/.test(item.name));
                assert.equal(buttons.length, 40);
                const faults = layoutFaults(start, landscape).map((fault) => `language screen: ${fault}`);
                const look = (list, screen, what) => faults.push(...layoutFaults(list, screen)
                    .map((fault) => `${what} ${screen.width}x${screen.height}: ${fault}`));
                const pictured = ["StartGameJA", "StartGameZH", "StartGameZHTW", "StartGameHI", "StartGameTH"];
                for (const { name } of buttons) {
                    await tapLanguage(page, name);
                    const code = name.slice("StartGame".length).toLowerCase();
                    await waitFor(page, (all) => named(all, "quiz10") &&
                        all.some((item) => item.text === titles[code]), `the quiz menu in ${code}`);
                    const menu = await turn(page, landscape);
                    const texts = menu.map((item) => item.text).filter(Boolean);
                    const gone = await page.evaluate((texts) => texts.map((text) =>
                        window.elementQuiz.module.missingGlyphs(text, true)).join(""), texts);
                    assert.equal(gone, "", `${name}: no glyph for ${gone}`);
                    look(menu, landscape, `${code} quiz menu`);
                    if (pictured.includes(name)) await picture(page, `quiz menu ${name} phone landscape`);
                    const upright = await turn(page, portrait);
                    look(upright, portrait, `${code} quiz menu`);
                    if (pictured.includes(name)) await picture(page, `quiz menu ${name} phone portrait`);
                    // The game screen with its first question, turned, then the way back.
                    await tapItem(page, named(upright, "quiz10"));
                    await waitFor(page, (all) => named(all, "cell118") && named(all, "leaveQuiz") &&
                        named(all, "question"), `the game screen in ${code}`);
                    const game = await turn(page, portrait);
                    look(game, portrait, `${code} game`);
                    const turned = await turn(page, landscape);
                    look(turned, landscape, `${code} game`);
                    for (const kept of ["question", "progress"])
                        assert.equal(named(turned, kept).text, named(game, kept).text, `${code}: the ${kept} kept`);
                    await tapItem(page, named(turned, "leaveQuiz"));
                    await tapItem(page, await waitForItem(page, "languageMenu"));
                    await waitForItem(page, "languageList");
                }
                assert.deepEqual(faults, []);
            });
        });
    });

    describe("faces", () => {
        test("each language's caption is drawn with the face it names", async () => {
            assert.deepEqual(ownFaces.map(({ code }) => code), ["ja", "ko", "zh", "zhtw"]);
            await browser.run(phone, async (context) => {
                const page = await openGame(context);
                await showLanguage(page, "StartGameZHTW");
                await picture(page, "faces language screen");
                const wrong = [];
                for (const { caption, face } of ownFaces) {
                    const faces = JSON.parse(await page.evaluate((caption) =>
                        window.elementQuiz.module.facesOf(caption), caption));
                    assert.notDeepEqual(faces, {}, `${caption} is on the screen`);
                    wrong.push(...await wrongFaces(page, [caption], face));
                }
                assert.deepEqual(wrong, []);
            });
        });

        test("the cut faces draw every text of their languages, regular and bold", async () => {
            await browser.run(phone, async (context) => {
                const page = await openGame(context);
                const wrong = await page.evaluate(({ languages, pattern }) => {
                    const module = window.elementQuiz.module;
                    const eastAsian = new RegExp(pattern, "u");
                    const found = new Set();
                    for (const { texts, face } of languages)
                        for (const text of texts)
                            for (const bold of [false, true])
                                for (const [character, drawnWith] of
                                    Object.entries(JSON.parse(module.facesWith(text, face, bold))))
                                    if (eastAsian.test(character) && drawnWith !== face)
                                        found.add(`${character} in ${drawnWith || "nothing"}`);
                    return [...found];
                }, { pattern: eastAsian.source, languages: ownFaces.map(({ code, face }) =>
                    ({ face, texts: textsOf(code).concat(rowTexts(code)) })) });
                assert.deepEqual(wrong, []);
            });
        });

        test("a chosen language's screens are drawn with its face, and the next one's with its own",
            async () => {
                await browser.run(phone, async (context) => {
                    const page = await openGame(context);
                    const wrong = [];
                    for (const { code, face } of ownFaces) {
                        await tapLanguage(page, `StartGame${code.toUpperCase()}`);
                        const quiz10 = await waitForItem(page, "quiz10");
                        wrong.push(...(await wrongFaces(page, shownTexts(await items(page)), face))
                            .map((fault) => `${code} quiz menu: ${fault}`));
                        await picture(page, `faces quiz menu ${code}`);
                        await tapItem(page, quiz10);
                        await waitFor(page, (all) => named(all, "question") && named(all, "cell118"),
                            `the game screen in ${code}`);
                        wrong.push(...(await wrongFaces(page, shownTexts(await items(page)), face))
                            .map((fault) => `${code} game screen: ${fault}`));
                        await picture(page, `faces game ${code}`);
                        await answerQuiz(page, 10, 6, code);
                        await waitForItem(page, "toMenu", 5000);
                        wrong.push(...(await wrongFaces(page, shownTexts(await items(page)), face))
                            .map((fault) => `${code} results: ${fault}`));
                        await picture(page, `faces results ${code}`);
                        await tapItem(page, await waitForItem(page, "toMenu"));
                        await waitForItem(page, "quiz10");
                        await tapItem(page, await waitForItem(page, "languageMenu"));
                        await waitForItem(page, "languageList");
                    }
                    assert.deepEqual(wrong, []);
                });
            });
    });

    describe("sound", () => {
        test("is heard once a tap has unlocked it, not before", async () => {
            await browser.run(phone, async (context) => {
                await context.addInitScript(meterScript);
                const page = await openGame(context);
                await waitForItem(page, "StartGameEN");
                await page.waitForTimeout(500);
                assert.equal(await page.evaluate(() => window.audioPeak), 0, "silent before a tap");
                // The first tap unlocks the page's sound. Its click goes with the screen it was
                // tapped on, so the sound listened for is an answer's, on a screen that stays.
                await tapLanguage(page, "StartGameEN", 20);
                await tapItem(page, await waitForItem(page, "quiz10"), 20);
                await waitForItem(page, "cell118");
                await answerQuiz(page, 1, 1);
                let peak = 0;
                for (let tries = 0; tries < 40 && peak < 0.01; ++tries) {
                    await page.waitForTimeout(50);
                    peak = await page.evaluate(() => window.audioPeak);
                }
                assert.ok(peak >= 0.01, `the answer's sound reached the output (peak ${peak})`);
                const running = await page.evaluate(() =>
                    window.elementQuiz.module.pageAudio.contexts.map((context) => context.state));
                assert.ok(running.includes("running"), `an audio context runs: ${running}`);
            });
        });
    });

    describe("a hidden page", () => {
        test("stops the quiz's clock and its sound until it is shown again", async () => {
            await browser.run(phone, async (context) => {
                const page = await openGame(context);
                await tapLanguage(page, "StartGameEN", 20);
                await tapItem(page, await waitForItem(page, "quiz10"), 20);
                await waitForItem(page, "cell118");
                await answerQuiz(page, 1, 1);
                const before = clockSeconds(await waitFor(page, (all) => clockSeconds(all) !== null,
                    "the clock"));
                await setHidden(page, true);
                await page.waitForTimeout(300);
                const states = await page.evaluate(() =>
                    window.elementQuiz.module.pageAudio.contexts.map((context) => context.state));
                assert.ok(!states.includes("running"), `no sound while hidden: ${states}`);
                await page.waitForTimeout(3000);
                await setHidden(page, false);
                await page.waitForTimeout(400);
                const after = clockSeconds(await items(page));
                assert.ok(after - before <= 1, `the clock went from ${before} s to ${after} s`);
                // Some engines take a while to start their output again.
                let resumed = [];
                for (let tries = 0; tries < 30 && !resumed.includes("running"); ++tries) {
                    if (tries) await page.waitForTimeout(100);
                    resumed = await page.evaluate(() =>
                        window.elementQuiz.module.pageAudio.contexts.map((context) => context.state));
                }
                assert.ok(resumed.includes("running"), `sound again once shown: ${resumed}`);
            });
        });
    });

    describe("settings", () => {
        test("two tabs keep each other's records", async () => {
            await browser.run(phone, async (context) => {
                const first = await openGame(context);
                await tapLanguage(first, "StartGameEN");
                await waitForItem(first, "quiz10");
                // The second tab opens on the quiz menu, then the first finishes a quiz of 10.
                const second = await openGame(context);
                await waitForItem(second, "quiz25");
                await tapItem(first, await waitForItem(first, "quiz10"));
                await answerQuiz(first, 10, 5);
                await tapItem(first, await waitForItem(first, "toMenu", 5000));
                await waitFor(first, (all) => recordShown(all, 10), "the first tab's record");
                await first.evaluate(() => window.elementQuiz.module.browserStorage.settled());
                // The second tab now chooses another length: its write must keep the record.
                await tapItem(second, await waitForItem(second, "quiz25"));
                await waitForItem(second, "cell118");
                await second.evaluate(() => window.elementQuiz.module.browserStorage.settled());
                await second.close();
                await first.close();
                const third = await openGame(context);
                const menu = await waitFor(third, (all) => named(all, "quiz10"), "the quiz menu");
                assert.match(recordShown(menu, 10) || "none", /^5 5 \d+ s$/,
                    "the first tab's record survives the second tab's write");
            });
        });
    });

    describe("the first frame", () => {
        // A window shown at one size and then fitted to the page would draw its first frame at
        // the old size: the page's loader keeps the items of the frame the program reported.
        for (const [shape, screen] of Object.entries(screens)) {
            test(`is drawn at the page's size: ${shape}`, async () => {
                await browser.run(screen, async (context) => {
                    const page = await context.newPage();
                    await page.goto(context.siteUrl + "?report-first-frame");
                    await page.waitForFunction(() => window.elementQuiz.firstFrameItems, null,
                        { timeout: 30000 });
                    const drawn = JSON.parse(await page.evaluate(() =>
                        window.elementQuiz.firstFrameItems));
                    const list = named(drawn, "languageList");
                    assert.ok(list, "the language screen is the first");
                    assert.ok(list.y + list.height <= screen.height + 1, "the list ends on the page");
                    const outside = drawn.filter((item) => item.x < -1 ||
                        item.x + item.width > screen.width + 1);
                    assert.deepEqual(outside.map((item) => item.name || item.text), []);
                    const title = drawn.find((item) => item.text === "Element Quiz");
                    assert.ok(Math.abs(title.x + title.width / 2 - screen.width / 2) < 2,
                        "the title in the middle of the page");
                });
            });
        }
    });

    describe("offline", () => {
        test("the game starts with the server gone after one visit", async () => {
            await browser.run(phone, async (context) => {
                const page = await openGame(context);
                await page.evaluate(() => navigator.serviceWorker.ready);
                await page.waitForTimeout(500);
                await context.setOffline(true);
                await page.reload();
                await waitForItem(page, "StartGameEN");
            });
        });
    });
});
