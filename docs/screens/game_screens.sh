#!/usr/bin/env bash
# Screenshots of the game screen for 3-, 5- and 7-letter wheels with 4, 7 and 12 answers:
# fresh, during a reveal, as the second word lands (the word using the whole wheel, in the
# first two) and after it.  Usage: docs/screens/game_screens.sh BUILD_DIR
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")" && pwd)"
out="${HARF_SCREENS:-$here}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shoot() {
    local name="$1" level="$2" first="$3" second="$4"
    cat >"$work/$name.txt" <<SCRIPT
level $level
frames 20
screenshot $out/game-$name-before.png
dump
swipe-word $first
wait 0.25
screenshot $out/game-$name-reveal.png
dump
wait 2.5
swipe-word $second
wait 0.75
screenshot $out/game-$name-landing.png
dump
wait 3.25
screenshot $out/game-$name-after.png
dump
quit
SCRIPT
    "$build/harf" --headless --seed 3 --data-dir "$work/data-$name" --script "$work/$name.txt" \
        >"$work/$name.out" 2>/dev/null
    grep -q '"ok":false' "$work/$name.out" && { cat "$work/$name.out"; exit 1; } || true
    [ -z "${HARF_DUMPS:-}" ] || python3 "$here/contrast.py" split "$work/$name.out" "$HARF_DUMPS"
}

shoot 3-letters-4-answers "قلب قلب=قَلْب لقب=لَقَب قبل=قَبْل بلق=بَلَق" لقب قلب
shoot 5-letters-7-answers \
    "كتابة كتب=كَتَبَ تاب=تَابَ بات=بَاتَ بكت=بَكَتْ كتاب=كِتَاب كاتب=كَاتِب كتابة=كِتَابَة" كتاب كتابة
shoot 7-letters-12-answers \
    "مستقبلا قبل=قَبْل قلم=قَلَم سلم=سَلَم سبق=سَبَق قسم=قَسَم لقب=لَقَب قلب=قَلْب سقم=سَقَم تقبل=تَقَبُّل مقبل=مُقْبِل مستقبل=مُسْتَقْبَل استقبل=اِسْتَقْبَلَ" \
    قلم استقبل
echo "screens written to $out"
