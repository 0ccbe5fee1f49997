#!/usr/bin/env bash
# A later launch that changes nothing durable writes nothing: after the first launch, starting
# the game screen and answering state leaves the preference file as it was, byte for byte and
# untouched; state tells whether words can be spoken without starting the synthesiser for it.
set -euo pipefail
harf="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'load 4\nframes 1\nstate\nquit\n' > "$work/script.txt"
"$harf" --headless --data-dir "$work/data" --script "$work/script.txt" > /dev/null 2>&1
python3 - "$harf" "$work" <<'PY'
import hashlib, json, os, subprocess, sys
harf, work = sys.argv[1], sys.argv[2]
prefs = os.path.join(work, "data", "prefs.sqlite")


def seen():
    with open(prefs, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest(), os.stat(prefs).st_mtime_ns


before = seen()
for _ in range(2):
    out = subprocess.run([harf, "--headless", "--data-dir", os.path.join(work, "data"),
                          "--script", os.path.join(work, "script.txt")],
                         capture_output=True, text=True, check=True).stdout
    state = [json.loads(l) for l in out.splitlines() if '"address"' in l][0]
    assert isinstance(state["speech"]["available"], bool), state["speech"]
    assert seen() == before, "a later launch wrote the preference file"
assert not os.path.exists(prefs + "-wal"), "a log was left beside the store"
PY
echo "quiet launch: ok"
