#!/usr/bin/env bash
# Mouse play in a real window with real X events: level 1 won by quick clicks on the wheel
# letters (press and release sent back to back, so both reach the game in one frame), each
# word sent with the Enter key, all through the X server's input path, not the driver's.
set -euo pipefail
for tool in Xvfb xdotool; do
    if ! command -v "$tool" > /dev/null; then
        echo "$tool missing (scripts/setup installs it): clicks in a window skipped"
        exit 0
    fi
done
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os
import subprocess
import time

from harf_session import check, fresh_session

CANVAS_W, CANVAS_H = 720.0, 1280.0


def start_display():
    """An X server of our own on a free display number; its number is read back from it."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "900x1400x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    with os.fdopen(read, "rb") as f:
        while not number.endswith(b"\n"):
            chunk = f.read(1)
            if not chunk:
                server.kill()
                raise SystemExit("Xvfb did not start")
            number += chunk
    return server, ":" + number.decode().strip()


def xdotool(display, *args):
    out = subprocess.run(["xdotool"] + list(args), env=dict(os.environ, DISPLAY=display),
                         check=True, capture_output=True, text=True, timeout=20)
    return out.stdout


def game_window(display, pid):
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               env=dict(os.environ, DISPLAY=display), capture_output=True,
                               text=True, timeout=20).stdout.split()
        if found:
            geometry = dict(line.split("=", 1) for line in
                            xdotool(display, "getwindowgeometry", "--shell", found[0]).split())
            return {k: int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")}
        time.sleep(0.1)
    raise SystemExit("FAILED: the game's window never showed")


def to_display(window, x, y):
    """Canvas units (top-left, y down) to display pixels, the canvas centred and scaled to fit."""
    scale = min(window["WIDTH"] / CANVAS_W, window["HEIGHT"] / CANVAS_H)
    ox = (window["WIDTH"] - CANVAS_W * scale) / 2
    oy = (window["HEIGHT"] - CANVAS_H * scale) / 2
    return round(window["X"] + ox + x * scale), round(window["Y"] + oy + y * scale)


server, display = start_display()
try:
    with fresh_session(display=display) as (s, root):
        s.ok("pref-set current_level int 1")
        s.ok("pref-set unlocked_level int 1")
        s.ok("load 4")
        s.frames(3)
        st = s.state()
        check(st["scene"] == "Game" and st["address"]["level"] == 1, "level 1 is not on: %s" % st)
        check(any(l.startswith("Render: window ") for l in s.log()), "no window")
        window = game_window(display, s.proc.pid)
        for word in st["level"]["answers"]:
            wheel = s.state()["wheel"]
            used = set()
            for ch in word:
                slot = next(i for i, c in enumerate(wheel["panWord"]) if c == ch and i not in used)
                used.add(slot)
                x, y = to_display(window, wheel["slots"][slot]["x"], wheel["slots"][slot]["y"])
                # Press and release back to back: the game reads both in one frame.
                xdotool(display, "mousemove", str(x), str(y), "click", "1")
                s.frames(2)
            preview = s.state()["preview"]
            check(preview["text"] == word and preview["visible"],
                  "clicked %s, preview %s" % (word, preview))
            xdotool(display, "key", "Return")
            s.frames(2)
            row = next(r for r in s.state()["grid"]["rows"] if r["answer"] == word)
            check(row["isShown"], "clicked %s and Enter: not revealed" % word)
            s.seconds(1.5)
        s.seconds(2)
        st = s.state()
        check(st["isGameComplete"], "level not complete: %s" % st["grid"]["rows"])
        check(st.get("winDialog") and st["winDialog"]["isShowing"], "no win display")
finally:
    server.terminate()
    server.wait(timeout=10)
PY
