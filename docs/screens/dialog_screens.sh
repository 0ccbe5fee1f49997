#!/usr/bin/env bash
# Screenshots of every dialog over the game screen.  Usage: docs/screens/dialog_screens.sh BUILD_DIR
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")" && pwd)"
out="${HARF_SCREENS:-$here}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shoot() {
    local name="$1" setup="$2" wait="${3:-0.6}"
    cat >"$work/$name.txt" <<SCRIPT
level كتابن كتب=كَتَبَ باب بنت كتاب=كِتَاب نبت
answer كتب
wait 1.5
$setup
wait $wait
screenshot $out/dialog-$name.png
dump
quit
SCRIPT
    "$build/harf" --headless --seed 3 --data-dir "$work/data-$name" --script "$work/$name.txt" \
        >"$work/$name.out" 2>/dev/null
    grep -q '"ok":false' "$work/$name.out" && { cat "$work/$name.out"; exit 1; } || true
    [ -z "${HARF_DUMPS:-}" ] || python3 "$here/contrast.py" split "$work/$name.out" "$HARF_DUMPS"
}

shoot pause "dialog show Pause"
shoot settings "pref-set music_enabled int 0
dialog show Settings"
shoot shop "dialog show Shop"
shoot shop-remove-ads "dialog show Shop
dialog press Panel/Pack2000/Buy
dialog show Shop"
shoot remove-ads "dialog show removeAdsDialog"
shoot howto "dialog show HowtoPlay"
shoot loading "dialog show LoadingScreen STACK" 0.4
shoot yesno "dialog ask إعادة اللعب | هل تريد إعادة اللعب؟"
shoot ok "dialog notice تلميح | لا يكفي رصيدك من الياقوت"
shoot quit "dialog show QuitGame"
shoot rate "dialog show RateUsScreen"
shoot about "dialog show About"
