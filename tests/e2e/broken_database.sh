#!/usr/bin/env bash
# A level database that cannot be used. An empty package on a fresh install: every scene loads,
# the two that read level data (the level list and the game screen) tell the player in a
# dialog whose button leads home, the game keeps answering, and the run exits non-zero. A
# damaged working copy with an intact package is replaced (logged) and the level plays; with a
# damaged package too, the same dialog. HARF_SCREENS=DIR keeps a screenshot.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os, shutil
from harf_session import Session, workspace, check, main_args

harf, build = main_args()
TITLE_WORDS = "ﺗﻌﺬ"  # the start of "تعذّر" in presentation forms
READERS = {3, 4}


def session(spoil):
    root, data = workspace()
    s = Session(harf, build, data)
    spoil(os.path.join(s.assets, "DictionaryDB2.db"), os.path.join(data, "DictionaryDB2.db"))
    return s, root


def empty(path):
    open(path, "wb").close()


def damage(path):
    with open(path, "wb") as f:
        f.write(b"\x5a" * 4096)


def alerted(s, scene):
    st = s.state()
    dialogs = st["dialogs"]
    if scene not in READERS:
        check(dialogs == [], "scene %d opened %s" % (scene, dialogs))
        return False
    check(dialogs == ["Ok"], "scene %d told the player nothing: %s" % (scene, dialogs))
    lines = s.log()
    check(any("Level data unusable" in l for l in lines), "scene %d logged no fault" % scene)
    return True


# ---- an empty package on a fresh install, every scene ----
s, root = session(lambda package, working: empty(package))
try:
    for scene in range(5):
        s.ok("load %d" % scene)
        s.seconds(1)
        if alerted(s, scene):
            if scene == 4 and os.environ.get("HARF_SCREENS"):
                s.ok("screenshot " + os.path.join(os.environ["HARF_SCREENS"],
                                                  "level-data-unusable.png"))
            s.ok("dialog press Ok")
            s.seconds(1)
            check(s.state()["scene"] == "Home", "the dialog did not lead home from %d" % scene)
    check(not os.path.exists(os.path.join(s.data_dir, "DictionaryDB2.db")),
          "an empty package was deployed")
    code = s.close()
    check(code != 0, "a run with unusable level data exited 0")
finally:
    shutil.rmtree(root, ignore_errors=True)

# ---- a damaged working copy, an intact package: replaced, and the level plays ----
s, root = session(lambda package, working: damage(working))
try:
    s.ok("pref-set current_level int 1")
    s.ok("load 4")
    s.seconds(1)
    st = s.state()
    check(st["dialogs"] == [] and st["level"]["answers"], "the level did not play: %s" % st)
    check("Database replaced from the package" in s.log(), "no replacement logged")
    code = s.close()
    check(code == 0, "a run that mended its database exited %d" % code)
finally:
    shutil.rmtree(root, ignore_errors=True)

# ---- both damaged: the level list tells the player ----
s, root = session(lambda package, working: (damage(package), damage(working)))
try:
    s.ok("load 3")
    s.seconds(1)
    alerted(s, 3)
    check(s.close() != 0, "exit code 0")
finally:
    shutil.rmtree(root, ignore_errors=True)
print("broken database e2e: ok")
PY
