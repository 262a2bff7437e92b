// A player's visit on each shape of phone and tablet: the language chosen with a short tap,
// a quiz of 10 answered with taps, the results, and back to the quiz menu; then the record
// and the language are still there after a reload and in a new tab after the first closed.
// The page asks nothing of another origin and logs no error on the way. In every engine.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
    answerQuiz, chosenEngines, openGame, picture, recordShown, screens, sharedBrowser, shortTapMs,
    tapItem, tapLanguage, waitFor, waitForItem,
} from "./harness.mjs";

for (const engine of chosenEngines()) describe(engine.name, () => {
    const browser = sharedBrowser(engine, before, after);

    // A short tap on English in the language list. Where the engine times its taps and the
    // machine handed the page the release late, the page saw a long tap: back to the list and
    // a short tap again, a few times at most.
    async function pickLanguageShort(page) {
        const holds = [];
        for (let tries = 0; tries < 3; ++tries) {
            if (tries) {
                await tapItem(page, await waitForItem(page, "languageMenu"));
                await waitForItem(page, "languageList");
            }
            const { held } = await tapLanguage(page, "StartGameEN", 15);
            holds.push(held);
            if (!engine.timedTaps || held < shortTapMs) return;
            await waitForItem(page, "quiz10");
        }
        assert.fail(`the taps on the language list held ${holds.map(Math.round).join(", ")} ms`);
    }

    describe("a quiz of 10 with touch taps", () => {
        for (const [shape, screen] of Object.entries(screens)) {
            test(shape, async () => {
                await browser.run(screen, async (context) => {
                    const page = await openGame(context, "?seed=7");
                    await waitForItem(page, "StartGameEN");
                    await picture(page, `${shape} language screen`);
                    // Shorter than the list's press delay: the tap must still choose the language.
                    await pickLanguageShort(page);
                    const quiz10 = await waitForItem(page, "quiz10");
                    await picture(page, `${shape} quiz menu`);
                    await tapItem(page, quiz10, 30);
                    await waitForItem(page, "cell118");
                    const shortHolds = await answerQuiz(page, 10, 7);
                    if (engine.timedTaps)
                        assert.ok(shortHolds.filter((held) => held < shortTapMs).length >= 5,
                            `short taps on the board held ${shortHolds.map(Math.round).join(", ")} ms: fewer than 5 reached the page short`);
                    await picture(page, `${shape} answered`);
                    const toMenu = await waitForItem(page, "toMenu", 5000);
                    await picture(page, `${shape} results`);
                    await tapItem(page, toMenu, 40);
                    const menu = await waitFor(page, (all) => recordShown(all, 10),
                        "the quiz menu with a record");
                    const record = recordShown(menu, 10);
                    assert.match(record, /^7 3 \d+ s$/, "7 right and 3 wrong");
                    await picture(page, `${shape} quiz menu with record`);
                    // Every write is in IndexedDB before the page goes.
                    assert.equal(await page.evaluate(() =>
                        window.elementQuiz.module.browserStorage.settled()), true);

                    await page.reload();
                    const reloaded = await waitFor(page, (all) => recordShown(all, 10),
                        "the quiz menu after a reload");
                    assert.equal(recordShown(reloaded, 10), record, "the record after a reload");
                    await page.close();

                    const again = await openGame(context);
                    const reopened = await waitFor(again, (all) => recordShown(all, 10),
                        "the quiz menu in a new tab");
                    assert.equal(recordShown(reopened, 10), record, "the record in a new tab");
                });
            });
        }
    });
});
