#!/usr/bin/env python3
"""The game in a real window on a private X server.

Starts Xvfb on a display number it picks itself, opens the game there with
--trace-screens and a scratch data folder, and drives it with the mouse
through XTest (xdotool) as a player would: the login bonus is collected and
closed, a tap on the play area starts the first stage, a drag crosses the
screen. Every step waits on what the game reports; none waits a fixed time
to decide success. The window is then captured (xwd) and must show a
picture, not one flat colour, and SIGTERM must end the game cleanly.

Exits 77 (skipped) when Xvfb, xdotool or xwd is missing.

usage: window_test.py GAME_BINARY FRAME_FOLDER
"""
import os
import queue
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

SKIP = 77
# Every wait's limit: generous, as a loaded machine draws the window slowly
# in software; a run on an idle one takes about fifteen seconds.
STEP_SECONDS = 90


def fail(why):
    print(f"window test: FAILED: {why}", flush=True)
    sys.exit(1)


class Game:
    """The game's process and the lines it prints, read on a thread."""

    def __init__(self, argv, env, stderr):
        self.proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=stderr, text=True)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def wait_for(self, pattern, what, seconds=STEP_SECONDS, required=True):
        """The first line from now on that matches, as a match; None when
        none came in time and it was not required."""
        deadline = time.monotonic() + seconds
        rx = re.compile(pattern)
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                if not required:
                    return None
                fail(f"no {what} within {seconds} s (last lines: {self.seen[-8:]})")
            try:
                line = self.lines.get(timeout=min(left, 1.0))
            except queue.Empty:
                continue
            if line is None:
                fail(f"the game ended (status {self.proc.wait()}) before {what} (last lines: {self.seen[-8:]})")
            self.seen.append(line)
            m = rx.search(line)
            if m:
                return m


def buttons(shown_line):
    """{name: (x, y)} of a "shown NAME buttons A x,y B x,y" line."""
    out = {}
    for name, x, y in re.findall(r" (\S+) (-?\d+),(-?\d+)", shown_line):
        out.setdefault(name, (int(x), int(y)))
    return out


