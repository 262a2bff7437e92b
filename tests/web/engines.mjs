// The three browser engines the game is played in, behind one small interface, so that a
// test's body runs unchanged in each: Chromium (Debian's, through Playwright), Firefox ESR
// (Debian's, through Puppeteer over WebDriver BiDi) and WebKit (Debian's WebKitGTK
// MiniBrowser, through its WebDriver). Every engine gives
//   engine:  launch({ webgl }) -> browser (webgl: false turns the browser's WebGL off)
//   browser: newContext(screen, siteUrl) -> context, close()
//   context: siteUrl, newPage(), addInitScript(fn), setOffline(on), problems(), close()
//   page:    goto(url), reload(), close(), evaluate(fn, arg), waitForFunction(fn, arg, options),
//            waitForTimeout(ms), screenshot({ path }), viewportSize(), setViewportSize(size),
//            tap(x, y, holdMs), swipe(from, to, durationMs), context()
// A context is a fresh profile: nothing stored by another context is seen in it.
import { spawn, execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import http from "node:http";
import net from "node:net";

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Every helper process started here ends with the tests, however they end.
const helpers = new Set();
export function helper(command, args, options) {
    const child = spawn(command, args, options);
    helpers.add(child);
    child.on("exit", () => helpers.delete(child));
    return child;
}
process.on("exit", () => {
    for (const child of helpers) child.kill();
});
for (const signal of ["SIGINT", "SIGTERM"]) {
    process.once(signal, () => {
        for (const child of helpers) child.kill();
        process.exit(130);
    });
}

function onPath(names, variable) {
    if (process.env[variable]) return process.env[variable];
    for (const name of names) {
        try {
            return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
        } catch {
            // not this one
        }
    }
    throw new Error(`none of ${names.join(", ")} on PATH (set ${variable})`);
}

// Polls fn in the page until it gives something true; gives that.
async function poll(page, fn, arg, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
        const value = await page.evaluate(fn, arg);
        if (value) return value;
        if (Date.now() > end) throw new Error(`timed out after ${timeout} ms waiting for ${fn}`);
        await sleep(50);
    }
}

// An X server of its own for a browser that needs a display; with a window manager that
// gives every window the whole screen, or none (each window then keeps the size it is
// given). Stops with the returned function.
async function startDisplay(width, height, { windowManager = true } = {}) {
    const server = helper("Xvfb", ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`,
        "-nolisten", "tcp"], { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    const display = await new Promise((ok, fail) => {
        server.stdio[3].on("data", (data) => ok(`:${String(data).trim()}`));
        server.on("exit", (code) => fail(new Error(`Xvfb ended (${code})`)));
    });
    const manager = windowManager ? helper("matchbox-window-manager", ["-use_titlebar", "no"], {
        env: { ...process.env, DISPLAY: display }, stdio: "ignore",
    }) : null;
    return {
        display,
        stop: () => {
            manager?.kill();
            server.kill();
        },
    };
}

// A sound server of its own with a null sink shaped like a common sound card, for a browser
// that plays sound only where the system has an output (the machine may have none). Gives
// the environment that leads a browser to it; stops with the returned function.
async function startSoundServer() {
    const folder = mkdtempSync(join(tmpdir(), "browser-sound-"));
    for (const sub of ["home", "runtime", "state"]) mkdirSync(join(folder, sub));
    const socket = join(folder, "native");
    writeFileSync(join(folder, "server.pa"),
        "load-module module-null-sink sink_name=speaker rate=48000 channels=2\n" +
        `load-module module-native-protocol-unix auth-anonymous=1 socket=${socket}\n` +
        "set-default-sink speaker\n");
    writeFileSync(join(folder, "client.conf"), `autospawn = no\ndefault-server = unix:${socket}\n`);
    const env = {
        HOME: join(folder, "home"), XDG_RUNTIME_DIR: join(folder, "runtime"),
        PULSE_RUNTIME_PATH: join(folder, "runtime"), PULSE_STATE_PATH: join(folder, "state"),
        PULSE_CLIENTCONFIG: join(folder, "client.conf"),
        DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(folder, "no-bus")}`,
    };
    const { DISPLAY, PULSE_SERVER, ...rest } = process.env;
    const daemon = helper("pulseaudio", ["--daemonize=no", "--system=false", "--use-pid-file=no",
        "--exit-idle-time=-1", "--disallow-exit", "--realtime=no", "--high-priority=no", "-n",
        "-F", join(folder, "server.pa")], { env: { ...rest, ...env }, stdio: "ignore" });
    for (let tries = 0; ; ++tries) {
        try {
            execFileSync("pactl", [`--server=unix:${socket}`, "info"], { stdio: "ignore" });
            break;
        } catch (error) {
            if (tries > 100 || daemon.exitCode !== null) throw new Error("the sound server did not start");
            await sleep(50);
        }
    }
    return {
        env: { PULSE_SERVER: `unix:${socket}`, PULSE_CLIENTCONFIG: join(folder, "client.conf") },
        stop: () => {
            daemon.kill();
            rmSync(folder, { recursive: true, force: true });
        },
    };
}

