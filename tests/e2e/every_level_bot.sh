#!/usr/bin/env bash
# The shipped levels are all winnable: a bot loads every campaign level and every word set of
# the built database (the sets as daily challenges, whose set ids it can name), swipes each
# answer on the wheel through the pointer, and expects every row found and the round won.
# HARF_BOT_STRIDE=N plays every Nth level and set only (1: all, the default).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os
import sqlite3
from harf_session import Session, workspace, check, main_args

harf, build = main_args()
root, data = workspace()
database = os.path.join(build, "assets", "DictionaryDB2.db")
if not os.path.exists(database):
    print("every level bot: skipped, no built level database")
    raise SystemExit(0)
stride = int(os.environ.get("HARF_BOT_STRIDE", "1"))
s = Session(harf, build, data, database)


def play(what):
    """Swipes every hidden answer; the round must end won with every row shown."""
    st = s.state()
    rows = st["grid"]["rows"]
    check(rows, "%s: no rows" % what)
    for r in rows:
        if not r["isShown"]:
            a = s.cmd("swipe-word " + r["answer"])
            check(a.get("ok"), "%s: %s" % (what, a))
    s.frames(2)
    st = s.state()
    missing = [r["answer"] for r in st["grid"]["rows"] if not r["isShown"]]
    check(not missing, "%s: rows not found by swiping them: %s" % (what, missing))
    check(st["isGameComplete"], "%s: not won" % what)
    return len(rows)


try:
    # The campaign's addresses: 8 levels a pack, numbered on across packs and groups.
    s.ok("pref-set RandomLevels plain 0")
    s.ok("pref-set Daily plain 0")
    s.ok("pref-set PlayBtnFirsttime plain 1")
    played, rows = 0, 0
    packs = [(0, 17), (1, 126), (2, 60)]
    first_pack = 0
    number = 1
    for world, count in packs:
        for pack in range(first_pack, first_pack + count):
            for _ in range(8):
                if (number - 1) % stride == 0:
                    for kind in ("current", "unlocked"):
                        for part, v in (("world", world), ("sub_world", pack), ("level", number)):
                            s.ok("pref-set %s_%s int %d" % (kind, part, v))
                    s.ok("pref-set activeWorld plain %d" % world)
                    s.ok("load 4")
                    s.frames(2)
                    st = s.state()
                    check(st["address"]["level"] == number, "level %d: on %s" % (number, st["address"]))
                    rows += play("level %d" % number)
                    played += 1
                number += 1
        first_pack += count
    levels_played = played

    # Every set as a daily challenge of its length.
    s.ok("pref-set Daily plain 1")
    ranges = [(1, 0, 16), (2, 16, 186), (3, 186, 597), (4, 597, 965), (5, 965, 1027)]
    sets = 0
    for challenge, first, end in ranges:
        for set_id in range(first, end):
            if set_id % stride:
                continue
            s.ok("pref-set DL_available plain %d" % (challenge + 2))
            s.ok("pref-set Daily%d plain %d" % (challenge, set_id))
            s.ok("load 4")
            s.frames(2)
            st = s.state()
            check(st["mode"] == "daily" and st["setId"] == set_id,
                  "set %d: %s %s" % (set_id, st["mode"], st["setId"]))
            rows += play("set %d" % set_id)
            sets += 1
    print("every level bot: ok, %d levels and %d sets won, %d rows swiped" %
          (levels_played, sets, rows))
finally:
    s.close()
PY
