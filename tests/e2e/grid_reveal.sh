#!/usr/bin/env bash
# A swiped answer on a level given by hand: the row shows its letters at once, its boxes give
# way once the last letter has landed, then its button appears and the vowelled word is typed
# at 0.15 s a character. A second answer swiped two frames later finishes with its own word.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
from harf_session import check, fresh_session

with fresh_session() as (s, _):
    s.ok("level كتاب كتب=كَتَبَ تاب=تَابَ بات=بَاتَ كتاب=كِتَاب")
    st = s.state()
    check(st["scene"] == "Game", "the game scene is not loaded: %s" % st.get("scene"))
    rows = st["grid"]["rows"]
    check([r["answer"] for r in rows] == ["كتب", "تاب", "بات", "كتاب"], "rows %s" % rows)
    check(st["grid"]["numCol"] == 1 and st["grid"]["hintCost"] == 18, "grid %s" % st["grid"])
    check(all(r["cells"] == "0" * len(r["answer"]) and not r["button"] for r in rows),
          "a new level starts hidden")
    check(all(l == "" for l in rows[0]["letters"]), "hidden cells are empty")

    s.ok("swipe-word كتب")
    st = s.state()
    row = st["grid"]["rows"][0]
    check(row["isShown"] and row["cells"] == "111", "row not revealed: %s" % row)
    check(row["letters"][0] == "ك", "the right end flies first: %s" % row["letters"])
    check(st["preview"]["color"] == "answer", "preview %s" % st["preview"])

    # Three letters leave 0.1 s apart and fly 0.2 s: the last lands at 0.4 s, the button
    # follows 0.5 s later.
    s.seconds(0.45)
    row = s.state()["grid"]["rows"][0]
    check(row["letters"] == ["ك", "ت", "ب"], "letters %s" % row["letters"])
    check(not row["button"], "the button waits for the letters")
    s.seconds(0.35)
    check(not s.state()["grid"]["rows"][0]["button"], "button before 0.9 s")
    s.seconds(0.2)
    row = s.state()["grid"]["rows"][0]
    check(row["button"], "no button after 1 s: %s" % row)
    typed = row.get("buttonText", "")
    check(0 < len(typed) < 6, "typing has begun, not finished: %r" % typed)
    s.seconds(1.0)
    row = s.state()["grid"]["rows"][0]
    shaped = s.ok("shape كَتَبَ")["text"]
    check(row["buttonText"] == shaped, "typed %r, expected %r" % (row["buttonText"], shaped))

    # Two answers two frames apart: both rows end with their own word.
    s.ok("answer تاب")
    s.frames(2)
    s.ok("answer بات")
    s.seconds(3)
    rows = s.state()["grid"]["rows"]
    for i, vowelled in ((1, "تَابَ"), (2, "بَاتَ")):
        want = s.ok("shape " + vowelled)["text"]
        check(rows[i]["button"] and rows[i]["buttonText"] == want,
              "row %d: %s, expected %r" % (i, rows[i], want))
    check(not rows[3]["isShown"], "the long word is still hidden")
    print("grid reveal: ok")
PY