async function freePort() {
    return new Promise((ok) => {
        const probe = net.createServer();
        probe.listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => ok(port));
        });
    });
}

// ---------------------------------------------------------------------------------------
// Chromium: Playwright's own pages, touch through the DevTools protocol.

class ChromiumPage {
    constructor(page, context) {
        this.page = page;
        this.owner = context;
    }
    context() { return this.owner; }
    goto(url) { return this.page.goto(url); }
    reload() { return this.page.reload(); }
    close() { return this.page.close(); }
    evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
    waitForFunction(fn, arg, options) { return this.page.waitForFunction(fn, arg, options); }
    waitForTimeout(ms) { return this.page.waitForTimeout(ms); }
    screenshot(options) { return this.page.screenshot(options); }
    viewportSize() { return this.page.viewportSize(); }
    setViewportSize(size) { return this.page.setViewportSize(size); }
    // The DevTools protocol, for what only Chromium has (the benchmarks' slowed processor).
    cdp() { return this.page.context().newCDPSession(this.page); }
    // The release is sent holdMs after the touch, not after the page has handled it: a busy
    // page would otherwise stretch a short tap past what it is meant to test.
    async tap(x, y, holdMs) {
        const session = await this.page.context().newCDPSession(this.page);
        const touched = session.send("Input.dispatchTouchEvent", {
            type: "touchStart",
            touchPoints: [{ x, y, radiusX: 4, radiusY: 4, force: 1 }],
        });
        await sleep(holdMs);
        const released = session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        await Promise.all([touched, released]);
        await session.detach();
    }
    async swipe(from, to, durationMs) {
        const session = await this.page.context().newCDPSession(this.page);
        const steps = 12;
        await session.send("Input.dispatchTouchEvent", {
            type: "touchStart", touchPoints: [{ x: from.x, y: from.y }],
        });
        for (let step = 1; step <= steps; ++step) {
            await sleep(durationMs / steps);
            await session.send("Input.dispatchTouchEvent", {
                type: "touchMove",
                touchPoints: [{
                    x: from.x + ((to.x - from.x) * step) / steps,
                    y: from.y + ((to.y - from.y) * step) / steps,
                }],
            });
        }
        await sleep(150);
        await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        await session.detach();
    }
}

// WebGL drawn in software, by Mesa's llvmpipe (as WebKit draws it on its display) or by
// Chromium's own SwiftShader: the same calls and the same canvas, at the same
// pixel ratio and multisampling. The tests take llvmpipe, which draws their frames at a pixel
// ratio of 3 in about half of SwiftShader's time (those frames were most of the tests'
// processor time); the benchmarks keep SwiftShader, which their figures were taken with.
const softwareGlArgs = {
    llvmpipe: ["--use-angle=gl-egl"],
    swiftshader: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
};

// Debian's Chromium through Playwright itself, headless: for the engine below, and for tests
// of what only Playwright's own contexts show.
export async function launchChromium({ webgl = true, softwareGl = "llvmpipe" } = {}) {
    const { chromium: playwright } = await import("playwright-core");
    if (!softwareGlArgs[softwareGl]) throw new Error(`no software WebGL called ${softwareGl}`);
    return playwright.launch({
        executablePath: onPath(["chromium", "chromium-browser", "google-chrome"], "CHROMIUM"),
        headless: true,
        // No calls home from the browser itself.
        args: [
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--disable-quic",
            "--no-first-run",
            ...softwareGlArgs[softwareGl],
            "--ignore-gpu-blocklist",
            ...(webgl ? [] : ["--disable-webgl", "--disable-3d-apis"]),
        ],
    });
}

