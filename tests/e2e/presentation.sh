#!/usr/bin/env bash
# The presentation path end to end: the demo scene drawn in a real window (under Xvfb) and
# headless, screenshots written and not blank, the shape command answering shaped text.
set -euo pipefail
harf="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

colours() { convert "$1" -format %k info:; }
size() { convert "$1" -format '%wx%h' info:; }

cat >"$work/script" <<SCRIPT
load PresentationDemo
frames 30
screenshot $work/shot.png
shape سلام
shape مُحَمَّدٌ plain
shape عام 2024 hindu
quit
SCRIPT

check_shot() {
    local png="$1" what="$2"
    [ -s "$png" ] || { echo "FAIL: no $what screenshot"; exit 1; }
    local n
    n="$(colours "$png")"
    # A blank or single-colour frame has a handful of colours; the demo has gradients and text.
    [ "$n" -gt 500 ] || { echo "FAIL: $what screenshot looks blank ($n colours)"; exit 1; }
    echo "$what screenshot $(size "$png"), $n colours"
}

# Headless: the offscreen software renderer.
"$harf" --headless --data-dir "$work/data" --script "$work/script" >"$work/headless.out" 2>"$work/headless.err"
check_shot "$work/shot.png" headless
[ "$(size "$work/shot.png")" = "720x1280" ] || { echo "FAIL: headless size"; exit 1; }
grep -q '"text":"ﻡﻼﺳ"' "$work/headless.out" || { echo "FAIL: shape"; cat "$work/headless.out"; exit 1; }
grep -q '"text":"ﺪﻤﺤﻣ"' "$work/headless.out" || { echo "FAIL: shape plain"; exit 1; }
grep -q '"text":"٢٠٢٤ ﻡﺎﻋ"' "$work/headless.out" || { echo "FAIL: shape hindu"; exit 1; }
rm -f "$work/shot.png"

# A real window on a virtual display, software renderer.
if command -v xvfb-run >/dev/null; then
    # The display libraries keep a few allocations until exit; that is theirs, not ours.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" HARF_RENDERER=software xvfb-run -a -s "-screen 0 800x1400x24" \
        "$harf" --data-dir "$work/data" --script "$work/script" >"$work/window.out" 2>"$work/window.err"
    grep -q "Render: window" "$work/window.err" || { echo "FAIL: no window"; cat "$work/window.err"; exit 1; }
    check_shot "$work/shot.png" window
else
    echo "xvfb-run missing: window run skipped"
fi
echo "presentation: ok"
