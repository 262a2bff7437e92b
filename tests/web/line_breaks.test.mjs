// The right-answer line in the browser wraps as on the desktop: Qt here finds no place to
// break a Thai line but its spaces, so the drawn text carries a zero-width space at each
// boundary between Thai words (the browser's own segmenter finds them), and only the drawn
// text: what the line says to a reader is the stored text. Upright on a phone, in German,
// Finnish and Thai, in every engine; the line's pictures go to build-web/test-pictures.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
    chosenEngines, named, openGame, picture, rightCell, root, screens, sharedBrowser, tapItem,
    tapLanguage, layoutFaults, waitFor, waitForItem,
} from "./harness.mjs";

const hint = "\u200B";
const textOf = (code, key) => readFileSync(join(root, "content/texts", `${code}.tsv`), "utf8")
    .split("\n").map((line) => line.split("\t")).find(([name]) => name === key)[1];
const bankOf = (code) => readFileSync(join(root, "content/questions", `${code}.txt`), "utf8").split("\n");
const symbols = readFileSync(join(root, "content/elements.tsv"), "utf8").split("\n").slice(1)
    .map((line) => line.split("\t")[1]);

// What the page marks for Qt's line breaking: the boundaries between two Thai words, nothing
// in other scripts, nothing beside a space or a bracket.
const hinting = [
    ["คำตอบที่ถูกคือ ซีลีเนียม (Se)", `คำ${hint}ตอบ${hint}ที่${hint}ถูก${hint}คือ ซีลีเนียม (Se)`],
    ["Die richtige Antwort war Stickstoff (N)", "Die richtige Antwort war Stickstoff (N)"],
    ["正解はセレン (Se)", "正解はセレン (Se)"],
    ["", ""],
];

for (const engine of chosenEngines()) describe(engine.name, () => {
    const browser = sharedBrowser(engine, before, after);

    test("the break hints of a text", async () => {
        await browser.run(screens["phone portrait"], async (context) => {
            const page = await openGame(context);
            const hinted = await page.evaluate((texts) => texts.map((text) =>
                window.elementQuiz.module.pageLineBreaks.hinted(text)), hinting.map(([text]) => text));
            assert.deepEqual(hinted, hinting.map(([, drawn]) => drawn));
        });
    });

    for (const code of ["de", "fi", "th"]) {
        test(`the right-answer line in ${code}, phone upright`, async () => {
            await browser.run(screens["phone portrait"], async (context) => {
                const bank = bankOf(code);
                const page = await openGame(context, "?seed=7");
                await waitForItem(page, "StartGameEN");
                await tapLanguage(page, `StartGame${code.toUpperCase()}`, 40);
                await tapItem(page, await waitForItem(page, "quiz10"), 40);
                const list = await waitFor(page, (all) => rightCell(all, bank) && named(all, "cell118"),
                    "the first question");
                const right = Number(rightCell(list, bank).slice("cell".length));
                // Every state of the readers' copy from the tap on: the line goes with the next
                // question, which a loaded machine can bring before this test looks again.
                await page.evaluate(() => {
                    const copy = document.querySelector("#screen-copy");
                    const note = () => window.copiesSeen.push([...copy.querySelectorAll("p")]
                        .map((text) => text.textContent));
                    window.copiesSeen = [];
                    new MutationObserver(note).observe(copy,
                        { subtree: true, childList: true, characterData: true });
                });
                await tapItem(page, named(list, right === 1 ? "cell2" : "cell1"), 40);
                const stored = textOf(code, "right_cell_was")
                    .replace("%1", `${bank[right - 1]} (${symbols[right - 1]})`);
                const shown = await waitFor(page, (all) => named(all, "rightCellLine"), "the right-answer line");
                const line = named(shown, "rightCellLine");
                await picture(page, `right-answer line ${code} phone portrait`);

                // Drawn: the stored text, with hints only where Thai words meet.
                assert.equal(line.text.split(hint).join(""), stored);
                assert.equal(line.text.includes(hint), code === "th", `"${line.text}"`);
                assert.deepEqual(layoutFaults([line], page.viewportSize()), []);
                // Read out: the stored text as it is, in some state of the copy after the tap
                // (as long as the harness waits for anything drawn: a loaded machine can hold
                // the copy back).
                await page.waitForFunction((text) => window.copiesSeen.some((texts) =>
                    texts.some((copy) => copy.split("\u200B").join("") === text)), stored, { timeout: 20000 })
                    .catch(async () => assert.fail((await page.evaluate(() => window.copiesSeen))
                        .map((texts) => texts.join(" | ")).join(" // ")));
                const copied = await page.evaluate((text) => window.copiesSeen.find((texts) =>
                    texts.some((copy) => copy.split("\u200B").join("") === text)), stored);
                assert.ok(copied.includes(stored), copied.join(" | "));
                assert.ok(copied.every((text) => !text.includes(hint)), copied.join(" | "));
            });
        });
    }
});
