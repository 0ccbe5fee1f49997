#!/usr/bin/env bash
# The letter input through the driver: slot positions, swipes by slot and by word, the
# back-step, words the wheel cannot spell, a held swipe, and the shuffle button.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import math
from harf_session import check, fresh_session

with fresh_session() as (s, _):
    s.ok("level مكتبة كتب مكة")
    s.frames(2)
    w = s.state()["wheel"]
    check(w["numLetters"] == 5, "letters: %s" % w)
    check(sorted(w["indexes"]) == list(range(5)), "not a permutation: %s" % w["indexes"])
    check("".join("مكتبة"[i] for i in w["indexes"]) == w["panWord"], "panWord %s" % w)
    xs = [p["x"] for p in w["slots"]]
    ys = [p["y"] for p in w["slots"]]
    cx = xs[0]
    cy = ys[0] + 135  # slot 0 stands straight above the centre (screen y grows downwards)
    for p in w["slots"]:
        check(abs(math.hypot(p["x"] - cx, p["y"] - cy) - 135) < 0.01, "slot off the circle: %s" % p)
    check(w["slots"][1]["x"] < cx, "slot 1 is not left of the top (counter-clockwise)")

    pan = w["panWord"]
    # Back onto the previous letter undoes it; the word is what was left.
    a = s.ok("swipe 0 1 2 1")
    check(a["word"] == pan[0] + pan[1], "back-step word %s" % a)

    a = s.cmd("swipe-word ككك")
    check(not a["ok"] and "cannot spell" in a["error"], "unspellable word: %s" % a)

    a = s.ok("swipe-word كتب hold")
    check(a["word"] == "كتب", "held word %s" % a)
    p = s.state()["preview"]
    check(p["visible"] and p["text"] == "كتب" and p["color"] == "default", "preview %s" % p)
    s.ok("up 360 640")
    s.frames(2)
    p = s.state()["preview"]
    check(p["color"] == "answer", "answer colour after release: %s" % p)

    # The shuffle button draws another order and keeps it.
    before = s.state()["wheel"]["indexes"]
    s.ok("tap Canvas/ShuffleButton")
    after = s.state()["wheel"]["indexes"]
    check(after != before and sorted(after) == list(range(5)), "shuffle %s -> %s" % (before, after))

# A swipe that outlasts the scene (home behind the loading screen) ends with an error once the
# wheel is gone, and the game goes on.
with fresh_session() as (s, _):
    s.ok("pref-set current_level int 1")
    s.ok("load 4")
    s.seconds(1)
    s.ok("tap Canvas/TopBar/HomeButton")
    a = s.cmd("swipe 0 1 2 1 0 1 2 1 0 1 2 1 0 1")
    check(not a["ok"] and "went away" in a["error"], "swipe over a scene change: %s" % a)
    check(s.state()["scene"] == "Home", "home after the swipe")
    a = s.cmd("swipe-word كتب")
    check(not a["ok"] and "no letter wheel" in a["error"], "swipe without a wheel: %s" % a)
print("swipe_input: ok")
PY
