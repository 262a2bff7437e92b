#!/usr/bin/env python3
"""Serves the game's site on this machine only (127.0.0.1) as a static host should: the
files sent compressed (brotli or gzip, made beforehand beside each file) where the browser
takes them, `.wasm` as application/wasm, the page and its service worker never cached
stale but revalidated (each file sent with its ETag and date, so a return visit gets "304
Not Modified" in place of the file), and nothing from another origin allowed."""

import argparse
import email.utils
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
        stat = file.stat()
        # One tag for each version of each file as sent: a rebuilt file, or the same file in
        # another encoding, has another.
        tag = '"%x-%x-%s"' % (stat.st_mtime_ns, stat.st_size, encoding or "identity")
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        if self.unchanged(tag, stat.st_mtime):
            self.send_response(304)
            self.send_validators(tag, modified)
            self.end_headers()
            return
        body = file.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES[relative.suffix])
        self.send_header("Content-Length", str(len(body)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_validators(tag, modified)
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

    def unchanged(self, tag, mtime):
        """Whether the browser's copy is the file as it is now. If-None-Match decides where
        it is sent, as HTTP says; If-Modified-Since only without it."""
        tags = self.headers.get("If-None-Match")
        if tags is not None:
            return tags.strip() == "*" or tag in (t.strip().removeprefix("W/")
                                                  for t in tags.split(","))
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            when = email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError):
            return False
        return int(mtime) <= when

    def send_validators(self, tag, modified):
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        # Every file is looked at anew on every visit, so a new build reaches the player at
        # once; unchanged, it costs a 304 and no body (the worker's cache keeps the files for
        # offline starts).
        self.send_header("Cache-Control", "no-cache")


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
