#!/usr/bin/env python3
"""Serves the browser build on this machine only.

usage: serve.py [FOLDER] [--port N]   (FOLDER: build/web; port 8080; 0 picks a free one)

The game runs threads on shared memory, which browsers allow only on a page
that is cross-origin isolated, so every answer carries the two headers that
make it so. Prints "serving http://127.0.0.1:PORT/" once it listens.

The game's files (the content archive above all) are sent gzip-compressed to
a browser that accepts it. Each is compressed once, before the server starts
listening, into FOLDER/.gzip-cache (named after the size and time of the file
it was made from, so a rebuilt file is compressed afresh on its first request).

Only regular files inside FOLDER are served: a path that climbs out of it, an
absolute or hidden one, or a link that leads outside is not found.
"""
import argparse
import gzip
import http.server
import os
import re
import shutil
import sys
import tempfile
import threading
import urllib.parse

CACHE = ".gzip-cache"
# What is worth compressing; images and sounds are compressed already.
COMPRESSED_TYPES = (".data", ".wasm", ".js", ".html", ".json", ".css", ".txt", ".svg")


def accepts_gzip(header):
    """Whether an Accept-Encoding value lets the answer be gzip (q=0 refuses)."""
    if not header:
        return False
    weights = {}
    for item in header.split(","):
        name, _, params = item.strip().partition(";")
        q = 1.0
        for p in params.split(";"):
            key, _, value = p.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        weights[name.strip().lower()] = q
    if "gzip" in weights:
        return weights["gzip"] > 0
    return weights.get("*", 0) > 0


class GzipCache:
    """The compressed copies of the served files, made once each."""

    def __init__(self, root):
        self.root = root
        self.folder = os.path.join(root, CACHE)
        self._locks = {}
        self._guard = threading.Lock()

    def _lock(self, rel):
        with self._guard:
            return self._locks.setdefault(rel, threading.Lock())

    def path_for(self, rel, st):
        return os.path.join(self.folder, f"{rel}.{st.st_size}-{st.st_mtime_ns}.gz")

    def open(self, rel, st):
        """The compressed copy of ROOT/rel as it is now (made if missing),
        opened; None when compressing does not make it smaller."""
        if not rel.endswith(COMPRESSED_TYPES):
            return None
        target = self.path_for(rel, st)
        # Opened under the lock: a copy is removed only under it.
        with self._lock(rel):
            if not os.path.exists(target):
                self._make(rel, target)
                now = os.stat(os.path.join(self.root, rel))
                if (now.st_size, now.st_mtime_ns) != (st.st_size, st.st_mtime_ns):
                    # Rewritten while it was being compressed: the copy may
                    # mix both versions.
                    os.remove(target)
                    return None
            if os.path.getsize(target) >= st.st_size:
                return None
            return open(target, "rb")

    def _make(self, rel, target):
        folder = os.path.dirname(target)
        os.makedirs(folder, exist_ok=True)
        # Copies made from earlier versions of the file go.
        earlier = re.compile(re.escape(os.path.basename(rel)) + r"\.\d+-\d+\.gz")
        for old in os.listdir(folder):
            if earlier.fullmatch(old) and os.path.join(folder, old) != target:
                os.remove(os.path.join(folder, old))
        # Written under a temporary name and moved into place, so a copy is
        # either whole or not there, whatever stops the server.
        fd, temp = tempfile.mkstemp(dir=folder, prefix=".part-")
        try:
            os.fchmod(fd, 0o644)
            with os.fdopen(fd, "wb") as raw, open(os.path.join(self.root, rel), "rb") as source:
                with gzip.GzipFile(fileobj=raw, mode="wb", compresslevel=9, mtime=0) as out:
                    shutil.copyfileobj(source, out, 1 << 20)
            os.replace(temp, target)
        except BaseException:
            os.unlink(temp)
            raise

    def prepare(self):
        """Compresses every file that has no up-to-date copy yet."""
        for folder, dirs, files in os.walk(self.root):
            dirs[:] = [d for d in dirs if not d.startswith(".")]
            for name in files:
                if name.startswith("."):
                    continue
                full = os.path.join(folder, name)
                if os.path.islink(full) or not os.path.isfile(full):
                    continue
                try:
                    f = self.open(os.path.relpath(full, self.root), os.stat(full))
                except OSError as e:
                    # Served as it is (a folder that cannot be written, say).
                    print(f"serve.py: {full} not compressed: {e}", file=sys.stderr)
                    continue
                if f:
                    f.close()


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def __init__(self, *args, directory, cache, **kwargs):
        self.cache = cache
        super().__init__(*args, directory=directory, **kwargs)

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        # A rebuilt game is picked up by a reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def resolve(self):
        """The served file's path relative to the folder, or None when the
        request may not have it."""
        raw = urllib.parse.urlsplit(self.path).path
        try:
            path = urllib.parse.unquote(raw, errors="strict")
        except UnicodeDecodeError:
            return None
        if not path.startswith("/") or "\\" in path or "\0" in path:
            return None
        words = [w for w in path.split("/") if w]
        if any(w in (".", "..") or w.startswith(".") for w in words):
            return None
        if not words or path.endswith("/"):
            words.append("index.html")
        rel = os.path.join(*words)
        root = os.path.realpath(self.directory)
        full = os.path.realpath(os.path.join(root, rel))
        # Links are followed only as far as they stay inside the folder.
        if os.path.commonpath([root, full]) != root or not os.path.isfile(full):
            return None
        rel = os.path.relpath(full, root)
        if any(w.startswith(".") for w in rel.split(os.sep)):
            return None
        return rel

    def send_head(self):
        rel = self.resolve()
        if rel is None:
            self.send_error(404, "File not found")
            return None
        full = os.path.join(os.path.realpath(self.directory), rel)
        try:
            st = os.stat(full)
        except OSError:
            self.send_error(404, "File not found")
            return None
        f = None
        if accepts_gzip(self.headers.get("Accept-Encoding")):
            try:
                f = self.cache.open(rel, st)
            except OSError:
                f = None  # no copy to be had: the file as it is
        packed = f is not None
        try:
            if not f:
                f = open(full, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        try:
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(full))
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            if packed:
                self.send_header("Content-Encoding", "gzip")
            if rel.endswith(COMPRESSED_TYPES):
                self.send_header("Vary", "Accept-Encoding")
            self.send_header("Last-Modified", self.date_time_string(st.st_mtime))
            self.end_headers()
            return f
        except BaseException:
            f.close()
            raise

    def log_message(self, fmt, *args):
        if os.environ.get("ORVANE_SERVE_LOG"):
            super().log_message(fmt, *args)


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that goes away mid-download (a page closed or reloaded
        # while the content still loads) is no fault of the server's.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build on 127.0.0.1.")
    parser.add_argument("folder", nargs="?", default="build/web")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        print(f"serve.py: no index.html in {args.folder} (run make web)", file=sys.stderr)
        return 1
    folder = os.path.realpath(args.folder)
    cache = GzipCache(folder)
    cache.prepare()

    def handler(*a, **kw):
        return Handler(*a, directory=folder, cache=cache, **kw)

    # Loopback only: the page is for this machine's browser.
    with Server(("127.0.0.1", args.port), handler) as server:
        print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