def start_xvfb():
    """The server and its display number, chosen by the server among the free ones."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "720x1280x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 30
    while not number.endswith(b"\n"):
        if time.monotonic() > deadline or xvfb.poll() is not None:
            xvfb.kill()
            fail("Xvfb did not start")
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        xvfb.kill()
        fail(f"Xvfb named no display ({number!r})")
    return xvfb, ":" + number.strip().decode()


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True, text=True).stdout


def click(env, window, at):
    xdotool(env, "mousemove", "--window", window, str(at[0]), str(at[1]), "click", "1")


def drag(env, window, start, end, steps=12):
    xdotool(env, "mousemove", "--window", window, str(start[0]), str(start[1]), "mousedown", "1")
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        xdotool(env, "mousemove", "--window", window, str(x), str(y))
        time.sleep(0.02)  # pacing of the finger's movement, not a wait for the game
    xdotool(env, "mouseup", "1")


def capture(env, window):
    """The window's pixels as (width, height, rows of RGB bytes)."""
    data = subprocess.run(["xwd", "-silent", "-id", window], env=env, check=True, capture_output=True).stdout
    h = struct.unpack(">25I", data[:100])
    header_size, width, height, byte_order, bits, row_bytes, ncolors = h[0], h[4], h[5], h[7], h[11], h[12], h[19]
    if bits not in (24, 32):
        fail(f"the window's pixels have {bits} bits, a depth this test does not read")
    step = bits // 8
    offset = header_size + ncolors * 12
    rows = []
    for y in range(height):
        row = data[offset + y * row_bytes: offset + y * row_bytes + width * step]
        out = bytearray(width * 3)
        for x in range(width):
            p = row[x * step: x * step + step]
            if byte_order == 1:  # most significant byte first
                p = p[::-1]
            out[x * 3: x * 3 + 3] = bytes((p[2], p[1], p[0]))
        rows.append(bytes(out))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + r for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def picture_shown(width, height, rows):
    """Whether the frame shows a picture: many colours, none covering most of it."""
    counts = {}
    for y in range(0, height, 4):
        row = rows[y]
        for x in range(0, width, 4):
            c = row[x * 3: x * 3 + 3]
            counts[c] = counts.get(c, 0) + 1
    total = sum(counts.values())
    return len(counts) >= 64 and max(counts.values()) < total * 0.6, len(counts), max(counts.values()) / total


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    game_binary, frame_folder = sys.argv[1], sys.argv[2]
    missing = [t for t in ("Xvfb", "xdotool", "xwd") if not shutil.which(t)]
    if missing:
        print(f"window test: skipped: {', '.join(missing)} not installed (scripts/install-deps brings them)")
        return SKIP

    xvfb, display = start_xvfb()
    scratch = tempfile.mkdtemp(prefix="orvane-window-")
    os.makedirs(frame_folder, exist_ok=True)
    game = None
    try:
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
        env.pop("WAYLAND_DISPLAY", None)
        data_dir = os.path.join(scratch, "data")
        # The game's own log stays beside the frame, for a failed run.
        with open(os.path.join(frame_folder, "game.log"), "w") as log:
            game = Game([game_binary, "--trace-screens", "--data-dir", data_dir, "--lang", "US"], env, log)
            m = game.wait_for(r"^orvane: window (\d+) x (\d+), (.*)$", "window")
            if not re.search(r"OpenGL", m.group(3)):
                fail(f"the window has no GL context ({m.group(3)!r})")
            game.wait_for(r"^orvane: title after", "title")
            window = xdotool(env, "search", "--sync", "--name", "^Orvane$").split()[0]

            # A first launch greets with the login bonus: collect it, which
            # saves, then close it.
            bonus = buttons(game.wait_for(r"^orvane: shown Canvas_LoginBonus buttons.* GetButton ", "login bonus").string)
            click(env, window, bonus["GetButton"])
            closing = buttons(game.wait_for(r"^orvane: shown Canvas_LoginBonus buttons.* CloseButton ",
                                            "login bonus collected").string)
            saves = [f for f in os.listdir(data_dir) if f.endswith(".dat")]
            if not saves:
                fail(f"collecting the login bonus saved nothing in {data_dir}")
            click(env, window, closing["CloseButton"])
            game.wait_for(r"^orvane: closed Canvas_LoginBonus$", "login bonus closed")

            # The title's play area starts the stage; the tap is repeated
            # while the title is still sliding into place.
            title = None
            deadline = time.monotonic() + STEP_SECONDS
            started = False
            while not started:
                if time.monotonic() > deadline:
                    fail("the tap on the play area never started a stage")
                for line in reversed(game.seen):
                    if line.startswith("orvane: shown Canvas_Title buttons"):
                        title = buttons(line)
                        break
                if not title or "PlayArea" not in title:
                    title = buttons(game.wait_for(r"^orvane: shown Canvas_Title buttons.* PlayArea ", "title").string)
                click(env, window, title["PlayArea"])
                started = game.wait_for(r"^orvane: stage 1 started$", "stage start", seconds=10, required=False)

            # A stroke across the middle of the screen (what it cuts depends
            # on where the run is; the window must simply take it).
            w, h = int(m.group(1)), int(m.group(2))
            drag(env, window, (w // 8, h // 2), (w * 7 // 8, h // 2 + h // 20))

            # The play as it is drawn now: a picture, not a flat colour.
            shot = os.path.join(frame_folder, "play.png")
            deadline = time.monotonic() + STEP_SECONDS
            while True:
                width, height, rows = capture(env, window)
                ok, colours, share = picture_shown(width, height, rows)
                if ok:
                    break
                if time.monotonic() > deadline:
                    write_png(shot, width, height, rows)
                    fail(f"the window shows no picture: {colours} colours, one covers {share:.0%} ({shot})")
                time.sleep(0.5)
            write_png(shot, width, height, rows)
            if game.proc.poll() is not None:
                fail(f"the game ended (status {game.proc.returncode}) while it was played")

            game.proc.send_signal(signal.SIGTERM)
            try:
                status = game.proc.wait(timeout=STEP_SECONDS)
            except subprocess.TimeoutExpired:
                fail("SIGTERM did not end the game")
            if status != 0:
                fail(f"the game ended with status {status} on SIGTERM")
        print(f"window test: passed ({width} x {height} window, {colours} colours, frame in {shot})")
        return 0
    finally:
        if game and game.proc.poll() is None:
            game.proc.kill()
            game.proc.wait()
        xvfb.terminate()
        try:
            xvfb.wait(timeout=10)
        except subprocess.TimeoutExpired:
            xvfb.kill()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
