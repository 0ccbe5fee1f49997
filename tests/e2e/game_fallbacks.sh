#!/usr/bin/env bash
# A campaign address without rows, and the way home: both are logged and end on the home
# screen, never in a crash or an empty wheel; past the last level, the player is told first.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
from harf_session import check, nodes, centre, tap_at, fresh_session

with fresh_session() as (s, _):
    s.ok("pref-set current_level int 9999")
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    check(st["scene"] == "Home", "a missing level stayed on %s" % st["scene"])
    check(any("No level in the database at world 0, sub-world 0, level 9999" in l
              for l in s.log()), "the missing level was not logged")

    # Past the campaign's last level (where its win moves on to): the player is told, and the
    # notice leads home however it closes. The fixture's last pack is 145 (sub-world 144).
    for close, sub in (("key back", 145), ("dialog press Ok", 203)):
        for part, v in (("world", 2), ("sub_world", sub), ("level", 1625)):
            s.ok("pref-set current_%s int %d" % (part, v))
        s.ok("load 4")
        s.seconds(0.5)
        st = s.state()
        check(st["scene"] == "Game" and st["dialogs"] == ["Ok"],
              "no notice past the last level: %s %s" % (st["scene"], st["dialogs"]))
        s.ok(close)
        s.seconds(0.5)
        check(s.state()["scene"] == "Home", "%s on the notice stayed on %s"
              % (close, s.state()["scene"]))
    check(not any("No level in the database" in l for l in s.log()),
          "the campaign's end was logged as missing data")
    # Its level list (the continue dialog's other button) is the last pack's.
    s.ok("load 3")
    s.frames(2)
    title = next(n for p, n in nodes(s) if p == "Canvas/TopBar/Title")["text"]
    check("145" in title, "the level list past the end: %s" % title)
    s.ok("pref-set current_world int 0")
    s.ok("pref-set current_sub_world int 0")

    s.ok("pref-set current_level int 1")
    s.ok("pref-set ShowMode plain 1")
    s.ok("load 4")
    s.frames(3)
    check(s.state()["scene"] == "Game", "level 1 did not load")
    home = [n for p, n in nodes(s) if p.endswith("TopBar/HomeButton")][0]
    tap_at(s, *centre(home))
    s.seconds(0.7)
    check(s.state()["scene"] == "Home", "the home button did not leave the game")
    prefs = s.ok("prefs")["prefs"]
    check(prefs.get("ShowMode") == 0, "the menu flags were not reset")
    check(s.cmd("load 7").get("ok") is False, "an unregistered scene loaded")
    check(s.state()["scene"] == "Home", "a refused load changed the scene")
print("game fallbacks e2e: ok")
PY
