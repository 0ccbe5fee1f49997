#!/usr/bin/env bash
# The window backend: no display means a plain error and a non-zero exit, never a silent
# headless run; under a virtual display both the software and the default renderer draw the
# game screen, and the loop's frame costs are reported.
set -euo pipefail
harf="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$harf" --data-dir "$work/none" \
    --script /dev/null > "$work/none.out" 2> "$work/none.err"
code=$?
set -e
if [ "$code" -eq 0 ] || [ "$code" -eq 124 ]; then
    echo "without a display harf exited $code" >&2
    exit 1
fi
grep -q "^harf: no display: .*; use --headless$" "$work/none.err" || {
    echo "no plain 'no display' message:" >&2
    cat "$work/none.err" >&2
    exit 1
}

if ! command -v xvfb-run > /dev/null; then
    echo "xvfb-run missing: window checks skipped"
    exit 0
fi

cat > "$work/script.txt" <<SCRIPT
pref-set current_level int 1
load 4
frames 3
swipe 0 1
perf reset
frames 10
perf
screenshot $work/shot.png
log
quit
SCRIPT

for renderer in software default; do
    # The display and GL driver libraries keep a few allocations until exit (some from modules
    # already unloaded, so no suppression can name them); that is theirs, not ours.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    HARF_RENDERER="$renderer" timeout 120 xvfb-run -a -s "-screen 0 900x1400x24" "$harf" \
        --data-dir "$work/$renderer" --script "$work/script.txt" \
        > "$work/$renderer.jsonl" 2> /dev/null
    python3 - "$work/$renderer.jsonl" "$renderer" "$work/shot.png" <<'PY'
import json, os, sys
answers = [json.loads(l) for l in open(sys.argv[1])]
renderer = sys.argv[2]
assert all(a["ok"] for a in answers), [a for a in answers if not a["ok"]]
perf = [a for a in answers if a["cmd"] == "perf"][-1]
assert perf["frames"] == 10, perf
assert 0 < perf["cpu"]["p50"] <= perf["cpu"]["p99"] <= perf["cpu"]["max"], perf
lines = next(a for a in answers if a["cmd"] == "log")["lines"]
window = [l for l in lines if l.startswith("Render: window ")]
assert window, lines
if renderer == "software":
    assert "renderer software" in window[0], window
assert os.path.getsize(sys.argv[3]) > 1000
PY
    rm -f "$work/shot.png"
done
# On a screen too small for the canvas the window is scaled down: a tap must still land on
# the button it names, so the driver speaks canvas units, not pixels.
cat > "$work/tap.txt" <<SCRIPT
frames 1
load Demo
tap Canvas/DemoButton
quit
SCRIPT
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
HARF_RENDERER=software timeout 120 xvfb-run -a -s "-screen 0 800x700x24" "$harf" \
    --data-dir "$work/tap" --script "$work/tap.txt" > "$work/tap.jsonl" 2> /dev/null
python3 - "$work/tap.jsonl" <<'PY'
import json, sys
tap = [json.loads(l) for l in open(sys.argv[1]) if '"tap"' in l][0]
assert tap["ok"] and tap["clicked"] == "Canvas/DemoButton", tap
PY
echo "window checks passed"
