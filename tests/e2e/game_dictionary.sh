#!/usr/bin/env bash
# The dictionary panel from a found row's button: the vowelled word as title, the meaning as
# body, closed again by its close button or by the back key (which then does not pause).
# HARF_SCREENS=DIR keeps a screenshot of it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os, shutil
from harf_session import Session, workspace, check, main_args, row_button, tap_at, nodes, centre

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
print("game dictionary e2e: ok")
PY
