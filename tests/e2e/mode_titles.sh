#!/usr/bin/env bash
# Where the player is, said on every screen: random and daily levels titled by their mode (and
# the win's level pill with them), the daily panel's challenge and slots labelled, one name for
# the level list on every button that opens it, and the pause dialog's one opening it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os
import shutil
from harf_session import Session, workspace, check, main_args, nodes

harf, build = main_args()
root, data = workspace()
shots = os.environ.get("HARF_SCREENS")
s = Session(harf, build, data)
LIST = "قائمة المستويات"


def shaped(text):
    return s.ok("shape " + text)["text"]


def node(path):
    return next((n for p, n in nodes(s) if p == path), None)


def shot(name):
    s.ok("screenshot %s/%s" % (root, name))
    if shots:
        shutil.copy(os.path.join(root, name), os.path.join(shots, name))


def win():
    for word in s.state()["level"]["answers"]:
        s.ok("swipe-word " + word)
    s.seconds(2.5)


try:
    s.frames(3)
    s.ok("pref-set levels_won plain 10")

    # ---- a random level of 5 letters ----
    s.ok("pref-set RandomLevels plain 1")
    s.ok("pref-set R_Length plain 5")
    s.ok("load 4")
    s.frames(20)
    st = s.state()
    check(st["modeTitle"] == "عشوائي · 5 أحرف", "random title %s" % st["modeTitle"])
    title = node("Canvas/TopBar/ModeTitle/Text")
    check(title["activeInHierarchy"] and title["text"] == shaped("عشوائي · 5 أحرف"),
          "random title on screen: %s" % title)
    check(not node("Canvas/TopBar/LevelWord")["activeInHierarchy"], "المستوى on a random level")
    shot("game-random-title.png")
    win()
    pill = node("WinDisplays/WinDialogR/content/LevelName")
    check(not pill["activeInHierarchy"], "an empty level pill on the random win")
    # Without the pill the subtitle sits midway between the title band and the reward.
    band, sub, reward = (node("WinDisplays/WinDialogR/content/" + n)["rect"]
                         for n in ("Band", "Subtitle", "Reward"))
    above, below = sub[1] - (band[1] + band[3]), reward[1] - (sub[1] + sub[3])
    check(abs(above - below) < 12, "random win: %.0f above the subtitle, %.0f below" % (above, below))

    # ---- the daily challenge, third of five ----
    s.ok("pref-set RandomLevels plain 0")
    s.ok("pref-set Daily plain 1")
    s.ok("pref-set DL_available plain 5")
    s.ok("load 4")
    s.frames(20)
    check(s.state()["modeTitle"] == "التحدي اليومي 3/5", "daily title %s" % s.state()["modeTitle"])
    check(node("Canvas/TopBar/ModeTitle/Text")["text"] == shaped("التحدي اليومي 3/5"),
          "daily title on screen")
    shot("game-daily-title.png")
    win()
    check(node("WinDisplays/WinDialogD/content/LevelName/Text")["text"] == "3/5",
          "the daily win's pill")
    levels = node("WinDisplays/WinDialogD/content/LevelsButton/Label")
    check(levels["text"] == shaped(LIST), "the win's list button: %s" % levels["text"])

    # ---- the daily panel: which challenge, and what each slot is ----
    s.ok("pref-set DailyMenu plain 1")
    s.ok("load Home")
    s.frames(10)
    value = node("Canvas/DailyMenu/Card/DL_Available/ChallengeValue")
    check(value["text"] == shaped("التحدي 4 من 5"), "challenge value %s" % value["text"])
    captions = [n for p, n in nodes(s) if p.startswith("Canvas/DailyMenu/Card/Slot")
                and p.endswith("/Caption")]
    check([c["text"] for c in captions] == [shaped("%d أحرف" % n) for n in range(3, 8)],
          "slot captions %s" % [c.get("text") for c in captions])
    shot("home-daily-labelled.png")

    # ---- the continue dialog and the pause dialog open the level list, under its name ----
    s.ok("key back")
    s.ok("pref-set PlayBtnFirsttime plain 1")
    s.ok("tap Canvas/Buttons/PlayButton")
    s.seconds(0.5)
    button = next(n for p, n in nodes(s) if p.endswith("PlayBtnDialog/Panel/Levels/Label")
                  or (p.endswith("/Levels/Label") and "PlayBtnDialog" in p))
    check(button["text"] == shaped(LIST), "the continue dialog's list button: %s" % button["text"])
    s.ok("dialog press Levels")
    s.seconds(1)
    check(s.state()["scene"] == "SelectLevel", "went to %s" % s.state()["scene"])
    s.ok("pref-set Daily plain 0")
    s.ok("load 4")
    s.frames(5)
    s.ok("tap Canvas/TopBar/PauseButton")
    s.seconds(0.5)
    quit_label = next(n for p, n in nodes(s) if "Pause" in p and p.endswith("/Quit/Label"))
    check(quit_label["text"] == shaped(LIST), "the pause list button: %s" % quit_label["text"])
    s.ok("dialog press Quit")
    s.seconds(1)
    check(s.state()["scene"] == "SelectLevel", "pause went to %s" % s.state()["scene"])
    print("mode titles: ok")
finally:
    s.close()
PY
