#!/usr/bin/env bash
# Saved progress belongs to its words and its level: a daily challenge that draws its 8 rows
# from a larger set comes back, in the same game and after a restart, with the same rows and the
# found word shown found; a record that says every row is found is dropped at load, so the level
# is played and won instead of standing revealed for ever.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import base64, shutil
from harf_session import Session, workspace, check, main_args

harf, build = main_args()
root, data = workspace()
# The fixture: the shipped sets hold no more words than a round deals, some of the fixture's do.


def grid(s):
    return [(r["answer"], r["isShown"]) for r in s.state()["grid"]["rows"]]


def reload(s):
    s.ok("load 4")
    s.frames(3)


s = Session(harf, build, data)
try:
    s.ok("pref-set RandomLevels plain 0")
    s.ok("pref-set Daily plain 1")
    s.ok("pref-set DL_available plain 5")
    # Challenge 3 on the first five-letter set that holds more words than a level shows.
    for set_id in range(186, 597):
        s.ok("pref-set Daily3 plain %d" % set_id)
        reload(s)
        st = s.state()
        if len(st["level"]["validWords"]) > 8:
            break
    check(len(st["level"]["validWords"]) > 8, "no five-letter set larger than a level")
    drawn = st["level"]["answers"]
    found = drawn[2]
    s.ok("swipe-word " + found)
    s.seconds(2)
    check(dict(grid(s))[found], "the word was not found")
    for _ in range(3):
        reload(s)
        check(s.state()["level"]["answers"] == drawn, "the challenge was drawn again")
        check(dict(grid(s)).get(found), "on re-entry %s is not shown found: %s" % (found, grid(s)))
        check(sum(shown for _, shown in grid(s)) == 1, "other rows came back found: %s" % grid(s))
finally:
    s.close()

# After a restart: the same rows, the same word found.
s = Session(harf, build, data)
try:
    s.ok("load 4")
    s.frames(3)
    check(s.state()["level"]["answers"] == drawn, "a restart drew the challenge again")
    check(dict(grid(s)).get(found), "after a restart %s is not shown found" % found)
    # Winning it leaves neither the record nor its words behind.
    for word in drawn:
        if word != found:
            s.ok("swipe-word " + word)
            s.seconds(1.5)
    check(s.state()["isGameComplete"], "the challenge was not won")
    prefs = s.ok("prefs")["prefs"]
    check("level_progress_daily" not in prefs and "level_progress_daily_words" not in prefs,
          "the won challenge left its record: %s" % sorted(k for k in prefs if "progress" in k))

    # ---- a record that says every row of the frontier level is found ----
    s.ok("pref-set Daily plain 0")
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    reload(s)
    lengths = [len(a) for a in s.state()["level"]["answers"]]
    solved = ["1" * n for n in lengths]
    header = bytes([3] + lengths)
    s.ok("pref-set level_progress0 string " + base64.b64encode(header).decode() + "|" + "".join(solved))
    reload(s)
    check(not any(shown for _, shown in grid(s)), "the solved record was laid on: %s" % grid(s))
    check(any("Saved progress of the level dropped" in l for l in s.log()), "the drop was not logged")
    check(s.cmd("pref level_progress0").get("value") is None, "the solved record stayed")
    for word in s.state()["level"]["answers"]:
        s.ok("swipe-word " + word)
        s.seconds(1.5)
    s.seconds(1.5)
    st = s.state()
    check(st["isGameComplete"] and st["winDisplay"] == "campaign", "level 1 not won: %s" % st["winDisplay"])
finally:
    s.close()
    shutil.rmtree(root, ignore_errors=True)
print("saved records e2e: ok")
PY
