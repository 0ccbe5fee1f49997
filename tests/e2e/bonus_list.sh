#!/usr/bin/env bash
# The bonus-word list: says so while it is empty; with 18 words in chips it keeps them inside its
# viewport (a word scrolled out of view takes no tap), scrolls by drag and by mouse wheel, and
# the last word's button, scrolled into view, opens that word's dictionary page. Opening the
# list again starts at its first word. HARF_SCREENS=DIR keeps screenshots.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os, urllib.parse
from harf_session import fresh_session, check, tap_at

LIST = "Canvas/EW_DictionaryButtons"
WORDS = ["بحر", "سفر", "قلم", "نور", "شمس", "ورد", "جبل", "نهر", "كتب", "علم", "بيت", "باب",
         "نجم", "سور", "حبر", "ثلج", "ملح", "قمر"]

with fresh_session() as (s, root):
    screens = os.environ.get("HARF_SCREENS")

    def shot(name):
        if screens:
            s.ok("screenshot " + os.path.join(screens, name))

    def open_list():
        s.ok("tap Canvas/ExtraWordButton")
        s.seconds(0.6)
        s.ok("dialog press ShowWords")
        s.seconds(0.6)
        check(s.state()["bonusList"]["shown"], "the list did not open")

    def rects():
        view = s.ok("dump " + LIST + "/Card/Viewport")["node"]
        content = [c for c in view["children"] if c["name"] == "Content"][0]
        return view["rect"], [c["rect"] for c in content["children"]]

    def inside(outer, inner):
        return (inner[1] >= outer[1] - 1 and inner[1] + inner[3] <= outer[1] + outer[3] + 1)

    def centre(rect):
        x, y, w, h = rect
        return x + w / 2, y + h / 2

    def close_list():
        s.ok("tap " + LIST + "/Card/Close")
        check(not s.state()["bonusList"]["shown"], "Close left the list open")

    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.seconds(1)

    # ---- empty ----
    open_list()
    st = s.state()["bonusList"]
    check(st["buttons"] == [] and st["empty"], "an empty list says nothing: %s" % st)
    shot("bonus-list-empty.png")
    close_list()

    # ---- eighteen words, more than the viewport holds ----
    for w in WORDS:
        s.ok("extra-word " + w)
        s.seconds(0.4)
    open_list()
    st = s.state()["bonusList"]
    check(len(st["buttons"]) == len(WORDS) and not st["empty"], "list %s" % st)
    check(st["scroll"] == 1, "the list opened at %s, not its first word" % st["scroll"])
    view, buttons = rects()
    check(inside(view, buttons[0]), "the first word lies outside the viewport")
    check(not inside(view, buttons[-1]), "eighteen words fit the viewport?")
    shot("bonus-list-top.png")
    # A word hidden below the viewport takes no tap (Close lies over it).
    x, y = centre(buttons[8])
    if not inside(view, buttons[8]):
        s.log()
        s.ok("down %g %g" % (x, y))
        a = s.ok("up %g %g" % (x, y))
        s.frames(1)
        check(not any(l.startswith("url: ") for l in s.log()), "a hidden word took a tap")
        if not s.state()["bonusList"]["shown"]:
            open_list()

    # ---- drag up to the end, by a word's button: no page opens ----
    vx, vy = centre(view)
    bx, by = centre(buttons[3])
    s.log()
    s.ok("down %g %g" % (bx, by))
    for step in range(1, 5):
        s.ok("move %g %g" % (bx, by - step * 40))
    s.ok("up %g %g" % (bx, by - 160))
    s.frames(1)
    check(not any(l.startswith("url: ") for l in s.log()), "a drag by a word opened its page")
    s.ok("down %g %g" % (vx, vy + 150))
    for step in range(1, 11):
        s.ok("move %g %g" % (vx, vy + 150 - step * 60))
    s.ok("up %g %g" % (vx, vy - 450))
    s.frames(1)
    st = s.state()["bonusList"]
    check(st["scroll"] == 0, "a drag left the list at %s" % st["scroll"])
    check(st["shown"], "the drag closed the list")
    close_list()

    # ---- reopened at the top, then the wheel down to the last word, and its button ----
    open_list()
    check(s.state()["bonusList"]["scroll"] == 1, "reopened list not at its first word")
    s.ok("scroll %g %g -20" % (vx, vy))
    s.frames(1)
    check(s.state()["bonusList"]["scroll"] == 0, "the wheel did not scroll to the end")
    view, buttons = rects()
    check(inside(view, buttons[-1]), "the last word is not in view at the end")
    check(not inside(view, buttons[0]), "the first word still in view at the end")
    shot("bonus-list-end.png")
    s.log()
    tap_at(s, *centre(buttons[-1]))
    url = "url: https://ar.wiktionary.org/wiki/" + urllib.parse.quote(WORDS[-1])
    check(url in s.log(), "the last word's page was not opened")
print("bonus list e2e: ok")
PY
