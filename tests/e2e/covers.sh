#!/usr/bin/env bash
# Nothing under a cover takes input: with the dictionary panel, the bonus-word list or a
# full-screen advert on screen a swipe or a typed word reveals nothing, and the back key closes
# the panel or list on top (the advert keeps it) instead of opening the pause dialog. Once the
# cover is gone the wheel answers again.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
from harf_session import fresh_session, check, row_button, tap_at

with fresh_session() as (s, root):
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.seconds(1)
    answers = s.state()["level"]["answers"]
    first, rest = answers[0], answers[1:]
    s.ok("swipe-word " + first)
    s.seconds(2)

    def shown(word):
        return [r for r in s.state()["grid"]["rows"] if r["answer"] == word][0]["isShown"]

    def swipe_under_cover(word, what):
        s.ok("swipe-word " + word)
        s.seconds(0.5)
        check(not shown(word), "a swipe under the %s revealed %s" % (what, word))
        # Nor do typed letters.
        s.ok("type " + word)
        s.ok("key enter")
        s.seconds(0.5)
        check(not shown(word), "typing under the %s revealed %s" % (what, word))

    def back_closes(what, still_open):
        s.ok("key back")
        s.frames(2)
        st = s.state()
        check(not still_open(st), "back left the %s open" % what)
        check(st["dialogs"] == [], "back over the %s opened %s" % (what, st["dialogs"]))

    # ---- the dictionary panel ----
    tap_at(s, *row_button(s, first))
    check("dictionary" in s.state(), "the panel did not open")
    swipe_under_cover(rest[0], "dictionary panel")
    back_closes("dictionary panel", lambda st: "dictionary" in st)

    # ---- the bonus-word list, opened from the reward dialog ----
    s.ok("tap Canvas/ExtraWordButton")
    s.seconds(0.6)
    s.ok("dialog press ShowWords")
    s.seconds(0.6)
    check(s.state()["bonusList"]["shown"], "the bonus list did not open")
    check(s.state()["dialogs"] == [], "the reward dialog stayed open")
    swipe_under_cover(rest[0], "bonus list")
    back_closes("bonus list", lambda st: st["bonusList"]["shown"])

    # ---- a full-screen advert ----
    s.ok("ads show interstitial")
    s.frames(2)
    check(s.state()["adverts"]["network"]["showing"] is not None, "no advert on screen")
    swipe_under_cover(rest[0], "advert")
    s.ok("key back")
    s.seconds(0.5)
    check(s.state()["dialogs"] == [], "back under the advert opened %s" % s.state()["dialogs"])
    s.ok("ads skip")
    s.frames(2)
    check(s.state()["adverts"]["network"]["showing"] is None, "the advert stayed")

    # ---- free again: back pauses and the wheel answers ----
    s.ok("key back")
    s.seconds(0.5)
    check(s.state()["dialogs"] == ["Pause"], "back on the free screen did not pause")
    s.ok("key back")
    s.seconds(0.5)
    s.ok("swipe-word " + rest[0])
    s.seconds(0.5)
    check(shown(rest[0]), "the wheel took no swipe once the covers were gone")
print("covers e2e: ok")
PY
