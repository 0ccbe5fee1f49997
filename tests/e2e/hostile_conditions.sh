#!/usr/bin/env bash
# The game under conditions a player's machine can throw at it: stopped by a signal while a
# script waits for its next line or runs a long wait, it saves and ends with 128 + the signal; a
# script that cannot be read (a folder, a file it may not open) is a bad command line; progress
# it could not keep (the store held by another copy of the game) makes the run a fault; a data
# folder removed while the game runs is made again, with every value, at the next save; a pipe
# or a device planted where a file of the data folder belongs is never waited on nor read.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import json
import os
import shutil
import signal
import subprocess
from harf_session import Session, workspace, check, main_args

harf, build = main_args()


def stopped(s, sig, what):
    s.proc.send_signal(sig)
    try:
        code = s.proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        s.proc.kill()
        raise SystemExit("FAILED: %s: still running 10 s after signal %d" % (what, sig))
    check(code == 128 + sig, "%s: exit code %d after signal %d" % (what, code, sig))


# ---- a signal while the driver waits for a line, and one during a long wait: saved, ended ----
for sig, busy in ((signal.SIGTERM, None), (signal.SIGINT, "wait 3600")):
    root, data = workspace()
    s = Session(harf, build, data)
    s.ok("pref-set coins int 4321")
    if busy:
        s.proc.stdin.write(busy + "\n")
        s.proc.stdin.flush()
    stopped(s, sig, busy or "idle")
    s = Session(harf, build, data)
    check(s.ok("pref coins")["value"] == "4321", "the balance set before signal %d was lost" % sig)
    s.close()
    shutil.rmtree(root, ignore_errors=True)

# ---- a second game on the same data folder: its store is in memory only, and it says so ----
root, data = workspace()
first = Session(harf, build, data)
first.ok("pref-set coins int 4321")
second = Session(harf, build, data)
check(second.cmd("pref coins").get("ok") is False, "the second game read a store held by the first")
# Its player is told, once, in a dialog.
second.seconds(0.5)
check(second.state()["dialogs"] == ["Ok"], "no dialog told the second game's player")
check(any("the player is told" in l for l in second.log()), "the notice was not logged")
second.ok("pref-set coins int 7")
code = second.close()
check(code == 3, "a run whose progress was not kept exited %d" % code)
check(first.close() == 0, "the first game's run failed")
s = Session(harf, build, data)
check(s.ok("pref coins")["value"] == "4321", "the first game's store was changed")
s.close()
shutil.rmtree(root, ignore_errors=True)

# ---- the data folder removed mid-game: the next level still plays, and nothing is lost ----
root, data = workspace()
s = Session(harf, build, data)
s.ok("load 4")
s.seconds(0.5)
shutil.rmtree(data)
s.ok("load 4")
s.seconds(0.5)
st = s.state()
check(st["dialogs"] == [] and st["level"]["answers"], "the level did not play: %s" % st["dialogs"])
for word in st["level"]["answers"]:
    s.ok("swipe-word " + word)
s.seconds(1.5)
balance = s.state()["balance"]
check(s.state()["winPaid"] > 0, "the win paid nothing")
code = s.close()
check(code == 0, "the run exited %d" % code)
s = Session(harf, build, data)
check(s.ok("pref coins")["value"] == str(balance), "the balance did not survive")
check(s.ok("pref current_level")["value"] == "2", "the win's level was lost")
s.close()
shutil.rmtree(root, ignore_errors=True)

# ---- a pipe or an endless device at each file the game reads from its data folder ----
PLANTED = ["prefs.sqlite", "notifications.json", "DictionaryDB2.db", "DictionaryDB2.db-key"]
for name in PLANTED:
    for kind in ("pipe", "device"):
        root, data = workspace()
        s = Session(harf, build, data)
        s.ok("load 1")
        s.ok("load 4")
        s.seconds(0.5)
        s.close()
        path = os.path.join(data, name)
        os.remove(path)
        if kind == "pipe":
            os.mkfifo(path)
        else:
            os.symlink("/dev/zero", path)
        s = Session(harf, build, data)
        try:
            out, _ = s.proc.communicate("load 1\nframes 5\nload 4\nframes 30\nstate\nquit\n",
                                        timeout=20)
        except subprocess.TimeoutExpired:
            s.proc.kill()
            raise SystemExit("FAILED: the game hung on a %s at %s" % (kind, name))
        state = [json.loads(l) for l in out.splitlines() if '"cmd":"state"' in l]
        check(state and state[0]["dialogs"] == [] and state[0]["level"]["answers"],
              "a %s at %s: %s" % (kind, name, state and state[0]["dialogs"]))
        shutil.rmtree(root, ignore_errors=True)

# ---- scripts that cannot be read ----
root, data = workspace()
unreadable = os.path.join(root, "unreadable.txt")
with open(unreadable, "w") as f:
    f.write("quit\n")
os.chmod(unreadable, 0)
as_nobody = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
for script, prefix in ((root, []), (unreadable, as_nobody if os.geteuid() == 0 else [])):
    run = subprocess.run(prefix + [harf, "--headless", "--data-dir", data, "--script", script],
                         capture_output=True, text=True, timeout=60)
    check(run.returncode == 2 and "cannot read the script" in run.stderr,
          "the script %s: exit %d, %r" % (script, run.returncode, run.stderr[-200:]))
shutil.rmtree(root, ignore_errors=True)
print("hostile conditions e2e: ok")
PY
