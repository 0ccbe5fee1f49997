#!/usr/bin/env bash
# Screenshots of the home screen with its panels and of the two list screens, on the fixture
# level database.  Usage: docs/screens/menu_screens.sh BUILD_DIR
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")" && pwd)"
out="${HARF_SCREENS:-$here}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/assets"
cp "$build/fixtures/DictionaryDB2.db" "$work/assets/"

shoot() {
    local name="$1" setup="$2"
    cat >"$work/$name.txt" <<SCRIPT
frames 3
$setup
wait 0.6
screenshot $out/$name.png
dump
quit
SCRIPT
    "$build/harf" --headless --seed 3 --data-dir "$work/data-$name" --assets "$work/assets" \
        --script "$work/$name.txt" >"$work/$name.out" 2>/dev/null
    grep -q '"ok":false' "$work/$name.out" && { cat "$work/$name.out"; exit 1; } || true
    [ -z "${HARF_DUMPS:-}" ] || python3 "$here/contrast.py" split "$work/$name.out" "$HARF_DUMPS"
}

# The splash, as the loader's one frame shows it before the home screen is made.
cat >"$work/splash.txt" <<SCRIPT
screenshot $out/splash.png
dump
quit
SCRIPT
"$build/harf" --headless --seed 3 --data-dir "$work/data-splash" --assets "$work/assets" \
    --script "$work/splash.txt" >"$work/splash.out" 2>/dev/null
[ -z "${HARF_DUMPS:-}" ] || python3 "$here/contrast.py" split "$work/splash.out" "$HARF_DUMPS"

shoot home ""
# The play button held down.
shoot home-pressed "down 360 570"
shoot home-daily "pref-set DL_available plain 5
tap Canvas/Buttons/DailyButton"
shoot home-daily-done "pref-set DL_available plain 0
tap Canvas/Buttons/DailyButton"
shoot home-random "tap Canvas/Buttons/RandomButton
tap Canvas/RandomMenu/Card/Length5"
shoot home-groups "tap Canvas/Buttons/PlayButton"
shoot home-continue "pref-set PlayBtnFirsttime plain 1
tap Canvas/Buttons/PlayButton"
shoot pack-list "pref-set unlocked_sub_world int 5
pref-set activeWorld plain 0
load SelectWorld
wait 4"
shoot level-list "pref-set unlocked_sub_world int 1
pref-set unlocked_level int 19
pref-set current_sub_world int 1
load SelectLevel
wait 0.5"
