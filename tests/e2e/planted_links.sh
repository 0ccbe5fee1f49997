#!/usr/bin/env bash
# No write of the game leaves its data folder: links planted at the names it writes (the store,
# its log and journal, the level database's copy and key, the notification schedule, the share
# folder and its record), symbolic or second names of an outside file, are refused or taken
# away, never written through; the game still plays and saves. What it makes is owner-only.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os, shutil, stat
from harf_session import Session, workspace, check, main_args

harf, build = main_args()
root, data = workspace()
outside = os.path.join(root, "outside")
os.makedirs(outside)


def target(name):
    path = os.path.join(outside, name)
    with open(path, "w") as f:
        f.write("not the game's " + name)
    return path


def snapshot():
    found = {}
    for folder, _, files in os.walk(outside):
        for f in files:
            p = os.path.join(folder, f)
            with open(p, "rb") as fh:
                found[p] = fh.read()
    return found


def play():
    s = Session(harf, build, data)
    try:
        s.ok("load 1")
        s.seconds(1)
        s.ok("load 4")
        s.seconds(0.5)
        s.ok("swipe-word " + s.state()["level"]["answers"][0])
        s.seconds(2)
        s.ok("share screenshot")
        s.ok("share link")
        balance = s.state()["balance"]
        log = s.log()
    finally:
        s.close()
    return balance, log


def private(path):
    mode = stat.S_IMODE(os.lstat(path).st_mode)
    return mode & 0o077 == 0


rounds = [
    # before the first launch: the log, the journal, the staged database, the key, the schedule,
    # the share folder
    {"prefs.sqlite-wal": "symlink", "prefs.sqlite-journal": "symlink",
     "DictionaryDB2.db.part": "symlink", "DictionaryDB2.db-key": "symlink",
     "notifications.json": "symlink", "shared": "folder"},
    # at a later launch: the store itself and the share record
    {"prefs.sqlite": "symlink", "shared/shares.jsonl": "symlink"},
    # second names of outside files
    {"prefs.sqlite": "hard", "shared/shares.jsonl": "hard", "notifications.json": "hard"},
]
try:
    for n, planted in enumerate(rounds):
        for name, kind in planted.items():
            path = os.path.join(data, name)
            if os.path.lexists(path):
                if os.path.isdir(path) and not os.path.islink(path):
                    shutil.rmtree(path)
                else:
                    os.remove(path)
            if kind == "folder":
                os.symlink(os.path.join(outside), path)
            elif kind == "symlink":
                os.symlink(target(name.replace("/", "_")), path)
            else:
                os.link(target(name.replace("/", "_") + ".hard"), path)
        before = snapshot()
        balance, log = play()
        check(snapshot() == before, "round %d: written outside the data folder: %s" % (
            n, sorted(set(snapshot()) ^ set(before)) or "contents changed"))
        # The game went on: it saved, and the next start reads what it saved.
        s = Session(harf, build, data)
        try:
            check(s.state()["balance"] == balance, "round %d: the balance was not kept" % n)
        finally:
            s.close()
        if n == 0:
            check(not any("cannot be created" in l for l in log), "round 0: no store: %s" % log)
    for folder, dirs, files in os.walk(data):
        for entry in dirs + files:
            p = os.path.join(folder, entry)
            if os.path.islink(p) or (".damaged" in entry):
                continue
            check(private(p), "%s is open to others: %o" % (p, stat.S_IMODE(os.lstat(p).st_mode)))
    # A data folder the game makes is its player's alone.
    fresh = os.path.join(root, "fresh", "data")
    Session(harf, build, fresh).close()
    check(private(fresh), "the data folder is open to others")
finally:
    shutil.rmtree(root, ignore_errors=True)
print("planted links e2e: ok")
PY
