#!/usr/bin/env bash
# Preferences set from a script survive a restart, and enciphered ones are not stored as plain text.
set -euo pipefail
harf="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
out=""
fail() { echo "prefs e2e: $1"; echo "$out"; exit 1; }
run() { printf '%s\n' "$@" | "$harf" --headless --data-dir "$data" --script -; }

run "pref-set coins int 7731" "pref-set RandomLevels plain 1" "pref-set current_subworld_name string حديقة الكلمات" "quit" >/dev/null 2>&1
[ -f "$data/prefs.sqlite" ] || fail "no preference file in the data folder"
if grep -qa "حديقة" "$data/prefs.sqlite"; then fail "the string is readable in the file"; fi
# The two error answers make this run exit 1; the answers are what count.
out="$(run "pref coins" "pref current_subworld_name" "pref RandomLevels" "pref absent" "prefs" "quit" 2>/dev/null || true)"
grep -q '"value":"7731"' <<<"$out" || fail "coins did not survive the restart"
grep -q '"value":"حديقة الكلمات"' <<<"$out" || fail "the string did not survive"
grep -q '"RandomLevels":1' <<<"$out" || fail "the plain integer is not in prefs"
grep -q '"error":"does not decipher"' <<<"$out" || fail "a plain key deciphered"
grep -q '"error":"no such key"' <<<"$out" || fail "an absent key did not report an error"
if grep -q '"coins":"7731"\|"coins":7731' <<<"$out"; then fail "coins stored as plain text"; fi
echo "prefs e2e: ok"
