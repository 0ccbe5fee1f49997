#!/usr/bin/env bash
# A kill never costs what the player saw nor pays twice: killed while the win is on screen, the
# next start is past the won level with its rubies paid once; killed right after a found word,
# a paid hint or a bonus word, the next start has it; killed during a bonus claim's flight, the
# next start pays what had not landed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
from harf_session import Session, workspace, check, main_args

harf, build = main_args()
root, data = workspace()
s = Session(harf, build, data)


def pref(key):
    stored = s.ok("prefs")["prefs"]
    if isinstance(stored.get(key), int):
        return stored[key]
    a = s.cmd("pref " + key)
    return int(a["value"]) if a.get("ok") and "value" in a else 0


def kill_and_restart():
    global s
    s.proc.kill()
    s.proc.wait(timeout=30)
    s = Session(harf, build, data)
    s.frames(3)


def game():
    s.ok("load 4")
    s.frames(3)
    return s.state()


try:
    s.frames(3)
    for key, v in (("current_level", 1), ("unlocked_level", 1)):
        s.ok("pref-set %s int %d" % (key, v))
    s.ok("pref-set FirstTime plain 1")
    s.ok("pref-set levels_won plain 10")  # no first-level help over the swipes

    # ---- killed while the win is on screen, twice over: paid once, moved on once ----
    coins = s.state()["balance"]
    for level, paid in ((1, 15), (2, 25)):  # the fixture's level 2 ends its pack
        st = game()
        check(st["address"]["level"] == level, "replayed a won level: %s" % st["address"])
        for word in st["level"]["answers"]:
            s.ok("swipe-word " + word)
        s.seconds(1.3)
        check(s.state()["winDisplay"] == "campaign", "no win display")
        kill_and_restart()
        coins += paid
        balance = s.state()["balance"]
        check(balance == coins, "after the kill at level %d: %d, expected %d"
              % (level, balance, coins))
        check(pref("current_level") == level + 1, "current level %d" % pref("current_level"))
    check(game()["address"]["level"] == 3, "the third start did not move on")

    # ---- a found word is on disk in its frame ----
    st = game()
    word = st["level"]["answers"][0]
    s.ok("swipe-word " + word)
    kill_and_restart()
    rows = {r["answer"]: r["isShown"] for r in game()["grid"]["rows"]}
    check(rows[word], "the found word was lost: %s" % rows)

    # ---- a paid hint: its letter and its price, both or neither ----
    coins = s.state()["balance"]
    s.ok("tap Canvas/HintButton")
    cells = [r["cells"] for r in s.state()["grid"]["rows"]]
    price = coins - s.state()["balance"]
    check(price > 0, "the hint cost nothing")
    kill_and_restart()
    check(s.state()["balance"] == coins - price, "the hint's price after the kill")
    check([r["cells"] for r in game()["grid"]["rows"]] == cells, "the hinted letter was lost")

    # ---- a bonus word ----
    s.ok("extra-word كتب")
    kill_and_restart()
    check("كتب" in game()["extraWords"], "the bonus word was lost")

    # ---- a bonus claim killed while its rubies fly: the spent progress pays in full, once ----
    for frames in (1, 12):  # before any ruby lands, and after the first
        for key, v in (("extra_progress", 5), ("extra_target", 5), ("total_extra_added", 5)):
            s.ok("pref-set %s int %d" % (key, v))
        game()
        coins = s.state()["balance"]
        s.ok("tap Canvas/ExtraWordButton")
        s.seconds(0.6)
        s.ok("dialog press Claim")
        s.frames(frames)
        kill_and_restart()
        for _ in range(2):  # the second start has nothing more to pay
            check(s.state()["balance"] == coins + 2, "claim killed after %d frames: %d, not %d"
                  % (frames, s.state()["balance"], coins + 2))
            check(pref("extra_progress") == 0, "the claim was not spent")
            kill_and_restart()
    print("kill during play: ok")
finally:
    s.close()
PY