const chromium = {
    name: "chromium",
    // Its taps last as long as they are told to.
    timedTaps: true,
    async launch({ webgl = true, softwareGl } = {}) {
        const browser = await launchChromium({ webgl, softwareGl });
        return {
            async newContext(screen, siteUrl, { locale } = {}) {
                const context = await browser.newContext({
                    locale,
                    viewport: { width: screen.width, height: screen.height },
                    deviceScaleFactor: screen.scale,
                    isMobile: true,
                    hasTouch: true,
                    serviceWorkers: "allow",
                });
                const found = [];
                const origin = new URL(siteUrl).origin;
                context.on("request", (request) => {
                    const url = request.url();
                    if (!url.startsWith("data:") && !url.startsWith("blob:") &&
                        new URL(url).origin !== origin)
                        found.push(`request outside the origin: ${url}`);
                });
                const wrapper = {
                    siteUrl,
                    async newPage() { return new ChromiumPage(await context.newPage(), wrapper); },
                    addInitScript: (fn, arg) => context.addInitScript(fn, arg),
                    setOffline: (offline) => context.setOffline(offline),
                    problems: async () => found,
                    close: () => context.close(),
                };
                context.on("page", (page) => {
                    page.on("console", (message) => {
                        if (message.type() === "error") found.push(`console error: ${message.text()}`);
                    });
                    page.on("pageerror", (error) => found.push(`page error: ${error.message}`));
                });
                return wrapper;
            },
            close: () => browser.close(),
        };
    },
};

// ---------------------------------------------------------------------------------------
// Firefox: Puppeteer over WebDriver BiDi, in a window of its own display (headless Firefox
// has no WebGL). Touch through BiDi's touch pointer.

class FirefoxPage {
    constructor(page, context, screen) {
        this.page = page;
        this.owner = context;
        this.size = { width: screen.width, height: screen.height };
        this.scale = screen.scale;
    }
    context() { return this.owner; }
    goto(url) { return this.page.goto(url); }
    reload() { return this.page.reload(); }
    close() { return this.page.close(); }
    evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
    waitForFunction(fn, arg, options = {}) { return poll(this, fn, arg, options.timeout); }
    waitForTimeout(ms) { return sleep(ms); }
    screenshot(options) { return this.page.screenshot(options); }
    viewportSize() { return { ...this.size }; }
    async setViewportSize(size) {
        this.size = { width: size.width, height: size.height };
        await this.page.setViewport({
            ...this.size, deviceScaleFactor: this.scale, isMobile: true, hasTouch: true,
        });
    }
    // One sequence of actions: the release follows holdMs after the page has handled the
    // touch.
    tap(x, y, holdMs) {
        return this.page.mainFrame().browsingContext.performActions([{
            type: "pointer", id: "finger", parameters: { pointerType: "touch" },
            actions: [
                { type: "pointerMove", x: Math.round(x), y: Math.round(y) },
                { type: "pointerDown", button: 0 },
                { type: "pause", duration: Math.round(holdMs) },
                { type: "pointerUp", button: 0 },
            ],
        }]);
    }
    async swipe(from, to, durationMs) {
        const steps = 12;
        await this.page.touchscreen.touchStart(from.x, from.y);
        for (let step = 1; step <= steps; ++step) {
            await sleep(durationMs / steps);
            await this.page.touchscreen.touchMove(from.x + ((to.x - from.x) * step) / steps,
                from.y + ((to.y - from.y) * step) / steps);
        }
        await sleep(150);
        await this.page.touchscreen.touchEnd();
    }
}

