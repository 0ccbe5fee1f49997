#!/bin/sh
# Writes the word list of an OCR language model (the forms it saw often in web text), one a line.
#   frequent-words.sh MODEL.traineddata OUT
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
combine_tessdata -u "$1" "$work/m." >/dev/null 2>&1
dawg2wordlist "$work/m.lstm-unicharset" "$work/m.lstm-word-dawg" "$work/words.txt" >/dev/null 2>&1
LC_ALL=C sort -u "$work/words.txt" >"$2.part"
mv "$2.part" "$2"
