#!/usr/bin/env bash
# The dictionary panel from a found row's button: the vowelled word as title, the meaning as
# body, closed again by its close button or by the back key (which then does not pause). The
# card is as tall as its text: a meaning longer than the card holds gets the full card and
# scrolls, the next, short one a small card about the same centre. HARF_SCREENS=DIR keeps
# screenshots of a short and the long meaning.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os, re, shutil, subprocess
from harf_session import (Session, workspace, check, main_args, row_button, tap_at, nodes, centre,
                          fresh_session)

harf, build = main_args()
root, data = workspace()
s = Session(harf, build, data)
try:
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.frames(3)
    check("dictionary" not in s.state(), "the panel is open before any press")
    word = "فرح"
    s.ok("swipe-word " + word)
    s.seconds(2)
    row = [r for r in s.state()["grid"]["rows"] if r["answer"] == word][0]
    check(row["button"], "the found row shows no dictionary button")
    tap_at(s, *row_button(s, word))
    st = s.state()
    check("dictionary" in st, "the panel did not open")
    check(st["dictionary"]["title"] == row["buttonText"], "title %s" % st["dictionary"])
    body = st["dictionary"]["body"]
    # The stored meaning "غبطة - سُرُور" in presentation forms: not empty, no bars.
    check(len(body) > 5 and "|" not in body, "body %r" % body)
    check(any(l.startswith("tmpstr: ") for l in s.log()), "no tmpstr line")
    if os.environ.get("HARF_SCREENS"):
        s.ok("screenshot " + os.environ["HARF_SCREENS"] + "/dictionary-fixture.png")
    close = [n for p, n in nodes(s) if p.endswith("DictionaryPanel/Content/Card/CloseButton")][0]
    tap_at(s, *centre(close))
    check("dictionary" not in s.state(), "the close button left the panel open")
    # The back key closes the panel alone; the next press pauses.
    tap_at(s, *row_button(s, word))
    check("dictionary" in s.state(), "the panel did not open again")
    s.ok("key back")
    s.frames(2)
    st = s.state()
    check("dictionary" not in st, "back left the panel open")
    check(st["dialogs"] == [], "back over the panel opened %s" % st["dialogs"])
    s.ok("key back")
    s.seconds(0.5)
    check(s.state()["dialogs"] == ["Pause"], "back on the free screen did not pause")
finally:
    s.close()
    shutil.rmtree(root, ignore_errors=True)

# The fixture's meanings are all short: one of them made longer than the card.
CARD = "Canvas/DictionaryPanel/Content/Card"
with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
    key = re.search(r"^HARF_DB_PASSPHRASE:STRING=(.*)$", f.read(), re.M).group(1)
root, _ = workspace()
db = os.path.join(root, "long.db")
shutil.copy(os.path.join(build, "fixtures", "DictionaryDB2.db"), db)
items = ["غبطة", "سرور", "بهجة وحبور", "انشراح الصدر", "ابتهاج", "نشوة", "طرب", "ارتياح"]
subprocess.run(["sqlcipher", db], check=True, text=True, capture_output=True,
               input="PRAGMA key='%s';\nUPDATE DIC SET field3 = '%s' WHERE field1 = 'فرح';\n"
               % (key, " - ".join(items * 2)))
with fresh_session(db) as (s, _):
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.frames(3)
    for w in ("فرح", "حرف"):
        s.ok("swipe-word " + w)
        s.seconds(2)

    def card(word, shot=None):
        tap_at(s, *row_button(s, word))
        check("dictionary" in s.state(), "the panel did not open for " + word)
        rect = s.ok("dump " + CARD)["node"]["rect"]
        handle = s.ok("dump %s/Scrollbar/Handle" % CARD)["node"]["active"]
        if shot and os.environ.get("HARF_SCREENS"):
            s.ok("screenshot " + os.path.join(os.environ["HARF_SCREENS"], shot))
        return rect, handle

    long_card, scrolls = card("فرح", "dictionary-long-meaning.png")
    check(long_card[3] == 820 and scrolls, "a long meaning: card %s, scroll bar %s"
          % (long_card, scrolls))
    x, y, w, h = s.ok("dump %s/Viewport" % CARD)["node"]["rect"]
    s.ok("scroll %g %g -3" % (x + w / 2, y + h / 2))
    check(s.ok("dump %s/Scrollbar" % CARD)["node"]["value"] < 1, "the long meaning did not scroll")
    s.ok("key back")
    s.frames(2)
    short_card, scrolls = card("حرف")
    check(short_card[3] < 500 and not scrolls, "a short meaning after it: card %s, scroll bar %s"
          % (short_card, scrolls))
    centres = [c[1] + c[3] / 2 for c in (long_card, short_card)]
    check(abs(centres[0] - centres[1]) < 1, "card centres %s" % centres)
print("game dictionary e2e: ok")
PY
