#!/usr/bin/env python3
"""Lists the forms people write that some wheel spells and no editor has read yet, for review.

  unread-forms.py DB WRITTEN_FORMS [--key PASSPHRASE] --written LIST... > OUT.tsv

From a built level database: every string of the word lists given with --written (the subtitle
lists, the web-text word list) of 3-7 Arabic letters that a campaign or set wheel spells (as a
swipe may: a bare alef for a seat), that written-forms.tsv has no verdict for, and that the corpus
holds on no editor's word (reviewed, a reviewed word's regular form, a function word). Columns:
string, its counts in each list given (empty: not there). Editors add their verdicts to
written-forms.tsv.
"""
import argparse
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bonus import fold, spells, table  # noqa: E402

READ = 1 | 2 | 256 | 512  # evidence an editor gave (data/Corpus.h)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("db")
    p.add_argument("written_forms")
    p.add_argument("--key", default="ZtqLmwPRbxa")
    p.add_argument("--written", action="append", default=[])
    a = p.parse_args()

    wheels = {w.replace(" ", "") for (w,) in table(a.db, a.key, "select distinct field6 from GameLevels")}
    wheels |= {w.replace(" ", "") for (w,) in table(a.db, a.key, "select distinct field4 from RandomLevels")}
    read = {fold(s) for s, e in table(a.db, a.key, "select field3, field5 from Corpus") if int(e) & READ}
    for line in open(a.written_forms, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            read.add(fold(line.split("\t")[0]))
    counts = collections.defaultdict(dict)
    for path in a.written:
        for line in open(path, encoding="utf-8"):
            parts = line.split()
            if parts:
                counts[parts[0]][path] = parts[1] if len(parts) > 1 else "1"
    # The wheels by their folded letters, for a quick first test before the exact one.
    letters = [(collections.Counter(fold(w)), w) for w in wheels]
    print("string\t" + "\t".join(os.path.basename(p) for p in a.written))
    for w in sorted(counts, key=lambda s: (len(s), s)):
        if not (3 <= len(w) <= 7 and all("\u0621" <= c <= "\u064a" for c in w)) or fold(w) in read:
            continue
        need = collections.Counter(fold(w))
        if any(not (need - have) and spells(w, wheel) for have, wheel in letters):
            print(w + "\t" + "\t".join(counts[w].get(p, "") for p in a.written))


if __name__ == "__main__":
    main()