const firefox = {
    name: "firefox",
    // Its driver starts a tap's hold once the page has handled the touch: a tap lasts at
    // least that long.
    timedTaps: false,
    async launch({ webgl = true } = {}) {
        const { default: puppeteer } = await import("puppeteer-core");
        const screen = await startDisplay(1280, 1024);
        const sound = await startSoundServer();
        const browser = await puppeteer.launch({
            browser: "firefox",
            executablePath: onPath(["firefox-esr", "firefox"], "FIREFOX"),
            headless: false,
            env: { ...process.env, DISPLAY: screen.display, ...sound.env },
            extraPrefsFirefox: {
                // Nothing fetched from elsewhere by the browser itself.
                "app.update.enabled": false,
                "browser.safebrowsing.malware.enabled": false,
                "browser.safebrowsing.phishing.enabled": false,
                "network.captive-portal-service.enabled": false,
                "network.connectivity-service.enabled": false,
                "extensions.getAddons.cache.enabled": false,
                "datareporting.policy.dataSubmissionEnabled": false,
                "webgl.disabled": !webgl,
            },
        });
        return {
            async newContext(shape, siteUrl) {
                const context = await browser.createBrowserContext();
                const found = [];
                const origin = new URL(siteUrl).origin;
                const initScripts = [];
                const pages = [];
                let offline = false;
                const prepare = async (page) => {
                    for (const [fn, arg] of initScripts) await page.evaluateOnNewDocument(fn, arg);
                    if (offline) await page.setOfflineMode(true);
                };
                const wrapper = {
                    siteUrl,
                    async newPage() {
                        const page = await context.newPage();
                        page.on("console", (message) => {
                            if (message.type() === "error") found.push(`console error: ${message.text()}`);
                        });
                        page.on("pageerror", (error) => found.push(`page error: ${error.message}`));
                        page.on("request", (request) => {
                            const url = request.url();
                            if (/^(https?|wss?):/.test(url) && new URL(url).origin !== origin)
                                found.push(`request outside the origin: ${url}`);
                        });
                        const wrapped = new FirefoxPage(page, wrapper, shape);
                        await wrapped.setViewportSize(shape);
                        await prepare(page);
                        pages.push(page);
                        return wrapped;
                    },
                    async addInitScript(fn, arg) {
                        initScripts.push([fn, arg]);
                        for (const page of pages) await page.evaluateOnNewDocument(fn, arg);
                    },
                    async setOffline(on) {
                        offline = on;
                        for (const page of pages) if (!page.isClosed()) await page.setOfflineMode(on);
                    },
                    problems: async () => found,
                    close: () => context.close(),
                };
                return wrapper;
            },
            async close() {
                await browser.close();
                screen.stop();
                sound.stop();
            },
        };
    },
};

// ---------------------------------------------------------------------------------------
// WebKit: WebKitGTK's MiniBrowser through WebKitWebDriver (W3C WebDriver, plain HTTP), each
// page a window of the screen's size (set as the window's rect, so a page can be turned) on
// a display of its pixel ratio (GDK_SCALE). Its driver has no
// touch input: taps and swipes are its pointer actions, which reach the page as a mouse. It
// has neither init scripts nor console events: the context's own proxy in front of the site
// adds the init scripts and a watcher of errors to every page it serves, and takes the site
// off the network on request.

// Lets the browser reach the site through a port of its own; to every HTML page it adds the
// scripts under /.harness/ (served by the proxy itself, as the page's policy allows only
// scripts of its own origin). Offline, only those are served: everything else fails as a
// lost network does.
async function startProxy(upstream, scripts) {
    const target = new URL(upstream);
    const sockets = new Set();
    let offline = false;
    const server = http.createServer((request, response) => {
        if (request.url.startsWith("/.harness/")) {
            const at = Number(request.url.slice("/.harness/".length).split(".")[0]);
            response.writeHead(200, { "Content-Type": "text/javascript", "Cache-Control": "no-store" });
            response.end(scripts[at] ?? "");
            return;
        }
        if (offline) {
            request.socket.destroy();
            return;
        }
        const path = request.url.split("?")[0];
        const page = path.endsWith("/") || path.endsWith(".html");
        const headers = { ...request.headers, host: target.host };
        if (page) delete headers["accept-encoding"];
        const forward = http.request({
            host: target.hostname, port: target.port, path: request.url, method: request.method,
            headers,
        }, (answer) => {
            if (!page || answer.statusCode !== 200) {
                response.writeHead(answer.statusCode, answer.headers);
                answer.pipe(response);
                return;
            }
            const parts = [];
            answer.on("data", (part) => parts.push(part));
            answer.on("end", () => {
                const tags = scripts.map((_, at) => `<script src="/.harness/${at}.js"></script>`).join("");
                const body = Buffer.from(Buffer.concat(parts).toString("utf8")
                    .replace(/<head>/i, `<head>${tags}`));
                const { etag, "last-modified": modified, ...kept } = answer.headers;
                response.writeHead(200, { ...kept, "content-length": body.length });
                response.end(body);
            });
        });
        forward.on("error", () => request.socket.destroy());
        request.pipe(forward);
    });
    server.on("connection", (socket) => {
        sockets.add(socket);
        socket.on("close", () => sockets.delete(socket));
    });
    await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
    return {
        url: `http://127.0.0.1:${server.address().port}${target.pathname}`,
        setOffline(on) {
            offline = on;
            if (on) for (const socket of sockets) socket.destroy();
        },
        stop() {
            for (const socket of sockets) socket.destroy();
            server.close();
        },
    };
}

