#!/usr/bin/env bash
# Keyboard play in a real window (virtual display): level 1 won by typed Arabic letters only,
# then by the digit keys only, the key events going through the window's event queue; the slot
# numbers show while the keyboard is in use.
set -euo pipefail
if ! command -v xvfb-run > /dev/null; then
    echo "xvfb-run missing: keyboard play in a window skipped"
    exit 0
fi
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
from harf_session import check, fresh_session, nodes


def start(s):
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.frames(3)
    st = s.state()
    check(st["scene"] == "Game" and st["address"]["level"] == 1, "level 1 is not on: %s" % st)
    log = s.log()
    check(any(l.startswith("Render: window ") for l in log), "no window: %s" % log)
    return st


def numbers_shown(s):
    return [n["activeInHierarchy"] for path, n in nodes(s) if "/SlotNumbers/Number" in path]


def won(s):
    s.seconds(2)
    st = s.state()
    check(st["isGameComplete"], "level not complete: %s" % st["grid"]["rows"])
    check(st.get("winDialog") and st["winDialog"]["isShowing"], "no win display: %s" % st.get("winDialog"))


# Typed letters: each answer as the Arabic layout types it, then Enter.
with fresh_session(window=True) as (s, root):
    st = start(s)
    check(not any(numbers_shown(s)), "slot numbers before any key")
    for word in st["level"]["answers"]:
        s.ok("type " + word)
        preview = s.state()["preview"]
        check(preview["text"] == word and preview["visible"], "typed %s, preview %s" % (word, preview))
        check(all(numbers_shown(s)), "slot numbers hidden while typing")
        s.ok("key enter")
        st = s.state()
        row = next(r for r in st["grid"]["rows"] if r["answer"] == word)
        check(row["isShown"], "typed %s is not revealed" % word)
        s.seconds(1.5)
    won(s)

# Digit keys: the slot of each letter by its number on the wheel.
with fresh_session(window=True) as (s, root):
    st = start(s)
    for word in st["level"]["answers"]:
        pan_word = s.state()["wheel"]["panWord"]  # the letters in slot order
        used, digits = set(), ""
        for ch in word:
            slot = next(i for i, c in enumerate(pan_word) if c == ch and i not in used)
            used.add(slot)
            digits += str(slot + 1)
        s.ok("type " + digits)
        check(s.state()["preview"]["text"] == word, "digits %s did not spell %s" % (digits, word))
        s.ok("key backspace")
        s.ok("type " + digits[-1])
        s.ok("key enter")
        s.seconds(1.5)
    won(s)
PY
