#!/usr/bin/env bash
# Won levels move the player on: the next level in the pack, the end of a pack with its bonus,
# the step into the next group; the win dialog's buttons and the back key, the screen fader
# on the way to the level list, and the daily challenge's way home after the fifth.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os
import shutil
from harf_session import Session, workspace, check, main_args

harf, build = main_args()
root, data = workspace()
shots = os.environ.get("HARF_SCREENS")
s = Session(harf, build, data)


def prefs():
    return s.ok("prefs")["prefs"]


def secure(key):
    a = s.ok("pref " + key)
    return int(a["value"]) if "value" in a else 0


def address():
    return tuple(secure(k) for k in ("current_world", "current_sub_world", "current_level"))


def unlocked():
    return tuple(secure(k) for k in ("unlocked_world", "unlocked_sub_world", "unlocked_level"))


def play_to_win(wait=3.7):
    st = s.state()
    check(st["scene"] == "Game", "not on the game screen: %s" % st["scene"])
    # An interstitial over the new level takes no swipes: close it as a player would.
    if st.get("adverts", {}).get("network", {}).get("showing"):
        s.ok("ads skip")
        s.frames(2)
    for word in st["level"]["answers"]:
        s.ok("swipe-word " + word)
        s.seconds(1.5)
    # The display comes 1 s after the last answer, the campaign's content 1 s later.
    s.seconds(wait - 1.5)
    st = s.state()
    check(st["isGameComplete"] and st.get("winDialog"), "no win dialog: %s" % st.get("winDialog"))
    return st


def leave_faded(action, to, shot=None):
    s.ok(action)
    check(s.state()["fader"]["covered"], "%s did not cover the screen" % action)
    for _ in range(20):
        if s.state()["scene"] != "Game":
            break
        s.frames(1)
    if shot:
        s.ok("screenshot " + shot)
    st = s.state()
    check(st["scene"] == to, "%s went to %s" % (action, st["scene"]))
    check(st["fader"]["covered"], "uncovered before the new scene came")
    s.seconds(0.3)
    check(not s.state()["fader"]["covered"], "still covered after the load")


def set_address(world, sub, level, unlocked_too=True):
    for key, v in (("current_world", world), ("current_sub_world", sub), ("current_level", level)):
        s.ok("pref-set %s int %d" % (key, v))
        if unlocked_too:
            s.ok("pref-set %s int %d" % (key.replace("current", "unlocked"), v))


