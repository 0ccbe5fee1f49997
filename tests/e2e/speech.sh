#!/usr/bin/env bash
# Word speech on the real synthesiser, headless (null audio device): the driver's speak, the
# dictionary panel's speaker, the "speak words" switch of the settings dialog, the bonus list's
# speakers, and silence while effects are off.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import shutil
import time
from harf_session import Session, workspace, check, main_args, row_button, tap_at, nodes, centre

VOWELS = set(chr(c) for c in range(0x064B, 0x0653))

harf, build = main_args()
root, data = workspace()
s = Session(harf, build, data)


def speech():
    return s.state()["speech"]


def spoken_after(plays):
    """Frames run faster than real time: give the synthesis thread real time to answer."""
    for _ in range(200):
        sp = speech()
        if sp["plays"] > plays:
            return sp
        time.sleep(0.01)
        s.frames(1)
    return speech()


def node_at(suffix):
    found = [n for p, n in nodes(s) if p.endswith(suffix)]
    check(found, "no node " + suffix)
    return found[0]


try:
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.frames(3)
    sp = speech()
    check(sp["available"] and not sp["playing"], "speech at start %s" % sp)

    a = s.ok("speak كِتَابٌ")
    check(a["sampleRate"] > 0 and a["samples"] > 0 and 0.2 <= a["seconds"] <= 2.0, "speak %s" % a)
    check(a["played"], "speak did not play")
    check(speech()["playing"], "not playing right after speak")
    s.seconds(a["seconds"] + 0.2)
    check(not speech()["playing"], "still playing after the clip's length")

    # The panel's speaker says the row's vowelled word.
    word = "فرح"
    s.ok("swipe-word " + word)
    s.seconds(2)
    tap_at(s, *row_button(s, word))
    speaker = node_at("DictionaryPanel/Content/Card/Speaker")
    said = speaker.get("word", "")
    check(speaker["activeInHierarchy"], "the speaker is hidden")
    check(any(c in VOWELS for c in said) and "".join(c for c in said if c not in VOWELS) == word,
          "the speaker says %r" % said)
    plays = speech()["plays"]
    tap_at(s, *centre(speaker))
    sp = spoken_after(plays)
    check(sp["plays"] == plays + 1 and sp["playing"], "the speaker did not speak: %s" % sp)
    check(s.ok("speak " + said)["samples"] > 0, "no clip for the speaker's word")
    s.ok("key back")
    s.seconds(1.5)

    # Effects off: nothing is spoken, by the driver or the speaker.
    s.ok("pref-set sound_enabled int 0")
    check(not s.ok("speak كِتَابٌ")["played"], "spoken while effects are off")
    tap_at(s, *row_button(s, word))
    plays = speech()["plays"]
    tap_at(s, *centre(node_at("DictionaryPanel/Content/Card/Speaker")))
    s.frames(3)
    check(speech()["plays"] == plays and not speech()["playing"], "the speaker spoke muted")
    s.ok("key back")
    s.ok("pref-set sound_enabled int 1")

    # The settings switch: a newly found answer is spoken once its row is shown.
    s.ok("dialog show Settings")
    s.seconds(0.5)
    s.ok("dialog press Panel/Speech/Switch")
    s.ok("dialog close")
    s.seconds(1)
    plays = speech()["plays"]
    rows = s.state()["grid"]["rows"]
    other = [r["answer"] for r in rows if not r["isShown"]][0]
    s.ok("swipe-word " + other)
    s.seconds(2)
    check(spoken_after(plays)["plays"] == plays + 1, "the found answer was not spoken")

    # A bonus word's speaker in the bonus list says its reading, vowelled.
    s.ok("extra-word جيد")
    s.seconds(1)
    bonus = node_at("WordButton/Speaker")
    said = bonus.get("word", "")
    check(said.startswith("ج") and VOWELS & set(said), "bonus speaker word %r" % said)
    s.ok("dialog show ExtraWord")
    s.seconds(0.5)
    s.ok("tap Dialogs/ExtraWord/Panel/ShowWords")
    s.seconds(0.5)
    check(s.state()["bonusList"]["shown"], "the bonus list did not open")
    s.log()
    plays = speech()["plays"]
    s.ok("tap Canvas/EW_DictionaryButtons/Card/Viewport/Content/WordButton/Speaker")
    check(spoken_after(plays)["plays"] == plays + 1, "the bonus word was not spoken")
    check(not any(l.startswith("url: ") for l in s.log()), "the speaker opened the word's page")
finally:
    s.close()
    shutil.rmtree(root, ignore_errors=True)
print("speech e2e: ok")
PY
