// Plays the browser build as a player would, in each of the engines of engines.mjs: the site
// served by the project's own server on 127.0.0.1, taps and swipes through each browser's own
// input.
import assert from "node:assert/strict";
import { mkdirSync, readdirSync, readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { engines, helper, launchChromium } from "./engines.mjs";

export { chosenEngines } from "./engines.mjs";

// Playwright's own Chromium, for tests of what only its contexts show.
export const launchBrowser = () => launchChromium();

export const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const site = process.env.ELEMENT_QUIZ_SITE || join(root, "build-web/site");
export const shots = join(root, "build-web/test-pictures");

// The shapes of screen the game is tested at: phones at a device pixel ratio of 3, tablets
// at 2, every one with touch.
export const screens = {
    "phone portrait": { width: 390, height: 844, scale: 3 },
    "phone landscape": { width: 844, height: 390, scale: 3 },
    "tablet landscape": { width: 1024, height: 768, scale: 2 },
    "tablet portrait": { width: 768, height: 1024, scale: 2 },
};

// The site's own server, on a free port; stops with the returned function.
export async function startServer(folder = site) {
    if (folder === site &&
        !readdirSync(folder, { withFileTypes: true }).some((file) => file.name.endsWith(".wasm")))
        throw new Error(`no site at ${folder}: run ./scripts/web --build-only`);
    const server = helper("python3", [join(root, "web/serve.py"), folder, "--port", "0", "--quiet"], {
        stdio: ["ignore", "pipe", "inherit"],
    });
    const url = await new Promise((ok, fail) => {
        let seen = "";
        server.stdout.on("data", (chunk) => {
            seen += chunk;
            const match = /serving (http:\/\/127\.0\.0\.1:\d+\/)/.exec(seen);
            if (match) ok(match[1]);
        });
        server.on("exit", (code) => fail(new Error(`server ended (${code})`)));
    });
    return { url, stop: () => server.kill() };
}

// A fresh context of the engine's browser with the screen's size; every page in it keeps when
// each finger (or, where the engine has no touch, the pointer) went down and up, on the
// events' own clock: a test tells from them how long a tap really held, a benchmark when it
// ended.
export async function openContext(browser, screen, server, options) {
    const context = await browser.newContext(screen, server.url, options);
    context.engineName = browser.engineName;
    await context.addInitScript(() => {
        window.touchesSeen = [];
        for (const type of ["pointerdown", "pointerup"]) {
            window.addEventListener(type, (event) => window.touchesSeen.push({
                type, at: event.timeStamp,
            }), { capture: true, passive: true });
        }
    });
    return context;
}

// Opens the game and waits until it shows a screen with items on it: the context's site with
// the query, or another server's address.
export async function openGame(context, query = "") {
    const page = await context.newPage();
    await page.goto(typeof query === "string" ? context.siteUrl + query : query.url);
    await waitFor(page, (items) => items.length > 0, "the first screen");
    return page;
}

export async function items(page) {
    return page.evaluate(() => {
        const module = window.elementQuiz && window.elementQuiz.module;
        if (!module || !module.inspectItems) return [];
        return JSON.parse(module.inspectItems());
    });
}

// The screen's items once the page has drawn what it holds: read after two of its frames
// (the program's own frame, asked for before, comes in the first of them). A screen just
// made places its items (a grid's buttons, say) only as its first frame is drawn: a reading
// taken before would send a tap where nothing is drawn. A hidden page draws nothing: read at
// once.
async function drawnItems(page) {
    return JSON.parse(await page.evaluate(async () => {
        if (!document.hidden)
            await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        const module = window.elementQuiz && window.elementQuiz.module;
        return module && module.inspectItems ? module.inspectItems() : "[]";
    }));
}

// Waits until the screen's items, as drawn, pass the check; gives them.
export async function waitFor(page, check, what, timeoutMs = 20000) {
    const end = Date.now() + timeoutMs;
    let last = [];
    while (Date.now() < end) {
        last = await items(page);
        if (check(last)) {
            last = await drawnItems(page);
            if (check(last)) return last;
        }
        await page.waitForTimeout(50);
    }
    throw new Error(`timed out waiting for ${what}; on the screen: ` +
        last.map((item) => item.name || item.text).filter(Boolean).slice(0, 30).join(", "));
}

export function named(list, name) {
    return list.find((item) => item.name === name);
}

// What is wrong with how the shown texts are laid out, as the desktop's layout test judges
// it: lines that need more room than their label has, text cut short or drawn below 12 px,
// and a label outside the window that no list scrolls into view.
export function layoutFaults(list, viewport) {
    const faults = [];
    for (const item of list) {
        if (!item.text || item.contentWidth === undefined) continue;
        const inside = item.x >= -1 && item.y >= -1 && item.x + item.width <= viewport.width + 1 &&
            item.y + item.height <= viewport.height + 1;
        if (item.contentWidth > item.width + 1 || item.contentHeight > item.height + 1)
            faults.push(`"${item.text}" needs ${item.contentWidth.toFixed(1)}x` +
                `${item.contentHeight.toFixed(1)} but has ${item.width.toFixed(1)}x${item.height.toFixed(1)}`);
        else if (item.truncated) faults.push(`"${item.text}" is cut short`);
        else if (!inside && !item.inList) faults.push(`"${item.text}" lies outside the window`);
        else if (item.drawnSize < 12 - 0.01) faults.push(`"${item.text}" is drawn at ${item.drawnSize} px`);
    }
    return faults;
}

export async function waitForItem(page, name, timeoutMs) {
    const list = await waitFor(page, (all) => named(all, name), name, timeoutMs);
    return named(list, name);
}

// A finger on the screen for holdMs, through the browser's own input. Gives how long the page
// saw it held and when it let go (performance.now()'s clock).
export async function touchTap(page, x, y, holdMs = 0) {
    await page.tap(x, y, holdMs);
    return page.evaluate(() => {
        const seen = window.touchesSeen;
        const end = seen.findLast((touch) => touch.type === "pointerup");
        const start = seen.findLast((touch) => touch.type === "pointerdown");
        return { held: end.at - start.at, releasedAt: end.at };
    });
}

// A finger drawn from one point to another over durationMs.
export async function touchSwipe(page, from, to, durationMs = 300) {
    await page.swipe(from, to, durationMs);
}

export function centre(item) {
    return { x: item.x + item.width / 2, y: item.y + item.height / 2 };
}

export async function tapItem(page, item, holdMs = 0) {
    const { x, y } = centre(item);
    return touchTap(page, x, y, holdMs);
}

// Swipes the language list until the named button lies whole inside it, then taps it; gives
// what touchTap gives.
export async function tapLanguage(page, name, holdMs = 0) {
    return tapItem(page, await showLanguage(page, name), holdMs);
}

// Swipes the language list until the named button lies whole inside it; gives the button.
export async function showLanguage(page, name) {
    for (let tries = 0; tries < 12; ++tries) {
        // A list still gliding from a swipe would take the tap as a stop: the button must be
        // where it was before the page's last frames.
        let last = null;
        const list = await waitFor(page, (all) => {
            const button = named(all, "languageList") && named(all, name);
            const place = button ? `${button.x},${button.y}` : null;
            const still = place !== null && place === last;
            last = place;
            return still;
        }, "the language list at rest");
        const box = named(list, "languageList");
        const button = named(list, name);
        if (button.y >= box.y && button.y + button.height <= box.y + box.height) return button;
        const up = button.y > box.y;
        const middle = box.x + box.width / 2;
        const distance = Math.min(box.height * 0.6, 240);
        const from = { x: middle, y: box.y + box.height / 2 + (up ? distance / 2 : -distance / 2) };
        await touchSwipe(page, from, { x: middle, y: from.y + (up ? -distance : distance) });
    }
    throw new Error(`could not bring ${name} into view`);
}

// A screenshot in build-web/test-pictures/, named for what it shows (and the engine, other
// than Chromium).
export async function picture(page, name) {
    mkdirSync(shots, { recursive: true });
    const engine = page.context().engineName;
    const full = engine && engine !== "chromium" ? `${engine} ${name}` : name;
    await page.screenshot({ path: join(shots, `${full.replace(/[^a-z0-9-]+/gi, "-")}.png`) });
}

// One server and one browser of the engine for a test file, started before its tests and
// ended after (launch: the browser's options). run(screen, body, options) gives body a fresh
// context of that screen (options: the context's) and, once body has passed, checks that
// nothing went outside the origin and no error reached the console but those expected.
export function sharedBrowser(engine, before, after, launch = {}) {
    const shared = { engine };
    before(async () => {
        shared.server = await startServer(launch.site);
        shared.browser = await engine.launch(launch);
        shared.browser.engineName = engine.name;
    });
    after(async () => {
        await shared.browser?.close();
        shared.server?.stop();
    });
    shared.run = async (screen, body, { expected = [], ...options } = {}) => {
        const context = await openContext(shared.browser, screen, shared.server, options);
        try {
            await body(context, shared.server);
            const problems = (await context.problems()).filter((problem) =>
                !expected.some((pattern) => pattern.test(problem)));
            assert.deepEqual(problems, []);
        } finally {
            await context.close();
        }
    };
    return shared;
}

// The cell that answers the question on the screen, from the language's bank (its lines go
// with the answers' lines) and the answers.
const bankOf = (code) =>
    readFileSync(join(root, "content/questions", `${code}.txt`), "utf8").split("\n");
const englishBank = bankOf("en");
const answers = readFileSync(join(root, "content/questions/answers.txt"), "utf8").split("\n");
export function rightCell(list, bank = englishBank) {
    const question = named(list, "question");
    const line = question ? bank.indexOf(question.text) : -1;
    return line >= 0 ? `cell${answers[line].trim()}` : null;
}

// A tap the page saw held this long or longer is not a short one.
export const shortTapMs = 50;

// Answers a quiz of `count` in the language (English unless told): the first `right` answers
// right, the rest wrong. Every other tap is a short one, meant to be under 50 ms as a phone's
// often are; gives how long the page saw each of those held. A loaded machine can hand the
// page a short tap's release late: where the engine times its taps, the next answers are then
// tapped short too, until as many short taps have reached the page as were meant to.
export async function answerQuiz(page, count, right, code = "en") {
    const bank = bankOf(code);
    const timed = engines[page.context().engineName]?.timedTaps;
    const shortHolds = [];
    let seenShort = 0;
    for (let answer = 0; answer < count; ++answer) {
        const list = await waitFor(page, (all) => rightCell(all, bank) && named(all, "cell118") &&
            named(all, "progress"), `question ${answer + 1}`);
        const correct = rightCell(list, bank);
        const cell = answer < right ? correct : correct === "cell1" ? "cell2" : "cell1";
        // Short on every other answer, and again while fewer short taps reached the page.
        const short = answer % 2 === 0 || (timed && seenShort < Math.ceil(answer / 2));
        const { held } = await tapItem(page, named(list, cell), short ? 20 : 120);
        if (short) {
            shortHolds.push(held);
            if (held < shortTapMs) ++seenShort;
        }
        // The next question shows once this one's answer has been taken: its number moves on
        // (the same question may come twice in a row).
        const number = named(list, "progress").text;
        await waitFor(page, (all) => answer === count - 1 ||
            (named(all, "progress") || {}).text !== number, `the question after ${answer + 1}`);
    }
    return shortHolds;
}

// The record shown on the quiz menu for a quiz length: the texts inside its panel.
export function recordShown(list, count) {
    const panel = named(list, `record${count}`);
    if (!panel) return null;
    const inside = (item) => item.text && item.x >= panel.x && item.y >= panel.y &&
        item.x + item.width <= panel.x + panel.width + 1 &&
        item.y + item.height <= panel.y + panel.height + 1;
    return list.filter(inside).map((item) => item.text).join(" ");
}
