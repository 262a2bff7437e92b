// The settings in the browser when its storage fails or holds what it should not. Each row
// sets the browser up (IndexedDB taken away or refusing, the site's lock held by the page
// itself, the database written beforehand from a page of the site), then plays the start as
// a player does: the first screen, English chosen, the quiz menu and its notice, then a
// reload.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
    chosenEngines, named, openGame, recordShown, root, screens, sharedBrowser, tapLanguage,
    waitFor,
} from "./harness.mjs";

// The database is tampered with through Chromium's pages; the other engines play the
// same storage code.
const chromium = chosenEngines().find((engine) => engine.name === "chromium");
const phone = screens["phone portrait"];
const english = Object.fromEntries(readFileSync(join(root, "content/texts/en.tsv"), "utf8")
    .split("\n").filter(Boolean).map((line) => line.split("\t")));
const lockName = "element-quiz-settings";

// The settings file as the game writes it, as the database holds it.
const settingsFile = (values, timestamp = "now") =>
    ({ key: "/settings/element-quiz/settings.json", text: JSON.stringify(values), timestamp });

// Run in a page of the site before the game's: the database made as the row has it.
async function writeDatabase({ version, store, entries }) {
    const request = (made) => new Promise((ok, fail) => {
        made.onsuccess = () => ok(made.result);
        made.onerror = () => fail(made.error);
    });
    await request(indexedDB.deleteDatabase("/settings"));
    const opening = indexedDB.open("/settings", version);
    opening.onupgradeneeded = () => {
        if (store) opening.result.createObjectStore(store).createIndex("timestamp", "timestamp");
    };
    const db = await request(opening);
    if (store && entries.length) {
        const transaction = db.transaction([store], "readwrite");
        for (const entry of entries) {
            transaction.objectStore(store).put({
                timestamp: entry.timestamp === "now" ? new Date() : entry.timestamp,
                mode: 0o100644,
                contents: new TextEncoder().encode(entry.text),
            }, entry.key);
        }
        await new Promise((ok) => {
            transaction.oncomplete = ok;
        });
    }
    db.close();
}

const noIndexedDB = () => Object.defineProperty(window, "indexedDB", {
    get: () => undefined, configurable: true,
});
const refusingIndexedDB = () => {
    IDBFactory.prototype.open = () => {
        throw new DOMException("The user denied permission to access the database.",
            "SecurityError");
    };
};

// starts: the first screen; notice: what the quiz menu says once English is chosen (an own
// text's key); afterRelease: what it says once the held lock is let go; reload: the first
// screen and the notice after a reload; setAside: whether a copy was kept beside the game's
// database; record10: the record the quiz menu shows for 10 questions.
const rows = [
    {
        name: "without IndexedDB the game plays on, telling that nothing is kept",
        init: noIndexedDB,
        starts: "language", notice: "save_not_kept", reload: { starts: "language" },
    },
    {
        name: "IndexedDB refusing counts as none",
        init: refusingIndexedDB,
        starts: "language", notice: "save_not_kept", reload: { starts: "language" },
    },
    {
        name: "a full storage fails the save, and the notice says so",
        init: () => {
            IDBObjectStore.prototype.put = () => {
                throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
            };
        },
        starts: "language", notice: "save_failed", reload: { starts: "language" },
    },
    {
        name: "a save that does not finish in time fails, and is tried again",
        holdLock: true,
        starts: "language", notice: "save_failed", afterRelease: null,
        reload: { starts: "quiz menu", notice: null },
    },
    {
        name: "an entry of the wrong shape is set aside, the player told once",
        database: { version: 21, store: "FILE_DATA",
            entries: [settingsFile({ lang: "en" }, "yesterday")] },
        starts: "language", notice: "settings_unreadable", setAside: true,
        reload: { starts: "quiz menu", notice: null },
    },
    {
        name: "a database of a newer version is set aside and made anew",
        database: { version: 22, store: "FILE_DATA", entries: [settingsFile({ lang: "en" })] },
        starts: "language", notice: "settings_unreadable", setAside: true,
        reload: { starts: "quiz menu", notice: null },
    },
    {
        name: "a database without its store is set aside and made anew",
        database: { version: 21, store: "elsewhere", entries: [settingsFile({ lang: "en" })] },
        starts: "language", notice: "settings_unreadable", setAside: true,
        reload: { starts: "quiz menu", notice: null },
    },
    {
        name: "a stored language that is a number is no language",
        database: { version: 21, store: "FILE_DATA", entries: [settingsFile({ lang: 12345 })] },
        starts: "language", notice: null, reload: { starts: "quiz menu", notice: null },
    },
    {
        name: "a stored language that is none of the 40 is no language",
        database: { version: 21, store: "FILE_DATA", entries: [settingsFile({ lang: "xx" })] },
        starts: "language", notice: null, reload: { starts: "quiz menu", notice: null },
    },
    {
        name: "a record that cannot be is no record",
        database: { version: 21, store: "FILE_DATA", entries: [settingsFile({
            lang: "en", kysymyksiaAlussa: 10,
            oikEnnatys10: 999, vaarEnnatys10: -5, timeEnnatys10: "fast",
        })] },
        starts: "quiz menu", notice: null, record10: null,
        reload: { starts: "quiz menu", notice: null },
    },
];