try:
    # Level 1 of the first pack: the next level unlocks, the pack goes on.
    set_address(0, 0, 1)
    s.ok("load 4")
    s.frames(3)
    st = play_to_win()
    d = st.get("winDialog")
    check(d["display"] == "WinDialog" and d["level"] == 1 and not d["isLastLevel"], d)
    check(d["current_highest_level"] == 2 and d["Level_name"] == "1", d)
    check(address() == (0, 0, 2) and unlocked() == (0, 0, 2), "after level 1: %s %s"
          % (address(), unlocked()))
    if shots:
        s.ok("screenshot " + shots + "/win-dialog.png")

    # Next reloads the game screen directly on level 2.
    s.ok("tap WinDisplays/WinDialog/content/NextButton")
    check(not s.state()["fader"]["covered"], "next went through the fader")
    s.frames(3)
    st = s.state()
    check(st["scene"] == "Game" and st["address"]["level"] == 2, "next: %s" % st["address"])
    check(st.get("winDialog") is None and not st["isGameComplete"], "the new level starts won")

    # Level 2 ends the pack: the bonus, and the unlocked address follows into pack 2.
    before = s.state()["balance"]
    st = play_to_win()
    check(st["winDialog"]["isLastLevel"], "level 2 did not end the pack")
    check(st["balance"] == before + 5 + 10 + 10, "pack bonus: %s -> %s" % (before, st["balance"]))
    check(address() == (0, 1, 3) and unlocked() == (0, 1, 3), "after the pack: %s %s"
          % (address(), unlocked()))

    # The level-list button leaves behind the fader.
    leave_faded("tap WinDisplays/WinDialog/content/LevelsButton", "SelectLevel",
                shots and shots + "/screen-fader.png")
    s.frames(3)

    # The last pack of group 0, replayed while the player is further on: the step into group 1
    # and the bonus, but the unlocked address stays.
    set_address(0, 16, 34, unlocked_too=False)
    for key, v in (("unlocked_world", 1), ("unlocked_sub_world", 20), ("unlocked_level", 41)):
        s.ok("pref-set %s int %d" % (key, v))
    s.ok("pref-set activeWorld plain 0")
    s.ok("load 4")
    s.frames(3)
    # Just before the campaign's second stage, which then comes while the fader is down.
    st = play_to_win(wait=1.95)
    check(st["winDialog"]["isLastLevel"], "level 34 did not end pack 17")
    check(address() == (1, 17, 35), "into group 1: %s" % (address(),))
    check(unlocked() == (1, 20, 41), "the unlocked address moved: %s" % (unlocked(),))
    check(prefs().get("activeWorld") == 1, "activeWorld %s" % prefs().get("activeWorld"))
    # The back key on a win dialog is its level-list button; the pause dialog stays shut.
    leave_faded("key back", "SelectLevel")
    check("Pause" not in str(s.state().get("dialogs")), "the back key opened the pause dialog")
    s.frames(3)

    # A pause opened in the second before the display stays over it: the back key closes the
    # pause alone, the next one leaves by the level list.
    set_address(1, 17, 35)
    s.ok("load 4")
    s.frames(3)
    for word in s.state()["level"]["answers"]:
        s.ok("swipe-word " + word)
    s.frames(20)
    s.ok("key back")
    s.seconds(1.5)
    st = s.state()
    check(st["dialogs"] == ["Pause"] and st.get("winDialog"), "no pause over the win: %s" % st)
    s.ok("key back")
    s.seconds(0.5)
    st = s.state()
    check(st["scene"] == "Game" and not st["dialogs"] and st.get("winDialog"),
          "one back key closed the pause and left the win: %s %s" % (st["scene"], st["dialogs"]))
    leave_faded("key back", "SelectLevel")
    s.frames(3)

    # The fifth daily challenge: the counter ends at 0 and Next leaves for home with its menu
    # flags reset; the campaign keys stay.
    set_address(1, 17, 35)
    for line in ("Daily plain 1", "RandomLevels plain 0", "DL_available plain 7",
                 "Daily5 plain 970", "DailyMenu plain 1", "ShowMode plain 1", "ShowRandom plain 1"):
        s.ok("pref-set " + line)
    s.ok("load 4")
    s.frames(3)
    st = play_to_win()
    check(st["winDialog"]["display"] == "WinDialogD", "daily display: %s" % st.get("winDialog"))
    check(prefs().get("DL_available") == 0, "DL_available %s" % prefs().get("DL_available"))
    check(address() == (1, 17, 35) and unlocked() == (1, 17, 35), "a daily win moved the campaign")
    caption = s.ok("dump WinDisplays/WinDialogD/content/NextButton/Label")["node"]["text"]
    check(caption == s.ok("shape الصفحة الرئيسية")["text"],
          "after the fifth challenge the next button reads %s" % caption)
    s.ok("tap WinDisplays/WinDialogD/content/NextButton")
    check(s.state()["fader"]["covered"], "the way home is not faded")
    s.seconds(0.4)
    p = prefs()
    check((p.get("DailyMenu"), p.get("ShowMode"), p.get("ShowRandom")) == (0, 0, 0),
          "menu flags: %s" % p)
    st = s.state()
    check(st["scene"] == "Home", "the fifth challenge's next went to %s" % st["scene"])
    check(not st["fader"]["covered"], "the fader stayed down")
finally:
    s.close()
    shutil.rmtree(root, ignore_errors=True)
print("win and unlock e2e: ok")
PY
