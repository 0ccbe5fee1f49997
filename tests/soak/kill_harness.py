#!/usr/bin/env python3
"""Kills real play at random moments and checks what the next start finds.

usage: kill_harness.py HARF BUILD_DIR [--rounds N] [--seed N]

Each round starts the game on the same data folder, plays through the driver (answers swiped,
hints bought, rows' clue buttons pressed, dialogs closed, wins moved on from), and SIGKILLs it
at a random moment, often while a command's frames run. Blocks of rounds alternate between the
campaign and daily challenges drawn from word sets larger than a level. The next start must
find: a preference file that passes SQLite's integrity check and opens without being set aside;
every row revealed and every ruby paid by the commands answered before the kill; a challenge
with the same rows it was played on; and no level or challenge won before played again with its
reward kept (a reward paid twice).
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


class Game:
    def __init__(self, harf, data, assets=None, seed=None):
        extra = ["--assets", assets] if assets else []
        # Each start draws as a launch at another moment would.
        extra += ["--seed", str(seed)] if seed is not None else []
        self.proc = subprocess.Popen(
            [harf, "--headless", "--data-dir", data, "--script", "-"] + extra,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def send(self, line):
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()

    def answer(self):
        raw = self.proc.stdout.readline()
        if not raw:
            raise SystemExit("FAILED: the game ended on its own (exit %s)" % self.proc.wait())
        return json.loads(raw)

    def cmd(self, line):
        self.send(line)
        return self.answer()

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()

    def quit(self):
        self.send("quit")
        self.proc.stdin.close()
        self.proc.wait(timeout=30)


def snapshot(state):
    """What must survive: the level (its address, or the challenge's set), its revealed rows and
    the balance."""
    address = state.get("address") or {}
    rows = (state.get("grid") or {}).get("rows") or []
    where = (address.get("world"), address.get("subWorld"), address.get("level"))
    if state.get("mode") == "daily":
        where = ("daily", state.get("setId"))
    return {"address": where,
            "shown": sorted(r["answer"] for r in rows if r.get("isShown")),
            "answers": [r["answer"] for r in rows],
            "balance": state.get("balance"),
            "win": bool((state.get("winDialog") or {}).get("isShowing"))}


def integrity(data):
    """SQLite's own check, on a copy so that the game's files stay as the kill left them."""
    with tempfile.TemporaryDirectory() as tmp:
        for suffix in ("", "-wal", "-journal"):
            src = os.path.join(data, "prefs.sqlite" + suffix)
            if os.path.exists(src):
                shutil.copy(src, os.path.join(tmp, "prefs.sqlite" + suffix))
        db = sqlite3.connect(os.path.join(tmp, "prefs.sqlite"))
        try:
            return db.execute("PRAGMA integrity_check").fetchone()[0]
        finally:
            db.close()


def clue_buttons(game):
    """Centres of the rows' clue buttons on screen."""
    found = []

    def walk(node, path):
        here = path + "/" + node["name"] if path else node["name"]
        if here.endswith("LineWord/HintBtn") and node.get("active", True) and node.get("rect"):
            x, y, w, h = node["rect"]
            found.append((x + w / 2, y + h / 2))
        for child in node.get("children", []):
            walk(child, here)

    for root in game.cmd("dump").get("roots", []):
        walk(root, "")
    return found


def next_move(state, rnd, game):
    snap = snapshot(state)
    if snap["win"]:
        display = state["winDialog"]["display"]
        return "tap WinDisplays/%s/content/NextButton" % display
    hidden = [a for a in snap["answers"] if a not in snap["shown"]]
    if snap["answers"] and not hidden:  # won: the win display is on its way
        return "wait %.2f" % rnd.uniform(0.3, 1.5)
    if state.get("dialogs") and rnd.random() < 0.7:  # a clue, the shop
        return "dialog close"
    roll = rnd.random()
    if hidden and roll < 0.55:
        return "answer " + rnd.choice(hidden)
    if roll < 0.7:
        return "tap Canvas/HintButton"
    if roll < 0.85:
        buttons = clue_buttons(game)
        if buttons:
            x, y = rnd.choice(buttons)
            return "clue %.1f %.1f" % (x, y)
    return "wait %.2f" % rnd.uniform(0.05, 0.6)


def large_sets(harf, assets=None):
    """Word-set ids larger than a level for challenges 3, 4 and 5 (5, 6 and 7 letters)."""
    chosen = {}
    with tempfile.TemporaryDirectory() as tmp:
        game = Game(harf, os.path.join(tmp, "data"), assets)
        game.cmd("pref-set Daily plain 1")
        game.cmd("pref-set RandomLevels plain 0")
        for challenge, (first, end) in ((3, (186, 597)), (4, (597, 965)), (5, (965, 1027))):
            game.cmd("pref-set DL_available plain %d" % (challenge + 2))
            for set_id in range(first, end):
                game.cmd("pref-set Daily%d plain %d" % (challenge, set_id))
                game.cmd("load 4")
                game.cmd("frames 3")
                state = game.cmd("state")
                if len((state.get("level") or {}).get("validWords") or []) > 8:
                    chosen[challenge] = set_id
                    break
        game.quit()
    return chosen


def enter_mode(game, mode, sets):
    """Sets the store up for the block's mode; True when a new run of challenges begins."""
    if mode == "campaign":
        game.cmd("pref-set Daily plain 0")
        game.cmd("pref-set RandomLevels plain 0")
        return False
    game.cmd("pref-set Daily plain 1")
    game.cmd("pref-set RandomLevels plain 0")
    for challenge, set_id in sets.items():
        game.cmd("pref-set Daily%d plain %d" % (challenge, set_id))
    # The next challenge, while it is one of those with a larger set; else a new run of them.
    next_challenge = game.cmd("prefs").get("prefs", {}).get("DL_available", 0) - 2
    if next_challenge in sets:
        return False
    game.cmd("pref-set DL_available plain %d" % (min(sets) + 2))
    return True


def count_move(counts, move):
    if move.startswith("answer"):
        counts["answers"] += 1
    elif "HintButton" in move:
        counts["hints"] += 1
    elif move.startswith("clue"):
        counts["clues"] += 1


def lines_of(move):
    """The driver lines of a move: a clue button is pressed and released where it lies."""
    if move.startswith("clue "):
        at = move[len("clue "):]
        return ["down " + at, "up " + at]
    return [move]


def main():
    if "HARF_SOAK_SECONDS" not in os.environ and len(sys.argv) <= 3:
        print("skipped: set HARF_SOAK_SECONDS to run the long tests")
        sys.exit(77)
    ap = argparse.ArgumentParser()
    ap.add_argument("harf")
    ap.add_argument("build_dir")
    ap.add_argument("--rounds", type=int, default=int(os.environ.get("HARF_KILL_ROUNDS", "25")))
    ap.add_argument("--seed", type=int, default=int(os.environ.get("HARF_SOAK_SEED", "1")))
    ap.add_argument("--block", type=int, default=10, help="rounds of one mode before the other")
    args = ap.parse_args()
    rnd = random.Random(args.seed)
    root = tempfile.mkdtemp(prefix="harf-kill-")
    # The challenges are played on the level data when it has sets larger than a level, else on
    # the test fixture's, which has: each mode on a data folder of its own.
    assets = {"campaign": None, "daily": None}
    sets = large_sets(args.harf)
    if not sets:
        assets["daily"] = os.path.join(root, "fixture-assets")
        os.makedirs(assets["daily"])
        shutil.copy(os.path.join(args.build_dir, "fixtures", "DictionaryDB2.db"), assets["daily"])
        sets = large_sets(args.harf, assets["daily"])
    if not sets:
        raise SystemExit("FAILED: no word set larger than a level for the daily challenges")
    counts = {"campaign": 0, "daily": 0, "answers": 0, "hints": 0, "clues": 0}
    failures = []
    won = set()  # levels and challenges seen won and moved past
    lasts = {}  # each mode's snapshot of the last answered command of its previous round
    try:
        for round_ in range(args.rounds):
            mode = "daily" if (round_ // args.block) % 2 else "campaign"
            counts[mode] += 1
            data = os.path.join(root, "data-" + mode)
            last = lasts.get(mode)
            game = Game(args.harf, data, assets[mode], rnd.randrange(1 << 30))
            log = game.cmd("log")["lines"]
            if any("damaged" in l or "cannot be read" in l for l in log):
                failures.append("round %d: the store was set aside: %s" % (round_, log))
            if enter_mode(game, mode, sets):
                # A new run of challenges: nothing to compare, and the same sets come again.
                last = None
                won = {w for w in won if w[0] != "daily"}
            game.cmd("load 4")
            game.cmd("wait 0.5")
            state = game.cmd("state")
            now = snapshot(state)
            if last is not None and last["address"] == now["address"] and last["shown"] \
                    and now["answers"] != last["answers"]:
                failures.append("round %d: %s came back with other rows: %s -> %s"
                                % (round_, now["address"], last["answers"], now["answers"]))
            if last is not None:
                complete = last["answers"] and len(last["shown"]) == len(last["answers"])
                if complete and now["address"] != last["address"]:
                    won.add(last["address"])
                if complete and now["address"] == last["address"]:
                    failures.append("round %d: level %s, won before the kill, is played again "
                                    "(balance %s -> %s)" % (round_, now["address"],
                                                            last["balance"], now["balance"]))
                elif now["address"] == last["address"]:
                    lost = set(last["shown"]) - set(now["shown"])
                    if lost:
                        failures.append("round %d: revealed rows lost: %s" % (round_, sorted(lost)))
                    if now["balance"] is not None and last["balance"] is not None \
                            and now["balance"] != last["balance"] and not last["inflight"]:
                        failures.append("round %d: rubies lost: %s -> %s"
                                        % (round_, last["balance"], now["balance"]))
                if now["address"] in won:
                    failures.append("round %d: level %s won before is played again (balance %s)"
                                    % (round_, now["address"], now["balance"]))
            # Play until the kill: a random number of answered commands, then one in flight.
            moves = rnd.randint(0, 12)
            for _ in range(moves):
                before = snapshot(state)
                move = next_move(state, rnd, game)
                count_move(counts, move)
                for line in lines_of(move):
                    game.cmd(line)
                state = game.cmd("state")
                after = snapshot(state)
                if after["address"] != before["address"] and before["address"][-1] is not None:
                    won.add(before["address"])
            last = lasts[mode] = snapshot(state)
            move = next_move(state, rnd, game)
            count_move(counts, move)
            # Only a command that may pay or spend is allowed to change the balance unseen.
            last["inflight"] = move.startswith(("tap", "answer", "clue", "dialog"))
            for line in lines_of(move):
                game.send(line)
            time.sleep(rnd.uniform(0, 0.03))
            game.kill()
            check = integrity(data) if os.path.exists(os.path.join(data, "prefs.sqlite")) else "ok"
            if check != "ok":
                failures.append("round %d: integrity check: %s" % (round_, check))
        for mode in lasts:
            Game(args.harf, os.path.join(root, "data-" + mode), assets[mode]).quit()
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print(json.dumps({"kills": args.rounds, "levels_won": len(won), "failures": len(failures),
                      "daily_sets": sets, **counts}))
    for f in failures[:20]:
        print(f)
    if failures:
        raise SystemExit("FAILED: %d of %d kills" % (len(failures), args.rounds))
    print("kill harness: ok")


if __name__ == "__main__":
    main()
