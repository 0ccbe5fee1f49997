#!/usr/bin/env bash
# A player's way from the first level of pack 17 through the first two packs of group 2, by
# the screens alone once the start is set: the win dialog's buttons, the level and pack lists,
# home and its continue dialog, a level left half-played and continued. Ends on the first
# level of the third pack with every earlier level solved in the lists.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
from harf_session import Session, workspace, check, main_args, nodes, centre, tap_at

harf, build = main_args()
root, data = workspace()
s = Session(harf, build, data)
played = []


def node(path):
    return next((n for p, n in nodes(s) if p == path), None)


def wait_scene(name):
    for _ in range(240):
        if s.state()["scene"] == name:
            s.seconds(0.5)  # the fader or the loading screen clears
            return
        s.frames(1)
    raise SystemExit("FAILED: never reached %s (on %s)" % (name, s.state()["scene"]))


def tap(path):
    a = s.ok("tap " + path)
    check(a["clicked"] is not None, "nothing clicked at " + path)


def on_level(level):
    st = s.state()
    check(st["scene"] == "Game" and st["mode"] == "campaign" and
          st["address"]["level"] == level, "expected level %d: %s %s"
          % (level, st["scene"], st.get("address")))
    return st


def finish(level):
    """Finds the level's hidden answers, then waits for the win dialog's buttons."""
    st = on_level(level)
    for row in st["grid"]["rows"]:
        if not row["isShown"]:
            s.ok("swipe-word " + row["answer"])
    s.seconds(2.6)  # the display after 1 s, its content after 1 s more
    for _ in range(5):  # the rating prompt every fifth win: "later"
        if "RateUsScreen" not in s.state()["dialogs"]:
            break
        s.ok("key back")
        s.seconds(0.5)
    check(s.state()["winDialog"]["level"] == level, "no win dialog for %d" % level)
    played.append(level)


def win_button(name):
    # (the press reloads or leaves the scene, so the answer names no button)
    s.ok("tap WinDisplays/WinDialog/content/" + name)
    s.frames(3)
    # An interstitial after next covers the screen until it ends, as it would a player's.
    for _ in range(600):
        showing = s.state().get("adverts", {}).get("network", {}).get("showing")
        if not showing:
            break
        s.frames(6)


def level_list(expect):
    wait_scene("SelectLevel")
    states = {l["level"]: l["state"] for l in s.state()["lists"]["levels"]}
    check(states == expect, "level list %s, expected %s" % (states, expect))


def tap_level(level):
    b = next(n for p, n in nodes(s) if n["name"] == "LevelButton" and n.get("level") == level)
    tap_at(s, *centre(b))
    wait_scene("Game")


def continue_from_home():
    tap("Canvas/Buttons/PlayButton")
    s.seconds(0.5)
    check("PlayBtnDialog" in s.state()["dialogs"], "no continue dialog")


try:
    s.frames(3)
    # The start: the first level of pack 17 (the fixture's levels 33 and 34), a player past
    # the first levels. Everything after this goes through the screens.
    for kind in ("current", "unlocked"):
        for part, v in (("world", 0), ("sub_world", 16), ("level", 33)):
            s.ok("pref-set %s_%s int %d" % (kind, part, v))
    for key, v in (("activeWorld", 0), ("levels_won", 10), ("PlayBtnFirsttime", 1)):
        s.ok("pref-set %s plain %d" % (key, v))

    continue_from_home()
    s.ok("dialog press Yes")
    wait_scene("Game")
    finish(33)
    win_button("NextButton")
    finish(34)  # the end of group 1: on into group 2 by its first level
    win_button("LevelsButton")
    level_list({35: "current", 36: "locked"})
    tap_level(35)
    finish(35)
    win_button("NextButton")

    # Half of level 36, home, and back through the continue dialog.
    st = on_level(36)
    found = st["grid"]["rows"][0]["answer"]
    s.ok("swipe-word " + found)
    s.seconds(1)
    tap("Canvas/TopBar/HomeButton")
    wait_scene("Home")
    continue_from_home()
    s.ok("dialog press Yes")
    wait_scene("Game")
    rows = {r["answer"]: r["isShown"] for r in on_level(36)["grid"]["rows"]}
    check(rows[found], "the half-played level lost its word: %s" % rows)
    finish(36)

    # The next pack through the lists: level list, back to the pack list, the pack, its level.
    win_button("LevelsButton")
    level_list({37: "current", 38: "locked"})
    tap("Canvas/TopBar/BackButton")
    wait_scene("SelectWorld")
    s.seconds(1.5)  # one pack a frame
    tap("Canvas/List1/Content/Pack19")
    level_list({37: "current", 38: "locked"})
    tap_level(37)
    finish(37)
    win_button("NextButton")
    finish(38)
    win_button("NextButton")
    st = on_level(39)
    check(st["address"] == {"world": 1, "subWorld": 19, "level": 39}, st["address"])
    check(played == list(range(33, 39)), "played %s" % played)

    # Every earlier level solved, as the lists show them.
    tap("Canvas/TopBar/HomeButton")
    wait_scene("Home")
    continue_from_home()
    s.ok("dialog press Levels")  # the level list of the furthest pack
    level_list({39: "current", 40: "locked"})
    # Named after that pack, not the one last picked from the pack list (pack 19).
    title = node("Canvas/TopBar/Title")["text"]
    check("20" in title and "19" not in title, "the level list of pack 20 is titled %s" % title)
    tap("Canvas/TopBar/BackButton")
    wait_scene("SelectWorld")
    s.seconds(1.5)
    packs = {p["subWorld"]: p["enabled"] for p in s.state()["lists"]["packs"]
             if 17 <= p["subWorld"] <= 20}
    check(packs == {17: True, 18: True, 19: True, 20: False}, "group 2's packs %s" % packs)
    for pack, levels in (("Pack18", (35, 36)), ("Pack19", (37, 38))):
        tap("Canvas/List1/Content/" + pack)
        level_list({lv: "solved" for lv in levels})
        tap("Canvas/TopBar/BackButton")
        wait_scene("SelectWorld")
        s.seconds(1.5)
    tap("Canvas/TopBar/BackButton")  # home, on its group panel
    wait_scene("Home")
    tap("Canvas/Mode/Card/Group0")
    wait_scene("SelectWorld")
    s.seconds(4)  # one pack a frame, then the list scrolls to its last open pack
    # The list scrolls its last open pack to the viewport's bottom edge: drag it up a little.
    s.ok("down 360 900")
    for y in range(880, 560, -40):
        s.ok("move 360 %d" % y)
    s.ok("up 360 560")
    s.seconds(1)
    tap_at(s, *centre(node("Canvas/List0/Content/Pack17")))
    level_list({33: "solved", 34: "solved"})
    print("journey bot: ok, levels %s" % played)
finally:
    s.close()
PY
