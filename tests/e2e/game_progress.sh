#!/usr/bin/env bash
# Saved progress through the driver: leaving the frontier campaign level and coming back
# restores its found rows and hinted cells; a replayed earlier level neither restores nor
# touches that record; random levels of every length draw from their id range and keep
# nothing; the daily challenge keeps its own record and advances its counter when won.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import base64, shutil
from harf_session import Session, workspace, check, main_args

harf, build = main_args()
root, data = workspace()
s = Session(harf, build, data)


def record(key):
    a = s.cmd("pref " + key)
    return a.get("value") if a.get("ok") else None


def encode(rows):
    header = bytes([3] + [len(r) for r in rows])
    return base64.b64encode(header).decode() + "|" + "".join(rows)


def rows():
    return [(r["answer"], r["cells"], r["isShown"], r["button"]) for r in s.state()["grid"]["rows"]]


def reload():
    s.ok("load 4")
    s.frames(3)


try:
    # ---- campaign, frontier level ----
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    reload()
    answers = s.state()["level"]["answers"]
    s.ok("swipe-word " + answers[0])
    s.seconds(2)
    saved = record("level_progress0")
    check(saved is not None, "no record after a found answer")
    # Add a hinted first letter to the second row, as a hint would have saved it.
    n = [len(a) for a in answers]
    hinted = ["1" * n[0], "1" + "0" * (n[1] - 1)] + ["0" * k for k in n[2:]]
    s.ok("pref-set level_progress0 string " + encode(hinted))
    reload()
    r = rows()
    check(r[0][2] and r[0][3], "the found row did not come back with its button: %s" % (r[0],))
    check(r[1][1] == hinted[1] and not r[1][2], "the hinted cell did not come back: %s" % (r[1],))
    check(all(c == "0" * len(c) for _, c, _, _ in r[2:]), "other rows were not hidden")

    # ---- campaign, replay of an earlier level ----
    s.ok("pref-set unlocked_level int 2")
    reload()
    check(all(c == "0" * len(c) for _, c, _, _ in rows()), "a replay restored the frontier record")
    s.ok("swipe-word " + answers[1])
    s.seconds(2)
    check(record("level_progress0") == encode(hinted), "a replay changed the frontier record")

    # ---- random levels ----
    ranges = {3: (0, 16), 4: (16, 186), 5: (186, 597), 6: (597, 965), 7: (965, 1027)}
    s.ok("pref-set RandomLevels plain 1")
    s.ok("pref-set Daily plain 0")
    for length, (first, end) in ranges.items():
        s.ok("pref-set R_Length plain %d" % length)
        for _ in range(2):
            reload()
            st = s.state()
            check(st["mode"] == "random", "mode %s" % st["mode"])
            check(first <= st["setId"] < end, "set %s outside %s" % (st["setId"], (first, end)))
            check(len(st["level"]["word"]) == length, "wheel of %s" % st["level"]["word"])
            check(all(c == "0" * len(c) for _, c, _, _ in rows()), "a random level restored rows")
            s.ok("swipe-word " + st["level"]["answers"][0])
            s.seconds(1.5)
    check(record("level_progress0") == encode(hinted), "a random level wrote the campaign record")
    check(record("level_progress_daily") is None, "a random level wrote the daily record")

    # ---- daily challenge ----
    s.ok("pref-set RandomLevels plain 0")
    s.ok("pref-set Daily plain 1")
    s.ok("pref-set DL_available plain 3")
    s.ok("pref-set Daily1 plain 5")
    reload()
    st = s.state()
    check(st["mode"] == "daily" and st["setId"] == 5, "daily set: %s %s" % (st["mode"], st["setId"]))
    daily = st["level"]["answers"]
    s.ok("swipe-word " + daily[0])
    s.seconds(2)
    check(record("level_progress_daily") is not None, "no daily record")
    reload()
    check(rows()[0][2], "the daily record was not restored")
    for word in daily[1:]:
        s.ok("swipe-word " + word)
        s.seconds(2)
    st = s.state()
    check(st["isGameComplete"] and st["winDisplay"] == "daily", "daily win: %s" % st["winDisplay"])
    prefs = s.ok("prefs")["prefs"]
    check(prefs.get("DL_available") == 4, "DL_available %s" % prefs.get("DL_available"))
    check("level_progress_daily" not in prefs, "the daily record survived the win")
finally:
    s.close()
    shutil.rmtree(root, ignore_errors=True)
print("game progress e2e: ok")
PY
