#!/usr/bin/env bash
# The back key on the game screen: over an open dialog it closes that dialog only; on a free
# screen it opens the pause dialog, and a second press closes it again.
set -euo pipefail
harf="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/script.txt" <<'SCRIPT'
wait 0.5
load 4
wait 0.5
pref-set coins int 5
tap Canvas/HintButton
wait 1
state
key back
wait 1
state
key back
wait 1
state
key back
wait 1
state
SCRIPT

"$harf" --headless --data-dir "$work/data" --seed 1 --script "$work/script.txt" \
    > "$work/out.jsonl" 2> "$work/err.txt"

python3 - "$work/out.jsonl" <<'PY'
import json, sys
answers = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
dialogs = [a["dialogs"] for a in answers if a["cmd"] == "state"]
# short of rubies: the hint opens the shop
assert dialogs[0] == ["Shop"], dialogs
# back closes the shop and leaves nothing behind it
assert dialogs[1] == [], dialogs
assert dialogs[2] == ["Pause"], dialogs
assert dialogs[3] == [], dialogs
PY
echo "back key: ok"
