#!/usr/bin/env bash
# The home screen and the two list screens through the driver: the first opening draws the
# daily challenges and schedules their notification; the daily panel follows the counter; the
# random panel stores the length; the group panel leads to the pack list, which enables the
# reached packs and scrolls; a pack opens its level list; a level starts the game screen;
# the return flags open their panel once, and never on a new start; the back key closes a
# panel before it quits.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import json, os
from harf_session import Session, workspace, check, main_args, nodes, centre, tap_at, walk

harf, build = main_args()
root, data = workspace()
s = Session(harf, build, data)


def pref(key):
    """A plain key as stored, an enciphered one deciphered (as a number when it is one)."""
    stored = s.ok("prefs")["prefs"]
    if isinstance(stored.get(key), int):
        return stored[key]
    a = s.cmd("pref " + key)
    if not a.get("ok"):
        return stored.get(key)
    v = a["value"]
    return int(v) if v.lstrip("-").isdigit() else v


def home():
    return s.state()["home"]


def tap(path):
    a = s.ok("tap " + path)
    check(a["clicked"] is not None, "nothing clicked at " + path)


try:
    s.frames(3)
    check(s.state()["scene"] == "Home", "the loader did not open the home screen")
    check(pref("DL_available") == 3, "first opening left DL_available at %s" % pref("DL_available"))
    for n, (lo, hi) in enumerate([(0, 15), (16, 185), (186, 596), (597, 964), (965, 1026)], 1):
        v = pref("Daily%d" % n)
        check(v is not None and lo <= v <= hi, "Daily%d = %s outside %d..%d" % (n, v, lo, hi))
    check(pref("CoinInitialTime"), "no renewal time stored")
    sched = json.load(open(os.path.join(data, "notifications.json")))
    check(len(sched) == 1 and sched[0]["delay"] == 24 * 3600, "notification not scheduled: %s" % sched)
    check(sched[0]["message"].startswith("التحدي اليومي جاهز من أجلك"), "notification text")
    check(all(not v for v in home()["panels"].values()), "a panel is open on a plain start")

    # ---- daily panel ----
    tap("Canvas/Buttons/DailyButton")
    h = home()
    check(h["panels"]["DailyMenu"] and h["dailyText"] == "ابدأ التحدي" and
          h["challengNumber"] == "التحدي الأول" and h["markers"] == "00000", "daily panel: %s" % h)
    s.ok("key back")
    check(not home()["panels"]["DailyMenu"], "back did not close the daily panel")
    check(s.state()["scene"] == "Home", "back with a panel open left the home screen")
    s.ok("pref-set DL_available plain 6")
    tap("Canvas/Buttons/DailyButton")
    h = home()
    check(h["dailyText"] == "استمرار" and h["challengNumber"] == "التحدي الرابع" and
          h["markers"] == "11100", "after three wins: %s" % h)
    s.ok("key back")
    s.ok("pref-set DL_available plain 0")
    tap("Canvas/Buttons/DailyButton")
    h = home()
    check(h["dailyText"] == "منجز" and h["challengNumber"] == "اكتمل التحدي" and
          h["markers"] == "11111" and not h["dailyPlay"] and pref("Daily") == 0,
          "all five done: %s" % h)
    # What stays of the card (title, subtitle, ticks) sits in its middle, not in its top half.
    card = dict(walk(s.ok("dump Canvas/DailyMenu/Card")["node"]))
    top = card["Card/Ribbon"]["rect"][1] + card["Card/Ribbon"]["rect"][3]
    bottom = card["Card"]["rect"][1] + card["Card"]["rect"][3]
    first = card["Card/ChallengNumber"]["rect"][1]
    last = max(n["rect"][1] + n["rect"][3] for p, n in card.items() if p.endswith("/Caption"))
    check(abs((first - top) - (bottom - last)) < 30,
          "finished daily card unbalanced: %.0f above the title, %.0f below the ticks" %
          (first - top, bottom - last))
    s.ok("key back")
    s.ok("pref-set DL_available plain 7")
    tap("Canvas/Buttons/DailyButton")
    card = dict(walk(s.ok("dump Canvas/DailyMenu/Card")["node"]))
    play, box = card["Card/Daily_Play_btn"]["rect"], card["Card"]["rect"]
    check(box[1] <= play[1] and play[1] + play[3] <= box[1] + box[3],
          "the play button %s outside the card %s after a finished day" % (play, box))
    s.ok("key back")

    # ---- random panel ----
    tap("Canvas/Buttons/RandomButton")

    def marked():
        card = dict(walk(s.ok("dump Canvas/RandomMenu/Card")["node"]))
        colors = [card["Card/Length%d" % L]["color"] for L in range(3, 8)]
        plain = max(set(colors), key=colors.count)
        return [L for L, c in zip(range(3, 8), colors) if c != plain]

    # Before any choice the length the play button takes is the one marked.
    check(marked() == [3], "a new player's random panel marks %s" % marked())
    tap("Canvas/RandomMenu/Card/Length5")
    check(pref("R_Length") == 5, "length not stored")
    check(marked() == [5], "the chosen length is not the marked one: %s" % marked())
    tap("Canvas/RandomMenu/Card/Play")
    s.seconds(1)
    st = s.state()
    check(st["scene"] == "Game" and st.get("mode") is not None or st["scene"] == "Game",
          "random play did not reach the game screen: %s" % st["scene"])
    check(pref("RandomLevels") == 1 and pref("Daily") == 0, "random mode flags")
    check(186 <= st.get("setId", 186) <= 596, "random set id %s outside length 5" % st.get("setId"))

    # ---- return flags are one-shot ----
    s.ok("pref-set ShowRandom plain 1")
    s.ok("load Home")
    s.frames(2)
    check(home()["panels"]["RandomMenu"], "ShowRandom did not open the random panel")
    s.ok("load Home")
    s.frames(2)
    check(not home()["panels"]["RandomMenu"], "the random panel opened a second time")

    # ---- group panel, pack list, level list ----
    s.ok("pref-set unlocked_sub_world int 3")
    s.ok("pref-set unlocked_level int 30")
    tap("Canvas/Buttons/PlayButton")
    check(home()["panels"]["Mode"], "a new player's play button did not open the groups")
    s.ok("key back")
    s.ok("pref-set PlayBtnFirsttime plain 1")
    tap("Canvas/Buttons/PlayButton")  # a campaign level was built before: the continue dialog
    check("PlayBtnDialog" in s.state()["dialogs"], "no continue dialog")
    s.ok("dialog press Levels")
    s.seconds(1)
    check(s.state()["scene"] == "SelectLevel", "the continue dialog's list button went to %s"
          % s.state()["scene"])
    check(pref("current_sub_world") == 3 and pref("RandomLevels") == 0 and pref("Daily") == 0,
          "the continue dialog's list is not the furthest pack's")
    s.ok("load Home")
    s.frames(2)
    s.ok("pref-set PlayBtnFirsttime plain 0")
    tap("Canvas/Buttons/PlayButton")
    tap("Canvas/Mode/Card/Group0")
    check(pref("activeWorld") == 0 and pref("RandomLevels") == 0, "group choice flags")
    s.seconds(1)
    check(s.state()["scene"] == "SelectWorld", "the group button did not open the pack list")
    check(pref("ShowMode") == 1, "the pack list did not mark ShowMode")
    s.seconds(4)  # one pack a frame, then the scroll
    lists = s.state()["lists"]
    enabled = [p["subWorld"] for p in lists["packs"] if p["enabled"]]
    check(enabled == [0, 1, 2, 3], "enabled packs %s" % enabled)
    check(abs(lists["scroll"] - (17 - 3) / 17) < 1e-6, "pack list scroll %s" % lists["scroll"])
    # Each pack shows its state by a mark and its progress in figures (two levels a pack here).
    tree = dict(nodes(s))

    def mark(base):
        lock = tree[base + "/State/Lock"]["activeInHierarchy"]
        return "lock" if lock else tree[base + "/State/Glyph"].get("text", "")

    for p in lists["packs"][:6]:
        base = "Canvas/List0/Content/Pack%d" % (p["subWorld"] + 1)
        progress = tree[base + "/ProcessText"].get("text")
        if not p["enabled"]:
            check(mark(base) == "lock" and progress == "0/2", "%s: %s %s" % (base, mark(base),
                                                                           progress))
        elif p["subWorld"] < 3:
            check(mark(base) == "\u2713" and progress == "2/2", "%s: %s %s" % (base, mark(base),
                                                                              progress))
        else:
            check(mark(base) in ("\u2713", "\u25b6") and progress in ("1/2", "2/2", "0/2"),
                  "%s: %s %s" % (base, mark(base), progress))
    tap("Canvas/List0/Content/Pack4")
    s.seconds(1)
    check(s.state()["scene"] == "SelectLevel", "the pack did not open its level list")
    check(pref("current_sub_world") == 3, "pack not stored")
    s.frames(3)
    levels = s.state()["lists"]["levels"]
    check(len(levels) >= 1, "no level buttons")
    states = {l["level"]: l["state"] for l in levels}
    check(all(st == ("solved" if lv < 30 else "current" if lv == 30 else "locked")
              for lv, st in states.items()), "level states %s" % states)
    first = levels[0]["level"]
    # Level buttons: the state's mark, and the wheel letters of the level as a preview.
    marks = {"solved": "\u2713", "current": "\u25b6"}
    buttons = [n for p, n in nodes(s) if p == "Canvas/Scroll View/Content/LevelButton"]
    check(len(buttons) == len(levels), "buttons %d, levels %d" % (len(buttons), len(levels)))
    for button, level in zip(buttons, levels):
        parts = {c["name"]: c for c in button["children"]}
        glyph = next(c for c in parts["State"]["children"] if c["name"] == "Glyph")
        lock = next(c for c in parts["State"]["children"] if c["name"] == "Lock")
        check((lock["activeInHierarchy"] and level["state"] == "locked") or
              glyph.get("text") == marks.get(level["state"]), "level %s mark" % level)
        letters = [c.get("text", "") for c in parts["CenterPoint"]["children"]]
        check(len(letters) >= 3 and all(letters), "level %s preview %s" % (level, letters))
    # "Scroll View" holds a blank: tap by position.
    button = next(n for p, n in nodes(s) if p == "Canvas/Scroll View/Content/LevelButton")
    tap_at(s, *centre(button))
    s.seconds(1)
    st = s.state()
    check(st["scene"] == "Game", "a solved level did not start the game screen")
    check(pref("current_level") == first and pref("CameFromPrevious") == 0, "level not stored")

    # ---- continue: the furthest level, through the continue dialog ----
    s.ok("pref-set ShowMode plain 0")  # the pack list's return flag, spent here
    s.ok("load Home")
    s.frames(2)
    s.ok("pref-set unlocked_sub_world int 0")
    s.ok("pref-set unlocked_level int 2")
    tap("Canvas/Buttons/PlayButton")
    s.ok("dialog press Yes")
    s.seconds(1)
    st = s.state()
    check(st["scene"] == "Game" and st["address"] == {"world": 0, "subWorld": 0, "level": 2},
          "continue did not start the furthest level: %s %s" % (st["scene"], st.get("address")))
    # (the grid spends CameFromPrevious as it restores the level)
    check(pref("current_level") == 2 and pref("CameFromPrevious") == 0, "continue address")

    # ---- a game closed on the pack list starts again on home's main page ----
    s.ok("load SelectWorld")
    s.frames(2)
    s.ok("pref-set ShowRandom plain 1")
    check(pref("ShowMode") == 1, "the pack list did not mark its return")
    s.close()
    s = Session(harf, build, data)
    s.frames(3)
    st = s.state()
    check(st["scene"] == "Home" and not any(st["home"]["panels"].values()),
          "a new start reopened a panel: %s" % st["home"]["panels"])

    # ---- back key: closes a panel first, then quits ----
    s.ok("load Home")
    s.frames(2)
    tap("Canvas/Buttons/RandomButton")
    s.ok("key back")
    s.frames(1)
    check(not any("Quit" == l for l in s.log()), "quit while a panel was open")
    s.ok("key back")
    s.frames(1)
    check(any("Quit" == l for l in s.log()), "back on the bare home screen did not quit")
finally:
    s.close()
print("home and lists: ok")
PY
