// The page as a screen reader finds it, in each engine through what its driver reads of the
// engine's own accessibility tree: Chromium's through the DevTools protocol, Firefox's through
// WebDriver BiDi's accessibility locator (Puppeteer's ARIA queries), WebKit's through
// WebDriver's computed role and label. For a page of engines.mjs:
//   reader.find(role, name)   the element with that role and accessible name, once there is one
//   reader.activate(role, name)  a reader's activation of it: a click on the element itself,
//                             whatever is drawn over it
//   reader.read(role, name, fn)  fn(element) run in the page on it, for what the tree
//                             does not tell (where the element lies, say)
//   reader.at(x, y)           { role, name } of what the page's hit testing finds at that point
//                             of the viewport, as touch exploration finds it; null for nothing
//                             a reader names (the canvas, say)
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function until(find, what, timeoutMs = 10000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
        const found = await find();
        if (found) return found;
        if (Date.now() > end) throw new Error(`no ${what} for a reader`);
        await sleep(50);
    }
}

const clickIt = (element) => element.dispatchEvent(new MouseEvent("click", { bubbles: true, cancelable: true }));

// Chromium: Playwright's locators read its accessibility tree; the hit test is the page's own
// (DOM.getNodeForLocation, which skips what takes no pointer input, as the engine's
// accessibility hit test does), named by the accessibility tree's node for it.
function chromiumReader(page) {
    const locate = (role, name) => page.page.locator("#screen-copy, #screen-news")
        .getByRole(role, { name, exact: true });
    return {
        async find(role, name) {
            const found = locate(role, name);
            await found.first().waitFor();
            return found.first();
        },
        async activate(role, name) {
            await (await this.find(role, name)).dispatchEvent("click");
        },
        async read(role, name, fn) {
            return (await this.find(role, name)).evaluate(fn);
        },
        async at(x, y) {
            const session = await page.cdp();
            try {
                await session.send("DOM.getDocument", { depth: 0 });
                const { backendNodeId } = await session.send("DOM.getNodeForLocation", {
                    x: Math.round(x), y: Math.round(y), includeUserAgentShadowDOM: false,
                });
                const { nodes } = await session.send("Accessibility.getPartialAXTree",
                    { backendNodeId, fetchRelatives: false });
                const node = nodes.find((one) => one.backendDOMNodeId === backendNodeId) || nodes[0];
                const name = node && node.name ? node.name.value : "";
                return node && !node.ignored && name ? { role: node.role.value, name } : null;
            } finally {
                await session.detach();
            }
        },
    };
}

// Firefox: Puppeteer's ARIA queries go to the engine's accessibility tree through WebDriver
// BiDi; the element the page's hit test finds is named by the query that finds it.
function firefoxReader(page) {
    const query = (role, name) => `::-p-aria([name=${JSON.stringify(name)}][role="${role}"])`;
    return {
        find(role, name) {
            return until(() => page.page.$(query(role, name)), `${role} "${name}"`);
        },
        async activate(role, name) {
            await (await this.find(role, name)).evaluate(clickIt);
        },
        async read(role, name, fn) {
            return (await this.find(role, name)).evaluate(fn);
        },
        async at(x, y) {
            const hit = await page.page.evaluateHandle((px, py) => {
                const element = document.elementFromPoint(px, py);
                return element && element.closest("#screen-copy") ? element : null;
            }, x, y);
            const what = await hit.evaluate((element) => element && {
                role: element.getAttribute("role") || element.localName,
                name: element.getAttribute("aria-label") || element.textContent,
            });
            if (!what) return null;
            const named = await page.page.$$(query(what.role, what.name));
            for (const one of named)
                if (await page.page.evaluate((a, b) => a === b, one, hit)) return what;
            return null;
        },
    };
}

// WebKit: WebDriver's computed role and label are the engine's accessibility tree's.
function webkitReader(page) {
    const key = "element-6066-11e4-a52e-4f735466cecf";
    const run = (script, ...args) => page.call("POST", "/execute/sync", { script, args });
    const described = async (element) => ({
        role: await page.call("GET", `/element/${element[key]}/computedrole`),
        name: await page.call("GET", `/element/${element[key]}/computedlabel`),
    });
    // The page's elements that carry the name, those of that role by the engine's account.
    const candidates = (name) => run(`return [...document.querySelectorAll(
        "#screen-copy *, #screen-news")].filter((element) =>
        (element.getAttribute("aria-label") || element.textContent) === arguments[0]);`, name);
    return {
        find(role, name) {
            return until(async () => {
                for (const element of await candidates(name)) {
                    const seen = await described(element);
                    if (seen.role === role && seen.name === name) return element;
                }
                return null;
            }, `${role} "${name}"`);
        },
        async activate(role, name) {
            const element = await this.find(role, name);
            await run(`(${clickIt})(arguments[0]);`, element);
        },
        async read(role, name, fn) {
            return run(`return (${fn})(arguments[0]);`, await this.find(role, name));
        },
        async at(x, y) {
            const element = await run("return document.elementFromPoint(arguments[0], arguments[1]);", x, y);
            if (!element || !element[key]) return null;
            const seen = await described(element);
            return seen.name ? seen : null;
        },
    };
}

const readers = { chromium: chromiumReader, firefox: firefoxReader, webkit: webkitReader };

export function readerOf(page) {
    return readers[page.context().engineName](page);
}