const onScreen = {
    language: (list) => named(list, "languageList"),
    "quiz menu": (list) => named(list, "quiz10"),
};
const noticeOf = (list) => (named(list, "saveNotice") || {}).text || null;

async function expectScreen(page, starts, notice) {
    const list = await waitFor(page, onScreen[starts], `the ${starts} screen`);
    if (starts !== "quiz menu") return list;
    // A text's %1 stands for where the unreadable settings were kept.
    const wanted = notice ? english[notice].replace("%1", "/settings.set-aside-") : null;
    const matches = (text) => text === wanted || (notice === "settings_unreadable" &&
        text !== null && text.startsWith(wanted));
    // A failed save is told once it has waited its few seconds.
    const shown = await waitFor(page, (all) => onScreen[starts](all) && matches(noticeOf(all)),
        `the notice ${JSON.stringify(wanted)} (shown: ${JSON.stringify(noticeOf(list))})`, 12000);
    return shown;
}

if (chromium) describe("stored settings", () => {
    const browser = sharedBrowser(chromium, before, after);
    for (const row of rows) {
        test(row.name, async () => {
            await browser.run(phone, async (context, server) => {
                if (row.init) await context.addInitScript(row.init);
                if (row.database) {
                    // The style sheet stands for a page of the site.
                    const setUp = await context.newPage();
                    await setUp.goto(server.url + "page.css");
                    await setUp.evaluate(writeDatabase, row.database);
                    await setUp.close();
                }
                const page = await openGame(context);
                await expectScreen(page, row.starts, null);
                // Held once the game has read its settings: its next save waits in vain.
                if (row.holdLock) {
                    await page.evaluate((name) => new Promise((held) => {
                        navigator.locks.request(name, () => {
                            held();
                            return new Promise((release) => {
                                window.releaseLock = release;
                            });
                        });
                    }), lockName);
                }
                if (row.starts === "language") await tapLanguage(page, "StartGameEN");
                const menu = await expectScreen(page, "quiz menu", row.notice);
                if ("record10" in row) assert.equal(recordShown(menu, 10), row.record10);
                if (row.holdLock) {
                    await page.evaluate(() => window.releaseLock());
                    await expectScreen(page, "quiz menu", row.afterRelease);
                }
                if (row.setAside) {
                    const names = await page.evaluate(async () =>
                        (await indexedDB.databases()).map((db) => db.name));
                    assert.ok(names.some((name) => name.startsWith("/settings.set-aside-")),
                        `a copy kept aside among ${names}`);
                }
                await page.reload();
                await expectScreen(page, row.reload.starts, row.reload.notice);
                if ("record10" in row) {
                    const again = await waitFor(page, onScreen["quiz menu"], "the quiz menu");
                    assert.equal(recordShown(again, 10), row.record10);
                }
            // The style sheet's page asks for the site's favicon.ico, which it has not.
            }, { expected: row.database ? [/status of 404 \(Not Found\)/] : [] });
        });
    }
});
