// The game as a screen reader finds it in the browser: the page's accessibility tree mirrors
// the screen at phone size, touch exploration finds each button where it is drawn, and a
// whole quiz of 10 is played through that tree alone: buttons found by their role and name
// and activated as a reader activates them, each question and outcome read from the live
// region, which, like the copy, carries the player's language. In English and in Japanese,
// in every engine, through what each engine's driver reads of its accessibility tree
// (reader_view.mjs); the tree as a whole (ARIA snapshots) in Chromium, whose driver gives one.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
    centre, chosenEngines, items, named, openGame, root, screens, sharedBrowser, tapItem,
    waitForItem,
} from "./harness.mjs";
import { readerOf } from "./reader_view.mjs";

function table(code) {
    const texts = {};
    for (const line of readFileSync(join(root, "content/texts", `${code}.tsv`), "utf8").split("\n")) {
        const [key, value] = line.split("\t");
        if (key) texts[key] = value;
    }
    return texts;
}
const lines = (file) => readFileSync(join(root, file), "utf8").split("\n");
const answers = lines("content/questions/answers.txt").map(Number);
const symbols = Object.fromEntries(lines("content/elements.tsv").slice(1).filter(Boolean)
    .map((line) => line.split("\t")).map(([number, symbol]) => [number, symbol]));

const languages = [
    { code: "en", own: "English", menu: "Quiz menu", over: "Game over", then: "ja" },
    { code: "ja", own: "日本語", menu: "クイズメニュー", over: "ゲームオーバー", then: "en" },
];
const ownName = Object.fromEntries(languages.map(({ code, own }) => [code, own]));

// What the live region says once it says something other than `before`.
async function nextNews(page, before, what) {
    const end = Date.now() + 10000;
    while (Date.now() < end) {
        const text = await page.evaluate(() =>
            (document.getElementById("screen-news") || {}).textContent || "");
        if (text && text !== before) return text;
        await page.waitForTimeout(50);
    }
    throw new Error(`the live region said nothing for ${what}`);
}

// The language the copy and the live region are said in (lang, dir; null for none).
const spokenIn = (page) => page.evaluate(() => ["screen-copy", "screen-news"].map((id) => {
    const element = document.getElementById(id);
    return element && `${element.getAttribute("lang")} ${element.getAttribute("dir")}`;
}));

// What touch exploration finds where the item is drawn: its own button.
async function foundWhereDrawn(reader, list, itemName, role, name) {
    const item = named(list, itemName);
    const { x, y } = centre(item);
    assert.deepEqual(await reader.at(x, y), { role, name }, `at the centre of ${itemName}`);
}