// Keeps what a page would have logged as an error, in its tab's session storage so that a
// reload keeps it too; the harness reads it back.
function watchErrors() {
    const key = "harness-problems";
    const keep = (text) => {
        const list = JSON.parse(sessionStorage.getItem(key) || "[]");
        list.push(text);
        sessionStorage.setItem(key, JSON.stringify(list));
    };
    const error = console.error;
    console.error = (...parts) => {
        keep(`console error: ${parts.map(String).join(" ")}`);
        error.apply(console, parts);
    };
    window.addEventListener("error", (event) => keep(`page error: ${event.message ||
        (event.target && event.target.src) || "an error"}` +
        (event.error && event.error.stack ? `\n${event.error.stack}` : "")), true);
    // WebKit's stack of an error leaves out its message: both are kept.
    window.addEventListener("unhandledrejection", (event) => keep(`page error: unhandled ` +
        `rejection: ${event.reason}${event.reason && event.reason.stack ? `\n${event.reason.stack}` : ""}`));
}

function problemsOfPage() {
    const list = JSON.parse(sessionStorage.getItem("harness-problems") || "[]");
    sessionStorage.removeItem("harness-problems");
    for (const entry of performance.getEntriesByType("resource")) {
        const url = new URL(entry.name);
        if (/^(https?|wss?):$/.test(url.protocol) && url.origin !== location.origin)
            list.push(`request outside the origin: ${entry.name}`);
    }
    return list;
}

