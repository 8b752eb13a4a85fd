#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the built web site from one folder on 127.0.0.1, as a static host
should: each file compressed where the build left a Brotli (.br) or gzip
(.gz) copy beside it and the browser takes that encoding, the policy headers
a meta tag cannot carry, and revalidation on every request so that a new
release is seen on the next visit.

    serve_site.py FOLDER [--port N] [--log]

Prints the address ("http://127.0.0.1:PORT/") on its first line once it
listens. With --log it prints one JSON line per answered request: path,
status, encoding and the bytes of the body sent."""

import argparse
import http.server
import json
import os
import posixpath
import sys
import urllib.parse

# The page's own Content-Security-Policy is in its meta tag; this header adds
# what only a header can say (who may frame the page) and covers the files
# that have no meta tag (the service worker).
POLICY_HEADERS = {
    "Content-Security-Policy": (
        "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
        "font-src 'self'; img-src 'self'; connect-src 'self'; manifest-src 'self'; "
        "worker-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'"
    ),
    "X-Content-Type-Options": "nosniff",
    "Referrer-Policy": "no-referrer",
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Resource-Policy": "same-origin",
    # Stored copies are checked against the server on each use.
    "Cache-Control": "no-cache",
}

CONTENT_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".woff2": "font/woff2",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}

# Best first: the copies the build writes beside a file.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The codings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for item in header.split(","):
        name, _, params = item.strip().partition(";")
        quality = params.strip()
        if quality.startswith("q=") and float(quality[2:] or 0) == 0:
            continue
        accepted.add(name.strip().lower())
    return accepted


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "zadacha2-site"
    sys_version = ""
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        path = self.local_path()
        if path is None:
            self.send_plain(404, "Not found")
            return
        encoding, served = self.choose_copy(path)
        stat = os.stat(served)
        # The copy's own time to the nanosecond and size: a file rewritten
        # within the same second is still a new file.
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}"'
        if tag in [item.strip() for item in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_common_headers()
            self.send_header("ETag", tag)
            self.end_headers()
            self.note(304, encoding, 0)
            return
        self.send_response(200)
        self.send_common_headers()
        self.send_header("Content-Type", self.content_type(path))
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("ETag", tag)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        sent = 0
        if send_body:
            with open(served, "rb") as body:
                data = body.read()
            self.wfile.write(data)
            sent = len(data)
        self.note(200, encoding, sent)

    def local_path(self):
        """The file a request names inside the folder; None outside it or missing."""
        url_path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        parts = [part for part in posixpath.normpath(url_path).split("/") if part]
        if any(part.startswith(".") for part in parts):
            return None
        path = os.path.join(self.server.folder, *parts)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if os.path.splitext(path)[1] in (".br", ".gz") or not os.path.isfile(path):
            return None
        return path

    def choose_copy(self, path):
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return encoding, path + suffix
        return None, path

    @staticmethod
    def content_type(path):
        return CONTENT_TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def send_common_headers(self):
        for name, value in POLICY_HEADERS.items():
            self.send_header(name, value)
        self.send_header("Vary", "Accept-Encoding")

    def send_plain(self, status, text):
        body = text.encode()
        self.send_response(status)
        self.send_common_headers()
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)
        self.note(status, None, len(body))

    def note(self, status, encoding, sent):
        if self.server.log:
            line = {"path": urllib.parse.urlsplit(self.path).path, "status": status,
                    "encoding": encoding, "bytes": sent}
            print(json.dumps(line), flush=True)

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, folder, port, log):
        super().__init__(("127.0.0.1", port), SiteHandler)
        self.folder = os.path.abspath(folder)
        self.log = log


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=0, help="0: any free port")
    parser.add_argument("--log", action="store_true", help="a JSON line per request")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"{args.folder} has no index.html: build the site first")
    server = SiteServer(args.folder, args.port, args.log)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
