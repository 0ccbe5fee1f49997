#!/usr/bin/env bash
# The dictionary panel lays out the same text the same way whatever was opened before: on
# level 1 of the real database every answer's panel (body text and font size) is the one it
# shows when opened first, also after a longer meaning. A button pressed while its word is
# still being typed titles the panel with the whole word. HARF_SCREENS=DIR keeps screenshots.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import os
from harf_session import fresh_session, check, main_args, row_button, tap_at

harf, build = main_args()
DB = os.path.join(build, "assets", "DictionaryDB2.db")
BODY = "DictionaryPanel/Content/Card/Viewport/Body"


def start(s):
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.seconds(1)
    return s.state()["level"]["answers"]


def find_all(s, answers):
    for w in answers:
        s.ok("swipe-word " + w)
        s.seconds(1.5)


def panel(s, word):
    tap_at(s, *row_button(s, word))
    st = s.state()
    check("dictionary" in st, "the panel did not open for " + word)
    body = s.ok("dump Canvas/" + BODY)["node"]
    s.ok("key back")
    s.frames(2)
    return st["dictionary"]["body"], body["fontSize"]


# Each answer's panel when it is the first one opened.
with fresh_session(DB) as (s, root):
    answers = start(s)
    # Found but the last, so the level stays on screen.
    words = answers[:-1]
    find_all(s, words)
first = {}
for w in words:
    with fresh_session(DB) as (s, root):
        start(s)
        find_all(s, words)
        first[w] = panel(s, w)
# All of them in a row, longest meaning first: each as when opened first.
order = sorted(words, key=lambda w: -len(first[w][0]))
with fresh_session(DB) as (s, root):
    start(s)
    find_all(s, words)
    for w in order + order:
        got = panel(s, w)
        check(got == first[w], "%s after others: %s, first: %s" % (w, got, first[w]))
        for line in got[0].split("\n"):
            check(not line.strip().startswith("-") and "|" not in line, "line %r" % line)
    if os.environ.get("HARF_SCREENS"):
        tap_at(s, *row_button(s, order[-1]))
        s.ok("screenshot " + os.path.join(os.environ["HARF_SCREENS"], "dictionary-after-longer.png"))

# Pressed while the word is being typed on its button.
with fresh_session(DB) as (s, root):
    answers = start(s)
    w = answers[0]
    s.ok("swipe-word " + w)
    typed = None
    for _ in range(240):
        s.frames(1)
        row = [r for r in s.state()["grid"]["rows"] if r["answer"] == w][0]
        if row["button"] and row.get("buttonText"):
            typed = row["buttonText"]
            break
    check(typed is not None, "the button never showed")
    tap_at(s, *row_button(s, w))
    title = s.state()["dictionary"]["title"]
    s.seconds(3)
    full = [r for r in s.state()["grid"]["rows"] if r["answer"] == w][0]["buttonText"]
    check(len(typed) < len(full), "the word was typed at once: %r" % typed)
    check(title == full, "title %r while typing, the word is %r" % (title, full))
print("dictionary panel e2e: ok")
PY
