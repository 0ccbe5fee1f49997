#!/usr/bin/env bash
# The campaign beyond group 0 and the ways out of a won level: a group not reached says how to
# reach it; the end of group 0 opens group 1's first pack and level, whose partial progress
# survives a restart; a level picked from the list after a random win is a campaign level;
# leaving right after the last word keeps the win.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os
import shutil
from harf_session import Session, workspace, check, main_args, nodes, centre, tap_at

harf, build = main_args()
root, data = workspace()
s = Session(harf, build, data)
shots = os.environ.get("HARF_SCREENS")


def shot(name):
    s.ok("screenshot %s/%s" % (root, name))
    if shots:
        shutil.copy(os.path.join(root, name), os.path.join(shots, name))


def pref(key):
    """A plain key as stored, an enciphered one deciphered; 0 when absent."""
    stored = s.ok("prefs")["prefs"]
    if isinstance(stored.get(key), int):
        return stored[key]
    a = s.cmd("pref " + key)
    return int(a["value"]) if a.get("ok") and "value" in a else 0


def set_address(world, sub, level):
    for part, v in (("world", world), ("sub_world", sub), ("level", level)):
        for kind in ("current", "unlocked"):
            s.ok("pref-set %s_%s int %d" % (kind, part, v))


def find(path):
    return next((n for p, n in nodes(s) if p == path), None)


def swipe_all(answers):
    for word in answers:
        s.ok("swipe-word " + word)
        s.seconds(1.2)


def level_button(level):
    for p, n in nodes(s):
        if n["name"] == "LevelButton" and n.get("level") == level:
            return n
    raise SystemExit("FAILED: no button for level %d" % level)


def tap_level(level):
    b = level_button(level)
    tap_at(s, *centre(b))


def wait_scene(name, seconds=2):
    for _ in range(int(seconds * 60)):
        if s.state()["scene"] == name:
            s.seconds(0.5)  # the fader uncovers the new scene
            return
        s.frames(1)
    raise SystemExit("FAILED: never reached %s (on %s)" % (name, s.state()["scene"]))


