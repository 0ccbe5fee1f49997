#!/usr/bin/env python3
"""Long play through the script driver: random swipes, taps, the rows' clue buttons, back keys,
scene changes and daily challenges drawn from word sets larger than a level, for
HARF_SOAK_SECONDS (default 120), sampling the game's resident memory every 10 s.

usage: soak.py HARF BUILD_DIR [--seconds S] [--seed N] [--report FILE]

Fails when the game dies, an answer is not valid JSON, or (on runs of 6 minutes or more) the
resident memory grew by 5 % or more: the median of the last minutes (the last 3, or the last
fifth of a shorter run) against the median of minutes 2 to 5. Medians, because a sample taken
while a screenshot or a word's synthesis is held in memory is one moment, not growth.
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import statistics
import time

from kill_harness import large_sets


def rss_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def buttons(node, path=""):
    here = path + "/" + node["name"] if path else node["name"]
    if node.get("activeInHierarchy") and "Button" in node.get("components", []) \
            and node.get("interactable", True):
        yield here
    for child in node.get("children", []):
        yield from buttons(child, here)


class Game:
    def __init__(self, harf, data, seed, assets=None):
        extra = ["--assets", assets] if assets else []
        self.proc = subprocess.Popen(
            [harf, "--headless", "--seed", str(seed), "--data-dir", data, "--script", "-"] + extra,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.commands = 0

    def cmd(self, line):
        self.proc.stdin.write(line.encode("utf-8", "surrogateescape") + b"\n")
        self.proc.stdin.flush()
        raw = self.proc.stdout.readline()
        if not raw:
            raise SystemExit("FAILED: the game ended at %r (exit %s)" % (line, self.proc.wait()))
        self.commands += 1
        try:
            return json.loads(raw.decode("utf-8"))
        except (UnicodeDecodeError, ValueError):
            raise SystemExit("FAILED: not a JSON answer to %r: %r" % (line, raw[:200]))


def clue_buttons(dump):
    found = []

    def walk(node, path):
        here = path + "/" + node["name"] if path else node["name"]
        if here.endswith("LineWord/HintBtn") and node.get("activeInHierarchy", True) \
                and node.get("rect"):
            x, y, w, h = node["rect"]
            found.append((x + w / 2, y + h / 2))
        for child in node.get("children", []):
            walk(child, here)

    for root in dump.get("roots", []):
        walk(root, "")
    return found


def play_one(game, rnd, sets):
    """One random action suited to the screen the game shows."""
    state = game.cmd("state")
    scene = state.get("scene")
    dialogs = state.get("dialogs") or []
    if "QuitGame" in dialogs:  # its yes button would end the run
        game.cmd("dialog close")
        return
    roll = rnd.random()
    wheel = state.get("wheel")
    if wheel and wheel.get("numLetters") and not dialogs and roll < 0.45:
        answers = (state.get("level") or {}).get("answers") or []
        if rnd.random() < 0.4 and answers:
            game.cmd("swipe-word " + rnd.choice(answers))
        else:
            n = wheel["numLetters"]
            slots = [rnd.randrange(n) for _ in range(rnd.randint(1, n + 1))]
            game.cmd("swipe " + " ".join(map(str, slots)) + (" hold" if rnd.random() < 0.1 else ""))
    elif roll < 0.75:
        dump = game.cmd("dump")
        paths = [p for r in dump.get("roots", []) + dump.get("persistent", [])
                 for p in buttons(r) if "Quit" not in p]
        if paths:
            game.cmd("tap " + rnd.choice(paths))
    elif roll < 0.79 and scene == "Game":
        # A row's clue button, pressed where it lies.
        spots = clue_buttons(game.cmd("dump"))
        if spots:
            x, y = rnd.choice(spots)
            game.cmd("down %.1f %.1f" % (x, y))
            game.cmd("up %.1f %.1f" % (x, y))
    elif roll < 0.84 and scene != "Home":
        game.cmd("key back")
    elif roll < 0.88 and sets:
        # A challenge drawn from a larger set, the next one of them or a new run.
        challenge = rnd.choice(sorted(sets))
        game.cmd("pref-set Daily plain 1")
        game.cmd("pref-set RandomLevels plain 0")
        game.cmd("pref-set DL_available plain %d" % (challenge + 2))
        game.cmd("pref-set Daily%d plain %d" % (challenge, sets[challenge]))
        game.cmd("load 4")
    elif roll < 0.92:
        game.cmd("pref-set Daily plain 0")
        game.cmd("pref-set current_level int %d" % rnd.randint(1, 40))
        game.cmd("load %d" % rnd.choice([1, 2, 3, 4, 4, 4]))
    else:
        game.cmd("wait %.2f" % rnd.uniform(0.05, 1.5))
    game.cmd("frames %d" % rnd.randint(1, 20))


def main():
    if "HARF_SOAK_SECONDS" not in os.environ and len(sys.argv) <= 3:
        print("skipped: set HARF_SOAK_SECONDS to run the long tests")
        sys.exit(77)
    ap = argparse.ArgumentParser()
    ap.add_argument("harf")
    ap.add_argument("build_dir")
    ap.add_argument("--seconds", type=float,
                    default=float(os.environ.get("HARF_SOAK_SECONDS", "120")))
    ap.add_argument("--seed", type=int, default=int(os.environ.get("HARF_SOAK_SEED", "1")))
    ap.add_argument("--report")
    args = ap.parse_args()

    root = tempfile.mkdtemp(prefix="harf-soak-")
    rnd = random.Random(args.seed)
    samples = []
    slips = 0
    # The level data, when it has word sets larger than a level; else the test fixture's.
    assets, database = None, "level data"
    sets = large_sets(args.harf)
    if not sets:
        assets, database = os.path.join(root, "assets"), "test fixture"
        os.makedirs(assets)
        shutil.copy(os.path.join(args.build_dir, "fixtures", "DictionaryDB2.db"), assets)
        sets = large_sets(args.harf, assets)
    try:
        game = Game(args.harf, os.path.join(root, "data"), args.seed, assets)
        game.cmd("frames 1")
        start = time.monotonic()
        next_sample = start
        while True:
            now = time.monotonic()
            if now >= next_sample:
                samples.append((now - start, rss_kb(game.proc.pid)))
                next_sample += 10
            if now - start >= args.seconds:
                break
            try:
                play_one(game, rnd, sets)
            except (KeyError, IndexError, ValueError, TypeError) as e:
                # A screen this script does not know; the game's own failures end the run.
                slips += 1
                if slips == 1:
                    print("script slip: %r" % e, file=sys.stderr)
        game.cmd("quit")
        game.proc.stdin.close()
        code = game.proc.wait(timeout=30)
        if code not in (0, 1):  # 1: some random command failed, as random taps do
            raise SystemExit("FAILED: the game exited with %d" % code)
    finally:
        shutil.rmtree(root, ignore_errors=True)

    def at(t):
        return min(samples, key=lambda s: abs(s[0] - t))[1]

    def median(first, last):
        inside = [kb for t, kb in samples if first <= t <= last]
        return statistics.median(inside) if inside else None

    judged = args.seconds >= 360
    base = median(120, 300) if judged else None
    tail = min(180.0, args.seconds / 5)
    end = median(args.seconds - tail, args.seconds) if judged else None
    growth = 100.0 * (end - base) / base if judged and base else None
    summary = {"seconds": round(args.seconds), "commands": game.commands, "slips": slips,
               "database": database, "daily_sets": sets,
               "rss_kb": {"start": samples[0][1], "minute2": at(120), "end": samples[-1][1],
                          "max": max(s[1] for s in samples),
                          "median_minutes_2_to_5": base, "median_last": end,
                          "last_seconds": round(tail)},
               "growth_percent": round(growth, 2) if growth is not None else None,
               "samples": samples}
    text = json.dumps(summary)
    if args.report:
        with open(args.report, "w") as f:
            f.write(text + "\n")
    print(json.dumps({k: v for k, v in summary.items() if k != "samples"}))
    if growth is not None and growth >= 5:
        raise SystemExit("FAILED: resident memory grew %.1f %% (median of the last %d s "
                         "against minutes 2 to 5)" % (growth, tail))
    print("soak: ok")


if __name__ == "__main__":
    main()
