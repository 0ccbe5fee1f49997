#!/usr/bin/env bash
# Loads the demo scene and plays it headless through the script driver and checks its JSON answers.
set -euo pipefail
harf="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/script.txt" <<'SCRIPT'
# comments and blank lines get no answer

# the loader sends a new player on at the first frame; then the demo is loaded over it
frames 1
load Demo
frames 2
dump Canvas/DemoButton
tap Canvas/DemoButton
wait 0.6
log
nonsense 1
frames lots
tap Canvas/Missing
load Demo
key back
quit
frames 1
SCRIPT

set +e
"$harf" --headless --data-dir "$work/data" --seed 1 --script "$work/script.txt" \
    > "$work/out.jsonl" 2> "$work/err.txt"
code=$?
set -e

python3 - "$work/out.jsonl" "$code" <<'PY'
import json, sys
lines = open(sys.argv[1]).read().splitlines()
code = int(sys.argv[2])
answers = [json.loads(l) for l in lines]
cmds = [a["cmd"] for a in answers]
assert cmds[1] == "load" and answers[1]["scene"] == "Demo", answers[1]
answers = answers[2:]
cmds = cmds[2:]
assert cmds == ["frames", "dump", "tap", "wait", "log", "nonsense", "frames", "tap", "load",
                "key", "quit"], cmds
by = answers
assert by[0]["ok"] and by[0]["frame"] >= 2, by[0]
node = by[1]["node"]
assert node["name"] == "DemoButton" and node["active"] is True, node
assert "Button" in node["components"] and node["interactable"] is True, node
x, y, w, h = node["rect"]
assert (w, h) == (300, 120), node["rect"]
assert by[2]["ok"] and by[2]["clicked"] == "Canvas/DemoButton", by[2]
assert abs(by[2]["x"] - (x + w / 2)) < 1e-3 and abs(by[2]["y"] - (y + h / 2)) < 1e-3, by[2]
assert by[3]["frames"] == 36, by[3]
assert "Demo button clicked 1" in by[4]["lines"], by[4]
assert "Demo tween done 1" in by[4]["lines"], by[4]
for bad in (5, 6, 7):
    assert by[bad]["ok"] is False and by[bad]["error"], by[bad]
assert by[8]["ok"] and by[8]["scene"] == "Demo", by[8]
assert by[10]["ok"], by[10]
assert code == 1, f"a failed command must give exit code 1, got {code}"
PY

# A clean script exits 0; --help and --version answer without running.
printf 'frames 1\nquit\n' | "$harf" --headless --data-dir "$work/data" --script - > "$work/ok.jsonl"
python3 -c 'import json,sys; [json.loads(l) for l in open(sys.argv[1])]' "$work/ok.jsonl"
"$harf" --help | grep -q -- "--script"
"$harf" --version | grep -q "^harf "
if "$harf" --headless --seed nope 2>/dev/null; then echo "bad option accepted"; exit 1; fi
echo "driver basics ok"
