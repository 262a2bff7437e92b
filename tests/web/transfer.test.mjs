// What the game costs a phone on the wire. A byte counter stands between the browser and
// the server and counts every byte sent back, headers and the service worker's fetches
// included: a first visit at 390x844 downloads the program once and at most 5 MB from the
// game's own server; a return visit downloads nothing again, served by the worker or, with
// workers blocked, answered "304 Not Modified" by the server. The same visits from a plain
// static host (no compressed copies) are measured for the README; with workers blocked its
// return visit depends on whether the browser's own cache kept the uncompressed program.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { after, before, describe, test } from "node:test";
import { chosenEngines, launchBrowser, openGame, screens, site, startServer } from "./harness.mjs";
import { startByteCounter, summary } from "./byte_counter.mjs";

const phone = screens["phone portrait"];
const program = "/element-quiz.wasm";
const limit = 5_000_000;

// Python's own static server, as anyone would first try: no compression, Last-Modified only.
async function startPlainHost() {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
        "--directory", site], { stdio: ["ignore", "pipe", "ignore"] });
    const url = await new Promise((ok, fail) => {
        let seen = "";
        server.stdout.on("data", (chunk) => {
            seen += chunk;
            const match = /port (\d+)/.exec(seen);
            if (match) ok(`http://127.0.0.1:${match[1]}/`);
        });
        server.on("exit", (code) => fail(new Error(`plain host ended (${code})`)));
    });
    return { url, stop: () => server.kill() };
}

const hosts = [
    { name: "the game's server", start: startServer, limit, ours: true },
    { name: "a plain static host", start: startPlainHost, limit: null, ours: false },
];

// Counted once, in Chromium's run: its contexts can block service workers.
const counted = chosenEngines().some((engine) => engine.name === "chromium");

let browser;
before(async () => {
    if (counted) browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
});

async function phoneContext(serviceWorkers) {
    const context = await browser.newContext({
        viewport: { width: phone.width, height: phone.height },
        deviceScaleFactor: phone.scale,
        isMobile: true,
        hasTouch: true,
        serviceWorkers,
    });
    const errors = [];
    context.on("page", (page) => {
        page.on("console", (message) => {
            if (message.type() === "error") errors.push(message.text());
        });
        page.on("pageerror", (error) => errors.push(error.message));
    });
    return { context, errors };
}

// A first visit, until the page has its first screen and the worker (where allowed) keeps
// every file for offline starts; gives what crossed the wire.
async function firstVisit(context, counter, workers) {
    const page = await openGame(context, counter);
    if (workers) {
        await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.ready;
            if (!registration.active) throw new Error("no active worker");
        });
    }
    await counter.quiet();
    return { page, crossed: summary(counter.take()) };
}

function describeCrossed({ bytes, byPath }) {
    return `${bytes} bytes (${(bytes / 1e6).toFixed(2)} MB): ` + Object.entries(byPath)
        .map(([path, entry]) => `${path} ${entry.statuses.join("+")} ${entry.bytes}`).join(", ");
}

for (const host of hosts) {
    describe(`from ${host.name}`, { skip: !counted }, () => {
        let server;
        let counter;
        before(async () => {
            server = await host.start();
            counter = await startByteCounter(server.url);
        });
        after(async () => {
            await counter?.stop();
            server?.stop();
        });

        test("a first visit downloads the program once, and a return visit nothing again",
            async (t) => {
                const { context, errors } = await phoneContext("allow");
                try {
                    const { page, crossed } = await firstVisit(context, counter, true);
                    t.diagnostic(`first visit: ${describeCrossed(crossed)}`);
                    assert.deepEqual(crossed.byPath[program].statuses, [200],
                        "the program comes once, the worker keeping the page's copy");
                    if (host.limit !== null)
                        assert.ok(crossed.bytes <= host.limit,
                            `${crossed.bytes} bytes, more than ${host.limit}`);

                    await page.reload();
                    await openGame(context, counter).then((again) => again.close());
                    await counter.quiet();
                    const returned = summary(counter.take());
                    t.diagnostic(`return visit: ${describeCrossed(returned)}`);
                    assert.equal(returned.byPath[program], undefined,
                        "the worker serves the program on a return visit");
                    assert.ok(returned.bytes < 50_000, `${returned.bytes} bytes on a return visit`);
                    assert.deepEqual(errors, []);
                } finally {
                    await context.close();
                }
            });

        if (host.ours) test("with service workers blocked, a return visit is answered 304",
            async (t) => {
                const { context, errors } = await phoneContext("block");
                try {
                    const { page } = await firstVisit(context, counter, false);
                    await page.reload();
                    await page.waitForFunction(() => window.elementQuiz.started, null,
                        { timeout: 30000 });
                    await counter.quiet();
                    const returned = summary(counter.take());
                    t.diagnostic(`return visit without a worker: ${describeCrossed(returned)}`);
                    for (const [path, entry] of Object.entries(returned.byPath))
                        assert.ok(entry.statuses.every((status) => status === 304),
                            `${path} revalidated: ${entry.statuses}`);
                    assert.deepEqual(errors, []);
                } finally {
                    await context.close();
                }
            });
    });
}
