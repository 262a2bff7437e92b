#!/usr/bin/env python3
"""Serves the game's site on this machine only (127.0.0.1) as a static host should: the
files sent compressed (brotli or gzip, made beforehand beside each file) where the browser
takes them, `.wasm` as application/wasm, the page and its service worker never cached
stale, and nothing from another origin allowed."""

import argparse
import http.server
import os
import pathlib
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
}
# Versions of each file made beforehand, best first: (suffix, Content-Encoding).
ENCODINGS = ((".br", "br"), (".gz", "gzip"))
POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; "
          "style-src 'self' 'unsafe-inline'; img-src 'self' data: blob:; "
          "connect-src 'self'; worker-src 'self'; object-src 'none'; base-uri 'none'")


class Handler(http.server.BaseHTTPRequestHandler):
    root = pathlib.Path(".")
    quiet = False

    def log_message(self, format, *args):
        if not self.quiet:
            sys.stderr.write("%s %s\n" % (self.address_string(), format % args))

    def do_HEAD(self):
        self.serve(send_body=False)

    def do_GET(self):
        self.serve(send_body=True)

    def serve(self, send_body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        relative = pathlib.PurePosixPath(path.lstrip("/"))
        if ".." in relative.parts or relative.suffix not in TYPES:
            self.send_error(404)
            return
        file = self.root / relative
        if not file.is_file():
            self.send_error(404)
            return
        accepted = {part.split(";")[0].strip()
                    for part in self.headers.get("Accept-Encoding", "").split(",")}
        encoding = None
        for suffix, name in ENCODINGS:
            packed = file.with_name(file.name + suffix)
            if name in accepted and packed.is_file():
                file, encoding = packed, name
                break
        body = file.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES[relative.suffix])
        self.send_header("Content-Length", str(len(body)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        # The page, its worker and loader are looked at anew on every visit; the program is
        # checked against its date (the worker's cache holds it for offline starts).
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Content-Security-Policy", POLICY)
        self.end_headers()
        if send_body:
            try:
                self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                # The browser went away or stopped the download (a closed tab, a reload).
                pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", type=pathlib.Path, help="folder of the site")
    parser.add_argument("--port", type=int, default=8080, help="0 picks a free port")
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    args = parser.parse_args()
    Handler.root = args.site.resolve()
    Handler.quiet = args.quiet
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    # The port chosen, on a line of its own, for scripts that start the server with port 0.
    print("serving http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
