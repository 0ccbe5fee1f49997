#!/usr/bin/env bash
# A new player's first levels: the how-to-play dialog on the first level reached through the
# screens or on a first random level (once, not again on a later start of it), no interstitial
# after the first three wins, the fourth's next may show one; and the reward each win display
# shows is the reward paid (level 1, a pack end with its bonus named, a daily challenge).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os
import shutil
from harf_session import Session, workspace, check, main_args, nodes, centre, tap_at

harf, build = main_args()
root, data = workspace()
shots = os.environ.get("HARF_SCREENS")
s = Session(harf, build, data)


def pref(key):
    stored = s.ok("prefs")["prefs"]
    if isinstance(stored.get(key), int):
        return stored[key]
    a = s.cmd("pref " + key)
    return int(a["value"]) if a.get("ok") and "value" in a else 0


def wait_scene(name):
    for _ in range(180):
        if s.state()["scene"] == name:
            s.seconds(0.5)
            return
        s.frames(1)
    raise SystemExit("FAILED: never reached %s" % name)


def shot(name):
    s.ok("screenshot %s/%s" % (root, name))
    if shots:
        shutil.copy(os.path.join(root, name), os.path.join(shots, name))


def win(display="WinDialog"):
    """Finds every answer; returns (coins the win paid as the last word was found, win dialog
    state). That word's own 2 rubies for 4 or more letters come in the same flush."""
    answers = s.state()["level"]["answers"]
    for word in answers[:-1]:
        s.ok("swipe-word " + word)
    coins = pref("coins")
    s.ok("swipe-word " + answers[-1])
    paid = pref("coins") - coins - (2 if len(answers[-1]) >= 4 else 0)
    s.seconds(1.2)
    return paid, s.state()["winDialog"]


def interstitial_shown():
    showing = s.state().get("adverts", {}).get("network", {}).get("showing")
    return bool(showing) and showing.get("kind") == "interstitial"


try:
    s.frames(3)
    # ---- the first level, through home, the groups, the packs and the levels ----
    s.ok("tap Canvas/Buttons/PlayButton")
    s.ok("tap Canvas/Mode/Card/Group0")
    wait_scene("SelectWorld")
    s.ok("tap Canvas/List0/Content/Pack1")
    wait_scene("SelectLevel")
    button = next(n for p, n in nodes(s) if n["name"] == "LevelButton" and n.get("level") == 1)
    tap_at(s, *centre(button))
    wait_scene("Game")
    s.seconds(0.5)
    check("HowtoPlay" in s.state()["dialogs"], "no how-to-play: %s" % s.state()["dialogs"])
    s.ok("key back")
    s.seconds(0.5)
    check("HowtoPlay" not in s.state()["dialogs"], "the how-to-play did not close")

    # ---- seen once: level 1 started again before its win, after a relaunch, goes without it ----
    s.ok("tap Canvas/TopBar/HomeButton")
    wait_scene("Home")
    s.close()
    s = Session(harf, build, data)
    s.frames(3)
    s.ok("tap Canvas/Buttons/PlayButton")
    check("PlayBtnDialog" in s.state()["dialogs"], "no continue dialog: %s" % s.state()["dialogs"])
    s.ok("dialog press Yes")
    wait_scene("Game")
    s.seconds(0.5)
    check(s.state()["address"]["level"] == 1, "the continue dialog left level 1")
    check("HowtoPlay" not in s.state()["dialogs"], "the how-to-play opened a second time")

    # ---- level 1: +15 shown, +15 paid; counted up on screen ----
    paid, d = win()
    check(paid == 15 and d["paid"] == 15 and not d["packEnd"], "level 1: paid %d, %s" % (paid, d))
    s.seconds(1.1)  # the campaign's content comes 1 s after the flower
    reward = next(n for p, n in nodes(s) if p == "WinDisplays/WinDialog/content/Reward")
    check(reward["text"] != " +15", "the reward did not count up: %s" % reward["text"])
    s.seconds(1)
    reward = next(n for p, n in nodes(s) if p == "WinDisplays/WinDialog/content/Reward")
    check(reward["text"] == " +15", "level 1's reward shows %s" % reward["text"])

    # ---- the first three wins' next show no interstitial; level 2 ends the fixture's pack ----
    for level in (2, 3, 4):
        s.seconds(1)  # the content, after the flower
        s.ok("tap WinDisplays/WinDialog/content/NextButton")
        s.frames(3)
        check(not interstitial_shown(), "an interstitial after win %d" % (level - 1))
        check(any("held back" in l for l in s.log()), "no hold-back after win %d" % (level - 1))
        s.frames(3)
        check(s.state()["address"]["level"] == level, "next did not play level %d" % level)
        paid, d = win()
        if level == 2:
            check(paid == 25 and d["paid"] == 25 and d["packEnd"], "pack end: %d %s" % (paid, d))
            s.seconds(1.3)
            banner = next(n for p, n in nodes(s) if p == "WinDisplays/WinDialog/content/PackEnd")
            check(banner["activeInHierarchy"], "no pack-end celebration")
            texts = [n.get("text", "") for p, n in nodes(s) if p.startswith(
                "WinDisplays/WinDialog/content/PackEnd/")]
            check(any("10" in t for t in texts), "the pack bonus is not named: %s" % texts)
            s.seconds(0.4)
            shot("win-pack-end.png")
        else:
            expect = 25 if level == 4 else 15  # the fixture's packs hold two levels
            check(paid == expect and d["paid"] == expect, "level %d paid %d" % (level, paid))
    s.seconds(1.2)
    s.ok("tap WinDisplays/WinDialog/content/NextButton")
    s.frames(3)
    check(not any("held back" in l for l in s.log()), "held back after the fourth win")
    check(interstitial_shown(), "no interstitial after the fourth win")
    s.seconds(3.1)

    # ---- a daily challenge shows the 20 it pays ----
    s.ok("pref-set Daily plain 1")
    s.ok("pref-set DL_available plain 3")
    s.ok("load 4")
    s.frames(3)
    paid, d = win()
    check(paid == 20 and d["paid"] == 20, "daily: paid %d, %s" % (paid, d))
    s.seconds(1)
    reward = next(n for p, n in nodes(s) if p == "WinDisplays/WinDialogD/content/Reward")
    check(reward["text"] == " +20", "the daily reward shows %s" % reward["text"])
    caption = s.ok("dump WinDisplays/WinDialogD/content/NextButton/Label")["node"]["text"]
    check(caption == s.ok("shape التالي")["text"], "a first challenge's next reads %s" % caption)

    # ---- a new player whose first game is a random level is shown how to play, once ----
    s.close()
    root, data = workspace()
    s = Session(harf, build, data)
    s.frames(3)
    s.ok("tap Canvas/Buttons/RandomButton")
    s.ok("tap Canvas/RandomMenu/Card/Length3")
    s.ok("tap Canvas/RandomMenu/Card/Play")
    wait_scene("Game")
    s.seconds(0.5)
    check("HowtoPlay" in s.state()["dialogs"], "no how-to-play over a first random level")
    s.ok("key back")
    s.ok("load 4")
    s.seconds(1)
    check(s.state()["mode"] == "random" and "HowtoPlay" not in s.state()["dialogs"],
          "a second random level: %s %s" % (s.state()["mode"], s.state()["dialogs"]))
    print("first launch: ok")
finally:
    s.close()
PY
