#!/usr/bin/env bash
# A headless run keeps the links its buttons would open (mail, store, rating, a rating star)
# instead of handing them to the desktop, and logs a notification that comes due instead of
# popping it up.
set -euo pipefail
harf="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data"
cat > "$work/data/notifications.json" <<'JSON'
[{"due": 1, "id": 9, "title": "Harf test", "message": "due long ago", "data": "daily"}]
JSON

cat > "$work/script.txt" <<'SCRIPT'
# the loader hands over to the game screen first; a scene change would close the dialog
wait 0.5
dialog show About
wait 0.5
dialog press Mail
dialog press Games
dialog show RateUsScreen
wait 0.5
dialog press Rate
dialog show RateUsScreen
wait 0.5
tap Dialogs/RateUsScreen/Panel/Star4
wait 0.5
log
prefs
state
SCRIPT

"$harf" --headless --data-dir "$work/data" --seed 1 --script "$work/script.txt" \
    > "$work/out.jsonl" 2> "$work/err.txt"

python3 - "$work/out.jsonl" <<'PY'
import json, sys
answers = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
lines = [l for a in answers if a["cmd"] == "log" for l in a["lines"]]
opened = [l[len("Open URL: "):] for l in lines if l.startswith("Open URL: ")]
# Mail, games, the rate button, and a star of the rating card, which rates as its button does.
assert len(opened) == 4, lines
assert opened[3] == opened[2], opened
assert "RateUsScreen" not in [a for a in answers if a["cmd"] == "state"][-1]["dialogs"]
assert opened[0].startswith("mailto:"), opened
assert all(u.split(":")[0] in ("http", "https", "market", "mailto") for u in opened), opened
assert not any("Link not opened" in l for l in lines), lines
assert "Notification shown: Harf test" in lines, lines
assert not any("could not be shown" in l for l in lines), lines
prefs = [a for a in answers if a["cmd"] == "prefs"][-1]["prefs"]
assert prefs.get("Rated") == 1, prefs
PY
echo "headless links: ok"
