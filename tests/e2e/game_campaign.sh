#!/usr/bin/env bash
# A campaign level played to the win on the fixture database: every answer swiped, a repeat,
# a wrong word, a one-letter release, the rewards at once and one second later.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import shutil
from harf_session import check, fresh_session

with fresh_session() as (s, root):
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    check(st["scene"] == "Game", "the game scene is not loaded")
    check(st["mode"] == "campaign", "mode %s" % st["mode"])
    check(st["address"] == {"world": 0, "subWorld": 0, "level": 1}, "address %s" % st["address"])
    check(st["setId"] is None, "a campaign level has no set id")
    check(st["balance"] == 110, "first start pays 100 rubies: %s" % st["balance"])
    answers = st["level"]["answers"]
    check(len(answers) >= 2, "too few answers")

    s.ok("swipe-word " + answers[0])
    st = s.state()
    check(st["grid"]["rows"][0]["isShown"], "the first answer is not shown")
    check(st["preview"]["color"] == "answer", "answer colour: %s" % st["preview"])
    # Its letters are flying to the row: the green plate no longer draws the word under them.
    check(st["preview"]["visible"] and not st["preview"]["shown"], "the word stayed: %s" % st["preview"])
    counter = st["levelAchievements"]
    check(counter == len(answers[0]), "letter counter %s" % counter)
    s.seconds(1.5)

    # The same answer again: exist colour, nothing else changes.
    s.ok("swipe-word " + answers[0])
    st = s.state()
    check(st["preview"]["color"] == "exist", "repeat colour: %s" % st["preview"])
    check(st["preview"]["shown"], "the next swipe's word is not drawn: %s" % st["preview"])
    check(st["levelAchievements"] == counter, "a repeat changed the counter")
    s.seconds(1)

    # Two letters that make no word: wrong, then fades.
    s.ok("swipe 0 1")
    st = s.state()
    check(st["preview"]["color"] == "wrong", "wrong colour: %s" % st["preview"])
    s.seconds(1)
    check(s.state()["preview"]["alpha"] == 0, "the wrong word did not fade")

    # A click on one letter adds it to the word and checks nothing yet; checked on its own
    # (Enter), it fades without the wrong colour.
    s.ok("swipe 2")
    st = s.state()
    check(st["preview"]["visible"] and st["preview"]["alpha"] == 1, "the clicked letter left: %s" % st["preview"])
    s.ok("key enter")
    st = s.state()
    check(st["preview"]["color"] != "wrong", "a single letter turned wrong")
    s.seconds(1)
    check(s.state()["preview"]["alpha"] == 0, "the single letter did not fade")

    for word in answers[1:-1]:
        s.ok("swipe-word " + word)
        s.seconds(1.5)
    before = s.state()["balance"]
    s.ok("swipe-word " + answers[-1])
    st = s.state()
    check(st["isGameComplete"], "the level is not complete")
    # The whole win is paid as the last word is found: 5 and the level's 10.
    check(st["balance"] == before + 15, "the win paid at once: %s -> %s" % (before, st["balance"]))
    check(st["winDisplay"] is None, "the win display came at once")
    s.seconds(1.2)
    st = s.state()
    check(st["winDisplay"] == "campaign", "win display: %s" % st["winDisplay"])
    check(st["balance"] == before + 15, "paid again on the display: %s" % st["balance"])
    check(all(r["isShown"] for r in st["grid"]["rows"]), "a row is still hidden")
    s.seconds(1.2)
    lines = s.log()
    check(any(l == "LevelCompleted" for l in lines), "no LevelCompleted line")
    check(any(l == "activat content" for l in lines), "the second stage did not come")
    prefs = s.ok("prefs")
    check("level_progress0" not in str(prefs), "the won level left progress behind")
    s.ok("screenshot " + root + "/game-won.png")
    shot = __import__("os").environ.get("HARF_SCREENS")
    if shot:
        shutil.copy(root + "/game-won.png", shot + "/game-won.png")
print("game campaign e2e: ok")
PY
