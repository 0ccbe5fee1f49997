#!/usr/bin/env bash
# Every screen and dialog: the game screen, the dialogs, the menus and lists, and the moments
# the end-to-end scripts keep (hints, bonus words, adverts, the win), each with the text
# contrast measured from its pixels. Writes the screenshots to OUT (default: this folder) and
# the contrast table to OUT/contrast.md.
#   Usage: docs/screens/all_screens.sh BUILD_DIR [OUT]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mkdir -p "${2:-$here}" && cd "${2:-$here}" && pwd)"
repo="$(cd "$here/../.." && pwd)"
dumps="$(mktemp -d)"
trap 'rm -rf "$dumps"' EXIT
export HARF_SCREENS="$out" HARF_DUMPS="$dumps"

for script in game_screens dialog_screens menu_screens; do
    bash "$here/$script.sh" "$build" >/dev/null
done
# Every end-to-end script that keeps screenshots when asked to.
for script in $(grep -l HARF_SCREENS "$repo"/tests/e2e/*.sh); do
    bash "$script" "$build/harf" "$build" >/dev/null
done
python3 "$here/contrast.py" table "$out" "$dumps" >"$out/contrast.md"
tail -n 1 "$out/contrast.md"
