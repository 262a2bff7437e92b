// The screens beside the quizzes in the browser, at a phone held upright and a tablet: a
// practice round played with touch to its results, the board of what the player knows
// counting its answers, again after a reload (the history lives in the page's IndexedDB
// with the settings), and the table to look over showing a tapped element.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
    chosenEngines, layoutFaults, named, openGame, picture, rightCell, screens, sharedBrowser, tapItem,
    tapLanguage, waitFor, waitForItem,
} from "./harness.mjs";

for (const engine of chosenEngines()) describe(engine.name, () => {
    const browser = sharedBrowser(engine, before, after);

    describe("practice, what you know and explore", () => {
        for (const shape of ["phone portrait", "tablet landscape"]) {
            const screen = screens[shape];
            test(shape, async () => {
                await browser.run(screen, async (context) => {
                    const page = await openGame(context, "?seed=11");
                    await waitForItem(page, "StartGameEN");
                    await tapLanguage(page, "StartGameEN", 40);
                    await tapItem(page, await waitForItem(page, "practise"), 40);
                    // A new player's round: ten of the first twenty elements, asked by name.
                    const asking = (all) => rightCell(all) && named(all, "cell118");
                    // The screen as drawn after the last answer, when it already shows the next
                    // question.
                    let next = null;
                    for (let answer = 0; answer < 10; ++answer) {
                        const list = next && asking(next) ? next
                            : await waitFor(page, asking, `practice question ${answer + 1}`);
                        const cell = rightCell(list);
                        assert.ok(Number(cell.slice(4)) <= 20, `${cell} is in the starter set`);
                        const asked = named(list, "question").text;
                        await tapItem(page, named(list, answer < 6 ? cell : cell === "cell1" ? "cell2" : "cell1"), 40);
                        next = await waitFor(page, (all) => answer === 9 ||
                            (named(all, "question") || {}).text !== asked, `the question after ${answer + 1}`);
                    }
                    const results = await waitFor(page, (all) => named(all, "practiseAgain"),
                        "the practice results", 5000);
                    assert.equal(named(results, "practiceScore").text, "6 of 10 right");
                    assert.deepEqual(layoutFaults(results, screen), []);
                    await picture(page, `${shape} practice results`);

                    await tapItem(page, named(results, "practiceKnowledge"), 40);
                    const board = await waitFor(page, (all) => named(all, "knownCount"), "what you know");
                    // Ten met today: none known yet, the count says so.
                    assert.equal(named(board, "knownCount").text, "0 of 118 known");
                    assert.deepEqual(layoutFaults(board, screen), []);
                    await picture(page, `${shape} what you know`);
                    assert.equal(await page.evaluate(() =>
                        window.elementQuiz.module.browserStorage.settled()), true);
                    await page.reload();
                    // One tap, as soon as the quiz menu is drawn.
                    await tapItem(page, await waitForItem(page, "whatYouKnow"), 40);
                    const again = await waitFor(page, (all) => named(all, "knownCount") &&
                        all.some((item) => item.text === "Learning: 10"), "the history after a reload");
                    assert.ok(again.some((item) => item.text === "Not seen: 108"));

                    await tapItem(page, named(again, "knowledgeToMenu"), 40);
                    await tapItem(page, await waitForItem(page, "explore"), 40);
                    await tapItem(page, await waitForItem(page, "cell26"), 40);
                    const card = await waitFor(page, (all) => (named(all, "elementName") || {}).text === "Iron",
                        "iron on the card");
                    assert.equal(named(card, "elementNumber").text, "Atomic number 26 · Metal");
                    assert.equal(named(card, "elementFacts").text, "The main metal in steel");
                    assert.deepEqual(layoutFaults(card, screen), []);
                    await picture(page, `${shape} explore`);
                    await tapItem(page, named(card, "exploreToMenu"), 40);
                    await waitForItem(page, "quiz10");
                });
            });
        }
    });
});
