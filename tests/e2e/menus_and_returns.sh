#!/usr/bin/env bash
# Dialogs and handlers a player can reach: the settings menu opens remove-ads, rating, about and
# quit over itself and shares the game; the win displays of random and daily levels lead back
# to their own home panels, every win display and the pause dialog lead home; the balance label
# plays its coin effect when the balance changes; a picked-letter question mark goes as soon as
# its cell is revealed by a swipe. HARF_SCREENS=DIR keeps screenshots.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import json, os
from harf_session import fresh_session, check

screens = os.environ.get("HARF_SCREENS")


def shot(s, name):
    if screens:
        s.ok("screenshot " + os.path.join(screens, name))


def home_panels(s):
    st = s.state()
    check(st["scene"] == "Home", "not home: %s" % st["scene"])
    return {k for k, v in st["home"]["panels"].items() if v}


def win(s):
    for word in s.state()["level"]["answers"]:
        s.ok("swipe-word " + word)
        s.seconds(1.5)
    s.seconds(3)
    check(s.state().get("winDialog"), "no win display")


with fresh_session() as (s, root):
    # ---- the settings menu ----
    s.ok("load 1")
    s.seconds(1)
    s.ok("tap Canvas/SettingsButton")
    s.seconds(0.6)
    check(s.state()["dialogs"] == ["Settings"], "settings: %s" % s.state()["dialogs"])
    shot(s, "dialog-settings.png")
    for button, dialog in (("RemoveAds", "removeAdsDialog"), ("Rate", "RateUsScreen"),
                           ("About", "About"), ("Quit", "QuitGame")):
        s.ok("dialog press " + button)
        s.seconds(0.6)
        check(s.state()["dialogs"] == ["Settings", dialog], "%s: %s" % (button, s.state()["dialogs"]))
        s.ok("key back")
        s.seconds(0.6)
        check(s.state()["dialogs"] == ["Settings"], "back from %s: %s" % (dialog, s.state()["dialogs"]))
    s.ok("dialog press Share")
    s.seconds(0.3)
    with open(os.path.join(s.data_dir, "shared", "shares.jsonl"), encoding="utf-8") as f:
        check(len(f.read().splitlines()) == 1, "the settings' share shared nothing")

    # ---- a random win: back to the random lengths ----
    s.ok("pref-set RandomLevels plain 1")
    s.ok("pref-set Daily plain 0")
    s.ok("pref-set R_Length plain 3")
    s.ok("load 4")
    s.seconds(1)
    s.ok("dialog close HowtoPlay")  # this new player's first game
    win(s)
    shot(s, "win-random.png")
    s.ok("tap WinDisplays/WinDialogR/content/ModeButton")
    s.seconds(1.5)
    check(home_panels(s) == {"RandomMenu"}, "random win's way back: %s" % home_panels(s))

    # ---- a daily win: back to the daily challenges; its home button: home alone ----
    for leave, panels in (("ModeButton", {"DailyMenu"}), ("HomeButton", set())):
        s.ok("pref-set RandomLevels plain 0")
        s.ok("pref-set Daily plain 1")
        s.ok("pref-set DL_available plain 3")
        s.ok("load 4")
        s.seconds(1)
        win(s)
        s.ok("tap WinDisplays/WinDialogD/content/" + leave)
        s.seconds(1.5)
        check(home_panels(s) == panels, "daily win's %s: %s" % (leave, home_panels(s)))

    # ---- the campaign: pause leads home; the coin effect; picked-letter marks ----
    s.ok("pref-set Daily plain 0")
    s.ok("pref-set current_level int 1")
    s.ok("load 4")
    s.seconds(1)
    label = "Canvas/TopBar/Balance/Value/Text"
    kids = lambda: [c["name"] for c in s.ok("dump " + label)["node"].get("children", [])]
    check("CoinEffect" not in kids(), "a coin effect with no change")
    s.ok("extra-word بحرية")  # more than 3 letters: +1 ruby
    s.frames(2)
    check("CoinEffect" in kids(), "no coin effect on a balance change")
    s.seconds(1)
    check("CoinEffect" not in kids(), "the coin effect stayed")

    s.ok("pref-set coins int 500")
    s.ok("tap Canvas/PickLetterButton")
    s.seconds(0.5)
    rows = s.state()["pick"]
    check(all("1" in r["qmarks"] for r in rows), "no question marks: %s" % rows)
    word = s.state()["level"]["answers"][0]
    s.ok("swipe-word " + word)
    s.seconds(1)
    grid = [r["answer"] for r in s.state()["grid"]["rows"]]
    marks = s.state()["pick"][grid.index(word)]["qmarks"]
    check("1" not in marks, "question marks left on the revealed %s: %s" % (word, marks))

    s.ok("key back")
    s.seconds(0.6)
    check(s.state()["dialogs"][-1:] == ["Pause"], "no pause: %s" % s.state()["dialogs"])
    shot(s, "dialog-pause.png")
    s.ok("dialog press Home")
    s.seconds(1.5)
    check(home_panels(s) == set(), "pause's home: %s" % home_panels(s))

with fresh_session() as (s, root):
    # ---- the store's purchase sheet answers the back key: cancelled, the shop stays ----
    s.ok("pref-set levels_won plain 10")
    s.ok("pref-set FirstTime plain 1")  # no starter rubies: 3 is what the player holds
    s.ok("pref-set coins int 3")
    s.ok("load 4")
    s.seconds(1)
    s.ok("tap Canvas/HintButton")  # short of rubies: the shop
    s.seconds(0.6)
    s.ok("tap Dialogs/Shop/Panel/Pack250/Buy")
    check(s.ok("store")["pending"] is not None, "no purchase sheet")
    s.ok("key back")
    s.frames(2)
    store = s.ok("store")
    check(store["pending"] is None and store["cancelled"] == 1, "back on the sheet: %s" % store)
    st = s.state()
    check(st["dialogs"] == ["Shop"] and st["balance"] == 3,
          "back on the sheet: %s, balance %s" % (st["dialogs"], st["balance"]))
    s.ok("key back")
    s.seconds(0.6)
    check(s.state()["dialogs"] == [], "the next back key left the shop open")
print("menus and returns e2e: ok")
PY
