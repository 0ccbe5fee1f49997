#!/usr/bin/env bash
# The shipped game has no demo scene: loading one by name or by index is an error answer, and
# the game's own scenes still load.
set -euo pipefail
harf="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf 'frames 1\nload Demo\nload PresentationDemo\nload 91\nload 90\nload Home\nquit\n' \
    > "$work/script.txt"
set +e
"$harf" --headless --data-dir "$work/data" --script "$work/script.txt" > "$work/out.jsonl" \
    2> "$work/err.txt"
set -e
python3 - "$work/out.jsonl" <<'PY'
import json, sys
answers = [json.loads(l) for l in open(sys.argv[1])]
loads = [a for a in answers if a["cmd"] == "load"]
assert len(loads) == 5, loads
for a in loads[:4]:
    assert a["ok"] is False and a["error"], a
assert loads[4]["ok"] and loads[4]["scene"] == "Home", loads[4]
PY
echo "no demo scenes ok"
