#!/usr/bin/env bash
# Hints and bonus words on the fixture database: a row hint and two picked-letter hints with
# their prices and counters, a hint that wins the level, a short balance; bonus words with
# their rewards, the repeat message, the list across a re-entry, and a reward claim paid
# ruby by ruby. HARF_SCREENS=DIR keeps the screenshots.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os, shutil
from harf_session import Session, workspace, check, main_args, nodes, centre

harf, build = main_args()
root, data = workspace()
screens = os.environ.get("HARF_SCREENS")
s = Session(harf, build, data)


def keep(name):
    if screens:
        shutil.copy(os.path.join(root, name), os.path.join(screens, name))


def hint_count(level):
    return s.ok("prefs")["prefs"].get("numhint_used_0_0_%d" % level, 0)


try:
    # ---- hints on a campaign level of three 3-letter answers: 30 - 3 * 3 = 21 rubies ----
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    check(st["grid"]["hintCost"] == 21, "price %s" % st["grid"]["hintCost"])
    rows = lambda st: [r["cells"] for r in st["grid"]["rows"]]
    balance = st["balance"]
    counter = st["levelAchievements"]
    s.log()

    s.ok("tap Canvas/HintButton")
    st = s.state()
    check(rows(st)[0] == "100", "row hint reveals the first letter: %s" % rows(st))
    check(st["balance"] == balance - 21, "row hint price: %s" % st["balance"])
    check(st["levelAchievements"] == counter, "the row hint moved the letter counter")
    check(hint_count(1) == 1, "hint counter after the row hint")

    s.ok("tap Canvas/PickLetterButton")
    st = s.state()
    check([p["qmarks"] for p in st["pick"]] == ["011", "111", "111"],
          "question marks on the hidden cells only: %s" % st["pick"])
    check(st["balance"] == balance - 21, "starting the mode charged")
    s.ok("tap-cell 0 0")  # revealed: nothing happens, the mode stays
    check(s.state()["pick"][1]["qmarks"] == "111", "a tap on a revealed cell left the mode")
    s.ok("tap-cell 0 2")
    s.seconds(0.5)
    st = s.state()
    check(rows(st)[0] == "101", "picked letter: %s" % rows(st))
    check(st["balance"] == balance - 42, "picked-letter price: %s" % st["balance"])
    check(st["levelAchievements"] == counter - 1, "picked letter lowers the counter")
    check(all(p["qmarks"] == "000" and p["hintClicked"] == "000" for p in st["pick"]),
          "question marks stay: %s" % st["pick"])
    check(hint_count(1) == 2, "hint counter after the first picked letter")
    s.ok("screenshot " + root + "/hint-picked-letter.png")
    banner = lambda: s.ok("dump Canvas/PickLetterBanner/Banner")["node"]["activeInHierarchy"]
    check(not banner(), "the mode's banner outlived the mode")

    # While the mode waits for a cell it says so and can be cancelled, at no cost.
    s.ok("tap Canvas/PickLetterButton")
    check(banner(), "no banner in picked-letter mode")
    s.ok("tap Canvas/PickLetterBanner/Banner/Cancel")
    s.frames(1)
    st = s.state()
    check(all(p["qmarks"] == "000" and p["hintClicked"] == "000" for p in st["pick"]),
          "cancel left the mode on: %s" % st["pick"])
    check(st["balance"] == balance - 42 and not banner(), "cancel charged or kept its banner")

    # The back key leaves the mode as it closes a panel, at no cost; only the next opens pause.
    s.ok("tap Canvas/PickLetterButton")
    s.ok("key back")
    s.frames(1)
    st = s.state()
    check(all(p["hintClicked"] == "000" for p in st["pick"]) and not banner(),
          "the back key left the mode on: %s" % st["pick"])
    check(st["dialogs"] == [] and st["balance"] == balance - 42,
          "the back key in the mode: %s, balance %s" % (st["dialogs"], st["balance"]))
    s.ok("key back")
    s.frames(1)
    check(s.state()["dialogs"] == ["Pause"], "the next back key did not pause")
    s.ok("key back")
    s.frames(30)

    s.ok("tap Canvas/PickLetterButton")
    s.ok("screenshot " + root + "/hint-picked-letter-mode.png")
    keep("hint-picked-letter-mode.png")
    # The banner gives way to the word preview while a swipe runs.
    letter = next(n for p, n in nodes(s) if p.startswith("Canvas/Wheel/CenterPoint/Letter"))
    x, y = centre(letter)
    s.ok("down %g %g" % (x, y))
    s.frames(2)
    check(not banner(), "the banner covered the word preview")
    s.ok("up %g %g" % (x, y))
    s.frames(2)
    # A wrong word fades out but its preview stays active, at zero alpha: the banner is back.
    check(s.ok("swipe 0 1")["word"] == u"\u062d\u0631", "the fixture's wheel changed")
    s.ok("wait 1")
    check(s.state()["preview"]["alpha"] == 0 and banner(), "the banner stayed hidden")
    s.ok("tap-cell 1 1")
    st = s.state()
    check(rows(st)[1] == "010", "second picked letter: %s" % rows(st))
    check(st["balance"] == balance - 63, "second picked-letter price: %s" % st["balance"])
    check(hint_count(1) == 3, "hint counter after the second picked letter")

    # The last hidden letter of the level comes from a hint: the level is won.
    answers = st["level"]["answers"]
    for word in answers[1:]:
        s.ok("swipe-word " + word)
        s.seconds(1.5)
    st = s.state()
    check(not st["isGameComplete"], "won before the last letter")
    before = st["balance"]
    s.ok("tap Canvas/HintButton")
    st = s.state()
    check(all(r["isShown"] for r in st["grid"]["rows"]), "rows hidden after the last hint")
    check(st["isGameComplete"], "the last letter by hint did not win")
    check(st["balance"] == before - 21 + st["winPaid"] and st["winPaid"] >= 15,
          "hint and win reward: %s -> %s, %s paid" % (before, st["balance"], st["winPaid"]))
    s.seconds(1.5)

    # ---- too few rubies: the shop, no charge, every question mark cleared ----
    s.ok("pref-set current_level int 2")
    s.ok("pref-set unlocked_level int 2")
    s.ok("load 4")
    s.frames(3)
    s.ok("pref-set coins int 20")
    s.log()
    s.ok("tap Canvas/PickLetterButton")
    s.ok("tap-cell 0 0")
    st = s.state()
    lines = s.log()
    check(st["balance"] == 20, "charged without the rubies: %s" % st["balance"])
    check(all(set(r["cells"]) == {"0"} for r in st["grid"]["rows"]), "revealed without rubies")
    check(all(set(p["qmarks"]) == {"0"} for p in st["pick"]), "question marks left: %s" % st["pick"])
    check(st["dialogs"] == ["Shop"], "the shop did not open: %s %s" % (st["dialogs"], lines))
    check(hint_count(2) == 0, "an unpaid hint was counted")
    s.ok("dialog close")
    s.seconds(0.5)
    check(s.state()["dialogs"] == [], "the shop stays")
    s.ok("tap Canvas/HintButton")
    st = s.state()
    check(st["dialogs"] == ["Shop"], "the row hint did not open the shop: %s" % st["dialogs"])
    check(st["balance"] == 20 and all(set(r["cells"]) == {"0"} for r in st["grid"]["rows"]),
          "row hint without the rubies")

    s.ok("dialog close")
    s.seconds(0.5)

    # ---- bonus words on this campaign level ----
    s.ok("pref-set coins int 50")
    st = s.state()
    base = (st["extraProgress"], st["totalExtraAdded"], st["levelAchievements"])
    s.ok("extra-word حرفا")
    s.seconds(0.5)
    st = s.state()
    check(st["balance"] == 51, "a 4-letter bonus word pays a ruby: %s" % st["balance"])
    check((st["extraProgress"], st["totalExtraAdded"], st["levelAchievements"]) ==
          (base[0] + 1, base[1] + 1, base[2] + 4), "counters after a 4-letter word")
    s.ok("extra-word رحف")
    s.seconds(0.5)
    st = s.state()
    check(st["balance"] == 51, "a 3-letter bonus word paid: %s" % st["balance"])
    check((st["extraProgress"], st["totalExtraAdded"], st["levelAchievements"]) ==
          (base[0] + 2, base[1] + 2, base[2] + 7), "counters after a 3-letter word")
    check(st["bonusList"]["height"] == 64, "one row of two chips: %s" % st["bonusList"]["height"])
    listed = st["bonusList"]["buttons"]
    check(len(listed) == 2, "buttons %s" % listed)

    # A repeat shows the message once; repeats during its 1.1 s change nothing.
    s.ok("extra-word رحف")
    check(s.state()["extraMessage"], "no repeat message")
    # It never covers the preview plate, where the repeated word is still shown.
    mx, my, mw, mh = s.ok("dump Canvas/ExistMessage")["node"]["rect"]
    px, py, pw, ph = s.ok("dump Canvas/TextPreview/Content/Plate")["node"]["rect"]
    check(my + mh <= py or py + ph <= my, "the message over the plate: %s %s" %
          ((mx, my, mw, mh), (px, py, pw, ph)))
    s.seconds(0.6)
    s.ok("extra-word رحف")
    st = s.state()
    check(st["extraMessage"] and st["extraWords"] == ["حرفا", "رحف"], "repeat collected again")
    check(st["extraProgress"] == base[0] + 2, "a repeat counted")
    s.seconds(0.6)
    check(not s.state()["extraMessage"], "the message outlived 1.1 s")

    # Leaving and coming back shows the same buttons in the same order.
    s.ok("load 0")
    s.frames(2)
    # A reward waits when the screen comes back.
    s.ok("pref-set extra_progress int 7")
    s.ok("pref-set total_extra_added int 7")
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    check(st["extraWords"] == ["حرفا", "رحف"], "restored list %s" % st["extraWords"])
    check(st["bonusList"]["buttons"] == listed, "restored buttons %s" % st["bonusList"])
    check(st["bonusList"]["height"] == 64, "restored list height")

    # ---- the reward: a claim at 7 words of 5 (shown 5/5) pays 2 rubies one by one, leaves 2/5 ----
    check(s.ok("dump Canvas/ExtraWordButton/LightOpen")["node"]["active"], "no reward light")
    s.ok("tap Canvas/ExtraWordButton")
    s.seconds(0.5)
    st = s.state()
    check(st["extraDialog"] == {"progress": "5/5", "claimShown": True, "claimQuantity": 0},
          "dialog %s" % st.get("extraDialog"))
    s.ok("screenshot " + root + "/bonus-reward-dialog.png")
    keep("bonus-reward-dialog.png")
    before = st["balance"]
    s.ok("tap Dialogs/ExtraWord/Panel/Claim")
    st = s.state()
    check(st["extraDialog"]["progress"] == "2/5" and not st["extraDialog"]["claimShown"],
          "after the claim %s" % st["extraDialog"])
    check(st["extraProgress"] == 2 and st["extraTarget"] == 5, "stored progress after the claim")
    seen = [st["balance"]]
    for _ in range(90):
        s.frames(1)
        b = s.state()["balance"]
        if b != seen[-1]:
            seen.append(b)
    check(seen == [before, before + 1, before + 2] or seen == [before + 1, before + 2],
          "rubies one by one: %s from %s" % (seen, before))

    # The list of collected words, from the dialog; a word opens its dictionary page.
    s.ok("tap Dialogs/ExtraWord/Panel/ShowWords")
    s.seconds(0.5)
    st = s.state()
    check(st["bonusList"]["shown"] and st["dialogs"] == [], "word list %s" % st["bonusList"])
    s.ok("screenshot " + root + "/bonus-word-list.png")
    keep("bonus-word-list.png")
    s.log()
    s.ok("tap Canvas/EW_DictionaryButtons/Card/Viewport/Content/WordButton")
    url = "https://ar.wiktionary.org/wiki/%D8%AD%D8%B1%D9%81%D8%A7"
    check("url: " + url in s.log(), "the first word's page was not opened")
    s.ok("tap Canvas/EW_DictionaryButtons/Card/Close")
    check(not s.state()["bonusList"]["shown"], "the word list stays")

    # ---- a bonus word swiped in a random level: found in the corpus, no ruby for 3 letters ----
    s.ok("pref-set RandomLevels plain 1")
    s.ok("pref-set R_Length plain 7")
    word = None
    for _ in range(30):
        s.ok("load 4")
        s.frames(3)
        st = s.state()
        lv = st["level"]
        lengths = {len(a) for a in lv["answers"]}
        spare = [w for w in lv["validWords"]
                 if w not in lv["answers"] and len(w) == 3 and 3 in lengths]
        if spare:
            word = spare[0]
            break
    check(word is not None, "no random set with a spare 3-letter word")
    set_id = st["setId"]
    before = (st["balance"], st["extraProgress"], st["levelAchievements"])
    s.ok("swipe-word " + word)
    s.seconds(0.5)
    st = s.state()
    check(st["extraWords"] == [word], "swiped bonus word %s" % st["extraWords"])
    check((st["balance"], st["extraProgress"], st["levelAchievements"]) ==
          (before[0], before[1] + 1, before[2] + 3), "random-level bonus rewards")
    check("extra_words__%d" % set_id in s.ok("prefs")["prefs"], "the random set's list is not stored")

    # ---- the clue of a row: its word masked, its clue text, free ----
    balance = st["balance"]
    first = st["grid"]["rows"][0]["answer"]
    tapped = s.ok("tap Canvas/WordRegion/LineWord/HintBtn")
    check(tapped["clicked"] == "Canvas/WordRegion/LineWord/HintBtn", "clue button %s" % tapped)
    s.seconds(0.5)
    st = s.state()
    title = s.ok("shape تلميح: %d حروف" % len(first))["text"]
    check(st["dictionary"]["title"] == title,
          "clue title %s" % st["dictionary"])
    marker = s.ok("dump Canvas/WordRegion/LineWord/ClueMarker")["node"]
    check(marker["activeInHierarchy"], "the clue's row is not marked")
    s.ok("screenshot " + root + "/game-clue.png")
    keep("game-clue.png")
    check(st["dictionary"]["body"], "no clue text")
    check(st["balance"] == balance, "the clue charged")
finally:
    s.close()
    shutil.rmtree(root, ignore_errors=True)
print("ok")
PY