class WebDriver {
    constructor(base) {
        this.base = base;
    }
    async call(method, path, body) {
        const response = await fetch(this.base + path, {
            method,
            headers: { "content-type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (answer.value && answer.value.error)
            throw new Error(`WebDriver ${method} ${path}: ${answer.value.error}: ${answer.value.message}`);
        return answer.value;
    }
}

class WebKitPage {
    constructor(session, handle, context, screen) {
        this.session = session;
        this.handle = handle;
        this.owner = context;
        this.size = { width: screen.width, height: screen.height };
        this.closed = false;
    }
    context() { return this.owner; }
    // Every command goes to this page's window.
    async call(method, path, body) {
        await this.owner.focus(this);
        return this.session.call(method, path, body);
    }
    goto(url) { return this.call("POST", "/url", { url }); }
    async reload() {
        this.owner.keep(await this.evaluate(problemsOfPage));
        await this.call("POST", "/refresh", {});
    }
    close() { return this.owner.closePage(this); }
    async evaluate(fn, arg = null) {
        // What the page threw comes back as "thrown": a field called "error" would read as the
        // driver's own error. WebKit's stack of an error leaves out its message.
        const script = `const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${fn})(arguments[0])).then(
                (value) => done({ value: value === undefined ? undefined : JSON.stringify(value) }),
                (error) => done({ thrown: String(error) + (error && error.stack ? "\\n" + error.stack : "") }));`;
        let result;
        try {
            result = await this.call("POST", "/execute/async", { script, args: [arg] });
        } catch (error) {
            // Every answer above is a plain object of strings, which the driver always reads:
            // this is what WebKitWebDriver answers when the page's web process ends while the
            // script runs (tried by killing it); the next command finds the session deleted.
            if (/Could not parse script result/.test(error.message))
                throw new Error(`the page's web process ended during the script: ${error.message}`);
            throw error;
        }
        if (result.thrown) throw new Error(`in the page: ${result.thrown}`);
        return result.value === undefined || result.value === null ? undefined : JSON.parse(result.value);
    }
    waitForFunction(fn, arg, options = {}) { return poll(this, fn, arg, options.timeout); }
    waitForTimeout(ms) { return sleep(ms); }
    // Once the page has drawn what it now holds: the driver takes what was last composited.
    async screenshot({ path }) {
        await this.evaluate(() => new Promise((done) =>
            requestAnimationFrame(() => requestAnimationFrame(done))));
        writeFileSync(path, Buffer.from(await this.call("GET", "/screenshot"), "base64"));
    }
    viewportSize() { return { ...this.size }; }
    // The window is the page: MiniBrowser in full screen shows no toolbar, and with no window
    // manager to hold it to the display's size it takes the size it is given.
    async setViewportSize(size) {
        this.size = { width: size.width, height: size.height };
        await this.call("POST", "/window/rect", { x: 0, y: 0, ...this.size });
    }
    pointer(actions) {
        return this.call("POST", "/actions", {
            actions: [{ type: "pointer", id: "finger", parameters: { pointerType: "mouse" }, actions }],
        });
    }
    // The driver waits for the page to handle each press, and its own pauses last 100 ms and
    // more: a short tap is a press and a release in one go, as short as the page lets it
    // be; a longer one is released holdMs after the press was sent.
    async tap(x, y, holdMs) {
        const over = { type: "pointerMove", x: Math.round(x), y: Math.round(y), duration: 0 };
        if (holdMs < 50) {
            await this.pointer([over, { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }]);
            return;
        }
        await this.pointer([over]);
        const pressed = Date.now();
        await this.pointer([{ type: "pointerDown", button: 0 }]);
        await sleep(holdMs - (Date.now() - pressed));
        await this.pointer([{ type: "pointerUp", button: 0 }]);
    }
    // In steps, as a finger moves: the list under it must see it glide.
    swipe(from, to, durationMs) {
        const steps = 12;
        const moves = [];
        for (let step = 1; step <= steps; ++step) {
            moves.push({
                type: "pointerMove", duration: Math.round(durationMs / steps),
                x: Math.round(from.x + ((to.x - from.x) * step) / steps),
                y: Math.round(from.y + ((to.y - from.y) * step) / steps),
            });
        }
        return this.pointer([
            { type: "pointerMove", x: Math.round(from.x), y: Math.round(from.y), duration: 0 },
            { type: "pointerDown", button: 0 },
            ...moves,
            { type: "pause", duration: 150 },
            { type: "pointerUp", button: 0 },
        ]);
    }
}

// WebKitGTK 2.50's JavaScriptCore, compiling WebAssembly on threads of its own while the page
// runs it, now and then leaves a start's memory corrupted (about 1 fresh visit in 15, never
// in Chromium or Firefox; README, "Tested on"). Its compilers then work on the
// page's thread: the same tiers and the same code, made at the moment it is needed.
// ELEMENT_QUIZ_WEBKIT_CONCURRENT_JIT=1 (or launch's asShipped) runs WebKit as it ships, to
// try a newer one, or to time what a player gets.
export const webkitAsShipped = () => process.env.ELEMENT_QUIZ_WEBKIT_CONCURRENT_JIT === "1";
function javaScriptCoreOptions(asShipped) {
    return asShipped || webkitAsShipped() ? {} : { JSC_useConcurrentJIT: "false" };
}

const miniBrowser = () => process.env.MINIBROWSER ||
    execFileSync("sh", ["-c", "ls /usr/lib/*/webkit2gtk-4.1/MiniBrowser | head -1"]).toString().trim();

const webkit = {
    name: "webkit",
    // A tap lasts at least as long as the page takes to handle its press.
    timedTaps: false,
    async launch({ webgl = true, asShipped = false } = {}) {
        // One display and driver for each pixel ratio, made when first asked for, square so
        // that the screen fits it either way round.
        const drivers = new Map();
        const sound = await startSoundServer();
        const driverFor = async (screen) => {
            const key = screen.scale;
            const side = Math.max(screen.width, screen.height) * screen.scale;
            if (!drivers.has(key)) drivers.set(key, (async () => {
                const shown = await startDisplay(side, side, { windowManager: false });
                const port = await freePort();
                const process_ = helper(onPath(["WebKitWebDriver"], "WEBKIT_WEBDRIVER"), [`--port=${port}`], {
                    env: { ...process.env, ...sound.env, ...javaScriptCoreOptions(asShipped),
                        DISPLAY: shown.display, GDK_SCALE: String(screen.scale) },
                    stdio: "ignore",
                });
                const driver = new WebDriver(`http://127.0.0.1:${port}`);
                for (let tries = 0; ; ++tries) {
                    try {
                        await driver.call("GET", "/status");
                        break;
                    } catch (error) {
                        if (tries > 100) throw error;
                        await sleep(50);
                    }
                }
                return { driver, side, stop: () => { process_.kill(); shown.stop(); } };
            })());
            const started = await drivers.get(key);
            if (side > started.side)
                throw new Error(`a screen of ${screen.width}x${screen.height} does not fit the display`);
            return started;
        };
        return {
            async newContext(screen, siteUrl) {
                const { driver } = await driverFor(screen);
                const scripts = [`(${watchErrors})();`];
                const proxy = await startProxy(siteUrl, scripts);
                const created = await driver.call("POST", "/session", {
                    capabilities: { alwaysMatch: { "webkitgtk:browserOptions": {
                        binary: miniBrowser(),
                        args: ["--automation", "--full-screen", `--enable-webgl=${webgl}`],
                    } } },
                });
                const session = new WebDriver(`${driver.base}/session/${created.sessionId}`);
                const found = [];
                let pages = [];
                let focused = await session.call("GET", "/window");
                let spare = focused;
                const wrapper = {
                    siteUrl: proxy.url,
                    keep: (list) => found.push(...(list || [])),
                    async focus(page) {
                        if (focused === page.handle) return;
                        await session.call("POST", "/window", { handle: page.handle });
                        focused = page.handle;
                    },
                    async newPage() {
                        // The session's first window serves as the first page, and again once
                        // the only page has closed (closing the last window ends the session).
                        let handle = spare;
                        spare = null;
                        if (!handle) handle = (await session.call("POST", "/window/new", { type: "window" })).handle;
                        const page = new WebKitPage(session, handle, wrapper, screen);
                        await page.setViewportSize(screen);
                        pages.push(page);
                        return page;
                    },
                    async closePage(page) {
                        if (page.closed) return;
                        try {
                            wrapper.keep(await page.evaluate(problemsOfPage));
                        } catch {
                            // A page that never loaded has nothing kept.
                        }
                        page.closed = true;
                        pages = pages.filter((other) => other !== page);
                        if (pages.length === 0 && !spare) {
                            await page.goto("about:blank");
                            spare = page.handle;
                        } else {
                            await wrapper.focus(page);
                            await session.call("DELETE", "/window");
                            focused = null;
                        }
                    },
                    addInitScript(fn, arg) {
                        scripts.push(`(${fn})(${JSON.stringify(arg ?? null)});`);
                    },
                    setOffline: (on) => proxy.setOffline(on),
                    async problems() {
                        for (const page of pages) {
                            try {
                                wrapper.keep(await page.evaluate(problemsOfPage));
                            } catch (error) {
                                found.push(`the page could not be read: ${error.message}`);
                            }
                        }
                        return found;
                    },
                    async close() {
                        try {
                            await session.call("DELETE", "");
                        } finally {
                            proxy.stop();
                        }
                    },
                };
                return wrapper;
            },
            async close() {
                for (const started of drivers.values()) (await started).stop();
                sound.stop();
            },
        };
    },
};

export const engines = { chromium, firefox, webkit };

// The engines a run plays in: all three, or those named in ELEMENT_QUIZ_ENGINES
// (comma-separated).
export function chosenEngines() {
    const names = (process.env.ELEMENT_QUIZ_ENGINES || "chromium,firefox,webkit")
        .split(",").map((name) => name.trim()).filter(Boolean);
    for (const name of names) if (!engines[name]) throw new Error(`no engine called ${name}`);
    return names.map((name) => engines[name]);
}