for (const engine of chosenEngines())
describe(engine.name, () => {
    const browser = sharedBrowser(engine, before, after);

    describe("through the page's accessibility tree", () => {
        for (const language of languages) {
            test(`a quiz of 10 in ${language.code}, at phone size`, async () => {
                await browser.run(screens["phone portrait"], async (context) => {
                    const texts = table(language.code);
                    const bank = lines(`content/questions/${language.code}.txt`);
                    const page = await openGame(context, "?seed=7");
                    const reader = readerOf(page);
                    // The whole tree, where the engine's driver reads it out as one.
                    const tree = engine.name === "chromium"
                        ? () => page.page.locator("#screen-copy").ariaSnapshot() : null;

                    // The language screen: its buttons by their own names, in no language of
                    // the game's own yet.
                    for (const own of ["English", "Deutsch", "ไทย", "日本語"])
                        await reader.find("button", own);
                    if (tree) {
                        const languageTree = await tree();
                        for (const own of ["English", "Deutsch", "ไทย", "日本語"])
                            assert.ok(languageTree.includes(`button "${own}"`), `${own} in\n${languageTree}`);
                    }
                    assert.deepEqual(await spokenIn(page), ["null ltr", "null ltr"]);
                    // Each name in its own language.
                    for (const [own, tag] of [["Deutsch", "de"], ["ไทย", "th"], ["日本語", "ja"], ["Türkçe", "tr"]])
                        assert.equal(await reader.read("button", own, (button) => button.lang), tag, own);
                    await reader.activate("button", language.own);

                    // The quiz menu: the lengths by their counts, each with its record or
                    // none; the copy and the live region now in the player's language.
                    const tenName = texts.questions_count.replace("%1", "10");
                    await reader.find("button", tenName);
                    await waitForItem(page, "quiz10");
                    assert.deepEqual(await spokenIn(page), [`${language.code} ltr`, `${language.code} ltr`]);
                    await foundWhereDrawn(reader, await items(page), "quiz10", "button", tenName);
                    await reader.find("button", texts.questions_count.replace("%1", "100"));
                    assert.equal(await reader.read("button", tenName,
                        (button) => button.getAttribute("aria-description")), texts.no_record);
                    await reader.activate("button", tenName);

                    // The board, its cells where they are drawn, found there by touch.
                    await reader.find("button", "Og 118");
                    await waitForItem(page, "cell118");
                    const list = await items(page);
                    await foundWhereDrawn(reader, list, "cell26", "button", "Fe 26");
                    await foundWhereDrawn(reader, list, "cell118", "button", "Og 118");
                    if (tree) {
                        const gameTree = await tree();
                        assert.ok(gameTree.includes(`group "${texts.periodic_table}"`), gameTree);
                        assert.ok(gameTree.includes(`button "Fe 26"`), gameTree);
                        assert.ok(gameTree.includes(`${texts.right_answers}: 0`), gameTree);
                    }
                    const drawn = named(list, "cell26");
                    const mirrored = await reader.read("button", "Fe 26", (button) => {
                        const box = button.getBoundingClientRect();
                        return { x: box.x, y: box.y, width: box.width, height: box.height };
                    });
                    for (const side of ["x", "y", "width", "height"])
                        assert.ok(Math.abs(drawn[side] - mirrored[side]) < 1,
                            `Fe 26 mirrored at ${JSON.stringify(mirrored)}, drawn at ${JSON.stringify(drawn)}`);

                    // Ten answers by the tree alone: seven right, three wrong.
                    const prefix = `${texts.question}: `;
                    let news = await nextNews(page, "", "the first question");
                    for (let answer = 0; answer < 10; ++answer) {
                        assert.ok(news.includes(prefix), `no question in "${news}"`);
                        const question = news.slice(news.lastIndexOf(prefix) + prefix.length);
                        const right = answers[bank.indexOf(question)];
                        assert.ok(right > 0, `"${question}" is no question of the bank`);
                        const tapped = answer < 7 ? right : right === 1 ? 2 : 1;
                        await reader.activate("button", `${symbols[tapped]} ${tapped}`);
                        const said = await nextNews(page, news, `answer ${answer + 1}`);
                        const outcome = answer < 7 ? texts.answer_right
                            : texts.answer_wrong.replace("%1", bank[right - 1]);
                        assert.ok(said.startsWith(outcome), `after answer ${answer + 1}: "${said}"`);
                        news = said;
                    }

                    // The results are said, then read in the tree; the menu button leads back.
                    const results = await nextNews(page, news, "the results");
                    assert.ok(results.startsWith(language.over), results);
                    assert.ok(results.includes(`${texts.right_answers} 7`), results);
                    if (tree) {
                        const resultsTree = await tree();
                        for (const text of [language.over, texts.your_mistakes, texts.new_record])
                            assert.ok(resultsTree.includes(text), `${text} in\n${resultsTree}`);
                    }
                    await reader.activate("button", language.menu);
                    const record = texts.record_summary.replace("%1", "7").replace("%2", "3");
                    await page.waitForFunction((start) => [...document.querySelectorAll(
                        "#screen-copy button")].some((button) =>
                        (button.getAttribute("aria-description") || "").startsWith(start)),
                        record.slice(0, record.indexOf("%3")));

                    // Another language: the copy and the live region change with it. The
                    // language menu's button is found by touch where it is drawn, then tapped
                    // as a sighted player taps it: the tap goes through the copy to the
                    // game, and the keys stay with the game's canvas.
                    const languageMenu = await waitForItem(page, "languageMenu");
                    const { x, y } = centre(languageMenu);
                    const toLanguages = await reader.at(x, y);
                    assert.equal(toLanguages && toLanguages.role, "button", "the language menu's button");
                    await tapItem(page, languageMenu, 40);
                    await waitForItem(page, "StartGameEN");
                    assert.equal(await page.evaluate(() => document.activeElement.localName), "canvas");
                    await reader.activate("button", ownName[language.then]);
                    await reader.find("button", table(language.then).questions_count.replace("%1", "10"));
                    assert.deepEqual(await spokenIn(page), [`${language.then} ltr`, `${language.then} ltr`]);
                });
            });
        }
    });
});
