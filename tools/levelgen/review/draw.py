#!/usr/bin/env python3
"""Draws a review sample of distinct answers from a level database, as tab-separated lines.

  draw.py DB SEED CAMPAIGN SETS [--skip-changed-since COMMIT] [--key PASSPHRASE]

CAMPAIGN words from GameLevels rows and SETS more from RandomLevels rows, in a seeded random
order; with --skip-changed-since, words whose editorial entry changed since COMMIT are left out
(a round judges what the last pass did not touch).
"""
import argparse
import random
import subprocess


def table(db, key, sql):
    script = f"PRAGMA key='{key}';\n.mode tabs\n{sql};\n"
    out = subprocess.run(["sqlcipher", db], input=script, capture_output=True, text=True,
                         check=True).stdout.splitlines()
    return [line.split("\t") for line in out if "\t" in line]


def entries(text):
    found = {}
    for line in text.splitlines():
        if line.startswith("#") or not line.strip():
            continue
        fields = line.split("\t")
        found[fields[0]] = tuple(fields[1:4])
    return found


def main():
    p = argparse.ArgumentParser()
    p.add_argument("db")
    p.add_argument("seed", type=int)
    p.add_argument("campaign", type=int)
    p.add_argument("sets", type=int)
    p.add_argument("--skip-changed-since")
    p.add_argument("--key", default="ZtqLmwPRbxa")
    a = p.parse_args()
    skip = set()
    if a.skip_changed_since:
        path = "tools/levelgen/data/editorial.tsv"
        old = entries(subprocess.run(["git", "show", f"{a.skip_changed_since}:{path}"],
                                     capture_output=True, text=True, check=True).stdout)
        new = entries(open(path, encoding="utf-8").read())
        skip = {w for w in new if old.get(w) != new[w]}
    meaning = dict((r[0], r[1]) for r in table(a.db, a.key, "select field1, field3 from DIC"))
    clue = dict((r[0], r[1]) for r in table(a.db, a.key, "select field1, field2 from hints"))
    levels = table(a.db, a.key, "select field3, field7, field9 from GameLevels order by rowid")
    sets = table(a.db, a.key, "select field1, field5, field7 from RandomLevels order by rowid")
    rng = random.Random(a.seed)
    seen = set()
    for source, rows, n in (("campaign", levels, a.campaign), ("random", sets, a.sets)):
        taken = 0
        for where, word, vowelled in rng.sample(rows, len(rows)):
            if taken >= n:
                break
            if word in skip or word in seen:
                continue
            seen.add(word)
            taken += 1
            print("\t".join([source, where, word, vowelled, meaning[word], clue[word]]))


if __name__ == "__main__":
    main()
