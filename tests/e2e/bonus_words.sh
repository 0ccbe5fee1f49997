#!/usr/bin/env bash
# Bonus words a player can trust, on the fixture database through the driver: a word swiped
# with the wheel's bare alef or with its hamza seat is one word, collected and paid once, and
# listed as the corpus spells it; a hamza seat the word lacks is no word; the flying word is
# shaped like every label; a daily challenge and a random level on one word set keep a list
# each, and the challenge entered again pays nothing twice. A real word of any length is a bonus
# word, never a wrong one.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
from harf_session import check, fresh_session, walk


def labels(node):
    return [n["text"] for _, n in walk(node) if n.get("text")]


with fresh_session() as (s, root):
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    answers = set(st["level"]["answers"])
    check(not answers & {"نأي", "أني"}, "the fixture's level 1 holds a word of this test")

    # (swiped, what the list then holds, new words so far)
    table = [
        ("ناي", ["نأي"], 1),  # the bare alef: the corpus spelling is listed
        ("نأي", ["نأي"], 1),  # the seat itself: the same word, not paid again
        ("إني", ["نأي"], 1),  # a seat the word lacks: no word
        ("آني", ["نأي"], 1),
        ("اني", ["نأي", "أني"], 2),
        ("أنى", ["نأي", "أني"], 2),  # ى is ي
        # A real word is a bonus word whatever the lengths of the level's answers.
        ("بالحرف", ["نأي", "أني", "بالحرف"], 3),
    ]
    check(6 not in {len(a) for a in answers}, "the fixture's level 1 has a six-letter answer")
    base = st["extraProgress"]
    for swiped, listed, new in table:
        s.ok("answer " + swiped)
        st = s.state()
        check(st["extraWords"] == listed, "%s: list %s" % (swiped, st["extraWords"]))
        check(st["extraProgress"] == base + new, "%s: progress %s" % (swiped, st["extraProgress"]))
        if swiped == "اني":
            # In flight: the label shows the word shaped, as the list's button does.
            fly = s.ok("dump Canvas/TextFly/ExtraWordFly")["node"]
            shown = s.ok("shape أني")["text"]
            check(labels(fly) == [shown], "flying label %s, not %s" % (labels(fly), shown))
        s.seconds(1.5)
    check(s.state()["bonusList"]["buttons"] ==
          [s.ok("shape " + w)["text"] for w in ["نأي", "أني", "بالحرف"]],
          "list buttons %s" % s.state()["bonusList"]["buttons"])

    # ---- a daily challenge and a random level on one word set ----
    s.ok("pref-set RandomLevels plain 1")
    s.ok("pref-set R_Length plain 3")
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    set_id = st["setId"]
    check(st["mode"] == "random" and set_id is not None, "random: %s %s" % (st["mode"], set_id))
    check(st["extraWords"] == [], "a random level starts with the campaign's words")
    s.ok("answer ناي")
    check(s.state()["extraWords"] == ["نأي"], "random list %s" % s.state()["extraWords"])

    s.ok("pref-set RandomLevels plain 0")
    s.ok("pref-set Daily plain 1")
    s.ok("pref-set DL_available plain 3")
    s.ok("pref-set Daily1 plain %d" % set_id)
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    check(st["mode"] == "daily" and st["setId"] == set_id, "daily: %s %s" % (st["mode"], st["setId"]))
    check(st["extraWords"] == [], "the challenge took the random level's words: %s" % st["extraWords"])
    progress = st["extraProgress"]
    s.ok("answer اني")
    s.seconds(1.5)
    check(s.state()["extraProgress"] == progress + 1, "the challenge's word was not collected")

    # Left and entered again: the challenge's word is a repeat.
    s.ok("load 0")
    s.frames(2)
    s.ok("pref-set Daily plain 1")
    s.ok("pref-set DL_available plain 3")
    s.ok("pref-set Daily1 plain %d" % set_id)
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    check(st["setId"] == set_id, "the challenge moved to set %s" % st["setId"])
    check(st["extraWords"] == ["أني"], "daily list after re-entry %s" % st["extraWords"])
    s.ok("answer أني")
    check(s.state()["extraProgress"] == progress + 1, "the challenge paid a word twice")

    s.ok("pref-set Daily plain 0")
    s.ok("pref-set RandomLevels plain 1")
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    if st["setId"] == set_id:
        check(st["extraWords"] == ["نأي"], "random list after the challenge %s" % st["extraWords"])
PY
