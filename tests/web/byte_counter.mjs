// Stands between the browser and a server on 127.0.0.1 and counts every byte the server
// sends back, headers included, as they cross the wire. Each connection is noted with the
// request it carried and the status that answered it: the servers tested here close a
// connection after one response (HTTP/1.0), and a connection carrying more is noted by its
// first request only, its bytes still all counted.
import { createServer, connect } from "node:net";

export async function startByteCounter(target) {
    const upstream = new URL(target);
    const exchanges = [];
    let lastActivity = Date.now();
    // Open: connections that have asked for something and are not closed yet. A browser may
    // open a connection ahead of need and leave it idle for a while; until it carries a
    // request it has nothing in flight (its bytes are counted whenever it does).
    const pending = new Set();
    const proxy = createServer((client) => {
        const exchange = { request: "", status: 0, bytes: 0 };
        exchanges.push(exchange);
        lastActivity = Date.now();
        client.once("close", () => {
            pending.delete(exchange);
            lastActivity = Date.now();
        });
        const server = connect(Number(upstream.port), upstream.hostname);
        let asked = "";
        let answered = "";
        client.on("data", (chunk) => {
            lastActivity = Date.now();
            if (exchange.request) return;
            pending.add(exchange);
            asked += chunk.toString("latin1");
            const line = /^(\S+) (\S+) HTTP/.exec(asked);
            if (line) exchange.request = `${line[1]} ${line[2]}`;
        });
        server.on("data", (chunk) => {
            lastActivity = Date.now();
            exchange.bytes += chunk.length;
            if (exchange.status) return;
            answered += chunk.toString("latin1", 0, Math.min(chunk.length, 64));
            const line = /^HTTP\/\d\.\d (\d{3})/.exec(answered);
            if (line) exchange.status = Number(line[1]);
        });
        // Piped, so that each side's end reaches the other only after every byte before it.
        client.pipe(server);
        server.pipe(client);
        client.on("error", () => server.destroy());
        server.on("error", () => client.destroy());
    });
    await new Promise((ready) => proxy.listen(0, "127.0.0.1", ready));
    return {
        url: `http://127.0.0.1:${proxy.address().port}${upstream.pathname}`,
        // What crossed since the last look: the exchanges, then forgotten.
        take() {
            return exchanges.splice(0);
        },
        // Resolves once no request has been in flight, and nothing has crossed, for quietMs.
        async quiet(quietMs = 500, timeoutMs = 60000) {
            const end = Date.now() + timeoutMs;
            while (pending.size > 0 || Date.now() - lastActivity < quietMs) {
                if (Date.now() > end) {
                    const asked = [...pending].map((open) => `${open.request || "?"} (${open.status}, ${open.bytes} bytes)`);
                    throw new Error(`still open after ${timeoutMs} ms: ${asked.join(", ")}`);
                }
                await new Promise((wait) => setTimeout(wait, 50));
            }
        },
        stop: () => new Promise((done) => proxy.close(done)),
    };
}

// The exchanges summed up: all bytes, and each path's responses by status.
export function summary(exchanges) {
    const byPath = {};
    let bytes = 0;
    for (const { request, status, bytes: sent } of exchanges) {
        bytes += sent;
        const path = request.split(" ")[1] || "?";
        const entry = (byPath[path] ??= { bytes: 0, statuses: [] });
        entry.bytes += sent;
        entry.statuses.push(status);
    }
    return { bytes, byPath };
}