try:
    # ---- a group not reached yet is locked and says how to reach it ----
    s.frames(3)
    s.ok("tap Canvas/Buttons/PlayButton")
    locked = find("Canvas/Mode/Card/Group1/Locked")
    check(locked and locked["activeInHierarchy"], "group 1 does not look locked")
    check(find("Canvas/Mode/Card/Group0/Locked") is None, "group 0 has a lock")
    a = s.ok("tap Canvas/Mode/Card/Group1")
    check(a["clicked"] is None, "a locked group took the click: %s" % a)
    s.frames(5)
    check(s.state()["scene"] == "Home", "a locked group left home")
    shot("home-groups-locked.png")
    s.ok("key back")

    # ---- the end of group 0 opens group 1 ----
    set_address(0, 16, 34)  # the fixture's pack 17: levels 33 and 34
    s.ok("pref-set activeWorld plain 0")
    s.ok("load 4")
    s.frames(3)
    swipe_all(s.state()["level"]["answers"])
    s.seconds(2.5)
    check(pref("MediumLevels") == 35 and pref("MediumSub") == 17,
          "group 1 keys: %d %d" % (pref("MediumLevels"), pref("MediumSub")))
    s.ok("tap WinDisplays/WinDialog/content/LevelsButton")
    wait_scene("SelectLevel")
    levels = {l["level"]: l["state"] for l in s.state()["lists"]["levels"]}
    check(levels == {35: "current", 36: "locked"}, "group 1's first pack: %s" % levels)

    # ---- a restart before group 1's first word continues in group 1 ----
    # (the last record written was group 0's, cleared by the win that left it)
    s.close()
    s = Session(harf, build, data)
    s.frames(3)
    if any(s.state()["home"]["panels"].values()):
        s.ok("key back")
    s.ok("tap Canvas/Buttons/PlayButton")
    s.seconds(0.5)
    s.ok("dialog press Yes")
    wait_scene("Game")
    check(pref("activeWorld") == 1, "continued in group %d" % pref("activeWorld"))
    s.ok("tap Canvas/TopBar/PauseButton")
    s.seconds(0.5)
    s.ok("dialog press Quit")
    wait_scene("SelectLevel")
    levels = {l["level"]: l["state"] for l in s.state()["lists"]["levels"]}
    check(levels == {35: "current", 36: "locked"}, "after a restart: %s" % levels)
    tap_level(35)
    wait_scene("Game")
    st = s.state()
    check(st["address"] == {"world": 1, "subWorld": 17, "level": 35}, st["address"])
    first = st["level"]["answers"][0]
    s.ok("swipe-word " + first)
    s.seconds(1)
    s.close()

    # ---- a restart keeps the found row; the pack list of group 1 is open up to it ----
    s = Session(harf, build, data)
    s.frames(3)  # the loader opens home
    s.ok("key back")  # home reopens the group panel the pack list left marked
    s.ok("tap Canvas/Buttons/PlayButton")
    s.seconds(0.5)
    check("PlayBtnDialog" in s.state()["dialogs"], "no continue dialog: %s" % s.state()["dialogs"])
    s.ok("dialog press Yes")
    wait_scene("Game")
    rows = {r["answer"]: r["isShown"] for r in s.state()["grid"]["rows"]}
    check(rows[first] and not all(rows.values()), "continued without the found row: %s" % rows)
    s.ok("pref-set ShowMode plain 1")  # the group panel, as the pack list's back button opens it
    s.ok("load Home")
    s.frames(2)
    s.ok("tap Canvas/Mode/Card/Group1")
    wait_scene("SelectWorld")
    s.seconds(3)
    packs = [p["subWorld"] for p in s.state()["lists"]["packs"] if p["enabled"]]
    check(packs[-1] == 17, "group 1 packs enabled: %s" % packs[-3:])
    check(not find("Canvas/UnreachedNotice")["activeInHierarchy"], "notice on a reached group")
    s.ok("tap Canvas/List1/Content/Pack18")
    wait_scene("SelectLevel")
    tap_level(35)
    wait_scene("Game")
    rows = {r["answer"]: r["isShown"] for r in s.state()["grid"]["rows"]}
    check(rows[first] and not all(rows.values()), "the level list lost the found row: %s" % rows)

    # ---- a campaign level picked after a random win is a campaign level ----
    s.ok("pref-set RandomLevels plain 1")
    s.ok("pref-set R_Length plain 3")
    s.ok("load 4")
    s.frames(3)
    check(s.state()["mode"] == "random", "not a random level")
    swipe_all(s.state()["level"]["answers"])
    s.seconds(2.5)
    s.ok("tap WinDisplays/WinDialogR/content/LevelsButton")
    wait_scene("SelectLevel")
    tap_level(35)
    wait_scene("Game")
    st = s.state()
    check(st["mode"] == "campaign" and st["address"]["level"] == 35,
          "the level button played %s %s" % (st["mode"], st["address"]))
    check(pref("RandomLevels") == 0 and pref("Daily") == 0, "mode flags left up")

    # ---- home within the win delay keeps the win ----
    balance = pref("coins")
    rows = s.state()["grid"]["rows"]
    long_words = 0
    for r in rows:
        if not r["isShown"]:
            s.ok("swipe-word " + r["answer"])
            long_words += len(r["answer"]) >= 4
    # Paid as the last word is found (long words add their own 2 as their buttons come).
    paid = 15 + 2 * long_words
    check(pref("coins") == balance + paid, "win paid %d, not %d" % (pref("coins") - balance, paid))
    s.ok("tap Canvas/TopBar/HomeButton")
    wait_scene("Home")
    check(pref("current_level") == 36 and pref("unlocked_level") == 36,
          "left early: current %d unlocked %d" % (pref("current_level"), pref("unlocked_level")))
    check(pref("MediumLevels") == 36, "group 1 frontier %d" % pref("MediumLevels"))
    s.close()
    s = Session(harf, build, data)
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    check(st["address"]["level"] == 36, "the won level came back: %s" % st["address"])
    print("journey groups: ok")
finally:
    s.close()
PY
