#!/bin/sh
# Turns an aspell dictionary into hunspell's files: the word list (prezip-compressed, stems with
# their flags) and the affix table, whose rules hunspell reads once told the flags are letters.
#   second-spelling.sh WORDS.cwl.gz AFFIXES.dat OUT.dic OUT.aff
set -eu
zcat "$1" | precat >"$3.words"
{ wc -l <"$3.words"; cat "$3.words"; } >"$3.part"
rm "$3.words"
{ echo "FLAG UTF-8"; sed '1s/^\xEF\xBB\xBF//' "$2"; } >"$4.part"
mv "$3.part" "$3"
mv "$4.part" "$4"
