// Where a cold start's time goes in the browser: a CPU profile (CDP's Profiler) of one cold
// start of the game or the bare page, from navigation to its first frame on the screen,
// printed as the functions with the most time of their own and the wall-clock marks of the
// page. Run by hand: node bench/web/profile.mjs [SITE_FOLDER]
import { writeFileSync } from "node:fs";
import { engines } from "../../tests/web/engines.mjs";
import { openContext, screens, site, startServer } from "../../tests/web/harness.mjs";
import { watchFirstDraw } from "./first_draw.mjs";

const folder = process.argv[2] || site;
const browser = await engines.chromium.launch();
const server = await startServer(folder);
try {
    const context = await openContext(browser, screens["phone portrait"], server);
    await context.addInitScript(watchFirstDraw);
    const page = await context.newPage();
    const session = await page.cdp();
    await session.send("Profiler.enable");
    await session.send("Profiler.setSamplingInterval", { interval: 200 });
    await session.send("Profiler.start");
    await page.goto(server.url);
    await page.waitForFunction(() => window.firstFrameShownAt, null, { timeout: 60000, polling: 10 });
    const { profile } = await session.send("Profiler.stop");
    const marks = await page.evaluate(() => ({
        firstDraw: window.firstDrawAt, shown: window.firstFrameShownAt,
        resources: performance.getEntriesByType("resource").map((r) =>
            [r.name.split("/").pop(), Math.round(r.startTime), Math.round(r.responseEnd)]),
    }));
    writeFileSync("/tmp/start.cpuprofile", JSON.stringify(profile));
    const self = new Map();
    const byId = new Map(profile.nodes.map((n) => [n.id, n]));
    const dt = profile.timeDeltas;
    profile.samples.forEach((id, i) => {
        const node = byId.get(id);
        const name = `${node.callFrame.functionName || "(anonymous)"} ${node.callFrame.url.split("/").pop()}`;
        self.set(name, (self.get(name) || 0) + (dt[i + 1] || 0) / 1000);
    });
    console.log(JSON.stringify(marks));
    [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 30)
        .forEach(([name, ms]) => console.log(`${ms.toFixed(1).padStart(8)} ms  ${name}`));
} finally {
    server.stop();
    await browser.close();
}
