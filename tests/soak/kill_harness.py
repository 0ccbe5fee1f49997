#!/usr/bin/env python3
"""Kills real play at random moments and checks what the next start finds.

usage: kill_harness.py HARF BUILD_DIR [--rounds N] [--seed N]

Each round starts the game on the same data folder, plays the campaign through the driver
(answers swiped, hints bought, wins moved on from), and SIGKILLs it at a random moment, often
while a command's frames run. The next start must find: a preference file that passes SQLite's
integrity check and opens without being set aside; every row revealed and every ruby paid by
the commands answered before the kill; and no level won before played again with its reward
kept (a reward paid twice).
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
    def __init__(self, harf, data):
        self.proc = subprocess.Popen(
            [harf, "--headless", "--data-dir", data, "--script", "-"],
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
    """What must survive: the level's address, its revealed rows and the balance."""
    address = state.get("address") or {}
    rows = (state.get("grid") or {}).get("rows") or []
    return {"address": (address.get("world"), address.get("subWorld"), address.get("level")),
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


def next_move(state, rnd):
    snap = snapshot(state)
    if snap["win"]:
        display = state["winDialog"]["display"]
        return "tap WinDisplays/%s/content/NextButton" % display
    hidden = [a for a in snap["answers"] if a not in snap["shown"]]
    if snap["answers"] and not hidden:  # won: the win display is on its way
        return "wait %.2f" % rnd.uniform(0.3, 1.5)
    roll = rnd.random()
    if hidden and roll < 0.7:
        return "answer " + rnd.choice(hidden)
    if roll < 0.85:
        return "tap Canvas/HintButton"
    return "wait %.2f" % rnd.uniform(0.05, 0.6)


def main():
    if "HARF_SOAK_SECONDS" not in os.environ and len(sys.argv) <= 3:
        print("skipped: set HARF_SOAK_SECONDS to run the long tests")
        sys.exit(77)
    ap = argparse.ArgumentParser()
    ap.add_argument("harf")
    ap.add_argument("build_dir")
    ap.add_argument("--rounds", type=int, default=int(os.environ.get("HARF_KILL_ROUNDS", "25")))
    ap.add_argument("--seed", type=int, default=int(os.environ.get("HARF_SOAK_SEED", "1")))
    args = ap.parse_args()
    rnd = random.Random(args.seed)
    root = tempfile.mkdtemp(prefix="harf-kill-")
    data = os.path.join(root, "data")
    failures = []
    won = set()  # levels seen won and moved past
    last = None  # the snapshot of the last answered command of the previous round
    try:
        for round_ in range(args.rounds):
            game = Game(args.harf, data)
            log = game.cmd("log")["lines"]
            if any("damaged" in l or "cannot be read" in l for l in log):
                failures.append("round %d: the store was set aside: %s" % (round_, log))
            game.cmd("load 4")
            game.cmd("wait 0.5")
            state = game.cmd("state")
            now = snapshot(state)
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
                game.cmd(next_move(state, rnd))
                state = game.cmd("state")
                after = snapshot(state)
                if after["address"] != before["address"] and before["address"][2] is not None:
                    won.add(before["address"])
            last = snapshot(state)
            move = next_move(state, rnd)
            # Only a command that may pay or spend is allowed to change the balance unseen.
            last["inflight"] = move.startswith("tap") or move.startswith("answer")
            game.send(move)
            time.sleep(rnd.uniform(0, 0.03))
            game.kill()
            check = integrity(data) if os.path.exists(os.path.join(data, "prefs.sqlite")) else "ok"
            if check != "ok":
                failures.append("round %d: integrity check: %s" % (round_, check))
        game = Game(args.harf, data)
        game.quit()
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print(json.dumps({"kills": args.rounds, "levels_won": len(won), "failures": len(failures)}))
    for f in failures[:20]:
        print(f)
    if failures:
        raise SystemExit("FAILED: %d of %d kills" % (len(failures), args.rounds))
    print("kill harness: ok")


if __name__ == "__main__":
    main()
