// The game as a screen reader finds it in the browser: the page's accessibility tree mirrors
// the screen (read as Playwright's ARIA snapshot at phone size), each button lies where it is
// drawn, and a whole quiz of 10 is played through that tree alone: buttons found by their
// role and name and activated as a reader activates them, each question and outcome read
// from the live region. In English and in Japanese, in Chromium, whose accessibility tree
// Playwright reads.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
    chosenEngines, items, named, openGame, root, screens, sharedBrowser,
} from "./harness.mjs";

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
    { code: "en", own: "English", menu: "Quiz menu", over: "Game over" },
    { code: "ja", own: "日本語", menu: "クイズメニュー", over: "ゲームオーバー" },
];

// What the live region says once it says something other than `before`.
async function nextNews(page, before, what) {
    const news = page.locator("#screen-news");
    const end = Date.now() + 10000;
    while (Date.now() < end) {
        const text = (await news.textContent()) || "";
        if (text && text !== before) return text;
        await page.waitForTimeout(50);
    }
    throw new Error(`the live region said nothing for ${what}`);
}

// A reader's double tap: a click on the element, where it is, whatever is drawn over it.
const activate = (locator) => locator.dispatchEvent("click");

for (const engine of chosenEngines().filter(({ name }) => name === "chromium"))
describe(engine.name, () => {
    const browser = sharedBrowser(engine, before, after);

    describe("through the page's accessibility tree", () => {
        for (const language of languages) {
            test(`a quiz of 10 in ${language.code}, at phone size`, async () => {
                await browser.run(screens["phone portrait"], async (context) => {
                    const texts = table(language.code);
                    const bank = lines(`content/questions/${language.code}.txt`);
                    const game = await openGame(context, "?seed=7");
                    const page = game.page;
                    const copy = page.locator("#screen-copy");

                    // The language screen: its buttons by their own names.
                    await copy.getByRole("button", { name: language.own, exact: true }).waitFor();
                    const languageTree = await copy.ariaSnapshot();
                    for (const own of ["English", "Deutsch", "ไทย", "日本語"])
                        assert.ok(languageTree.includes(`button "${own}"`), `${own} in\n${languageTree}`);
                    await activate(copy.getByRole("button", { name: language.own, exact: true }));

                    // The quiz menu: the lengths by their counts, each with its record or none.
                    const ten = copy.getByRole("button",
                        { name: texts.questions_count.replace("%1", "10"), exact: true });
                    await ten.waitFor();
                    const menuTree = await copy.ariaSnapshot();
                    assert.ok(menuTree.includes(texts.questions_count.replace("%1", "100")), menuTree);
                    assert.equal(await ten.getAttribute("aria-description"), texts.no_record);
                    await activate(ten);

                    // The board, its cells where they are drawn.
                    const board = copy.getByRole("group", { name: texts.periodic_table });
                    await board.getByRole("button", { name: "Og 118", exact: true }).waitFor();
                    const gameTree = await copy.ariaSnapshot();
                    assert.ok(gameTree.includes(`group "${texts.periodic_table}"`), gameTree);
                    assert.ok(gameTree.includes(`button "Fe 26"`), gameTree);
                    assert.ok(gameTree.includes(`${texts.right_answers}: 0`), gameTree);
                    const drawn = named(await items(game), "cell26");
                    const mirrored = await board.getByRole("button", { name: "Fe 26" }).boundingBox();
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
                        await activate(board.getByRole("button",
                            { name: `${symbols[tapped]} ${tapped}`, exact: true }));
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
                    const resultsTree = await copy.ariaSnapshot();
                    for (const text of [language.over, texts.your_mistakes, texts.new_record])
                        assert.ok(resultsTree.includes(text), `${text} in\n${resultsTree}`);
                    await activate(copy.getByRole("button", { name: language.menu, exact: true }));
                    const record = texts.record_summary.replace("%1", "7").replace("%2", "3");
                    await page.waitForFunction((start) => [...document.querySelectorAll(
                        "#screen-copy button")].some((button) =>
                        (button.getAttribute("aria-description") || "").startsWith(start)),
                        record.slice(0, record.indexOf("%3")));
                });
            });
        }
    });
});
