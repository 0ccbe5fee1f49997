#!/usr/bin/env python3
"""Draws a review sample of distinct answers from a level database, as tab-separated lines.

  draw.py DB SEED CAMPAIGN SETS [--skip-changed-since COMMIT] [--key PASSPHRASE]
          [--opening N] [--by-group] [--exclude SAMPLE.tsv]
  draw.py DB SEED LEVELS SETS --whole [--weights 1,2,2] [--bonus FILE] [--key PASSPHRASE]

CAMPAIGN words from GameLevels rows and SETS more from RandomLevels rows, in a seeded random
order; with --skip-changed-since, words whose editorial entry changed since COMMIT are left out
(a round judges what the last pass did not touch). With --opening, every row of the first N
levels comes first, as a new player meets them (their answers count towards CAMPAIGN); with
--by-group, the rest of CAMPAIGN is shared evenly among the three difficulty groups; with
--exclude, the answers of an earlier sample (its third column) are left out, so a confirming
round judges fresh words.

With --whole, LEVELS campaign levels and SETS word sets are drawn whole, every row of each (a
player meets a word among the others of its wheel); --weights shares the levels among the three
groups, and the sets are shared among the five word lengths, the daily challenges' ranges.
--bonus writes, for each level or set drawn, the corpus words of 3 letters or more its wheel
spells that are no answer there: what a swipe is paid for as a bonus.
"""
import argparse
import collections
import random
import subprocess
import unicodedata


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
    p.add_argument("--opening", type=int, default=0)
    p.add_argument("--by-group", action="store_true")
    p.add_argument("--exclude")
    p.add_argument("--whole", action="store_true")
    p.add_argument("--weights", default="1,2,2")
    p.add_argument("--bonus")
    a = p.parse_args()
    if a.whole:
        return whole(a)
    skip = set()
    if a.exclude:
        for line in open(a.exclude, encoding="utf-8"):
            fields = line.rstrip("\n").split("\t")
            if len(fields) > 2:
                skip.add(fields[2])
    if a.skip_changed_since:
        path = "tools/levelgen/data/editorial.tsv"
        old = entries(subprocess.run(["git", "show", f"{a.skip_changed_since}:{path}"],
                                     capture_output=True, text=True, check=True).stdout)
        new = entries(open(path, encoding="utf-8").read())
        skip = {w for w in new if old.get(w) != new[w]}
    meaning = dict((r[0], r[1]) for r in table(a.db, a.key, "select field1, field3 from DIC"))
    clue = dict((r[0], r[1]) for r in table(a.db, a.key, "select field1, field2 from hints"))
    levels = table(a.db, a.key,
                   "select field3, field7, field9, field1 from GameLevels order by rowid")
    sets = table(a.db, a.key, "select field1, field5, field7 from RandomLevels order by rowid")
    rng = random.Random(a.seed)
    seen = set()
    opening = [r for r in levels if int(r[0]) <= a.opening]
    for where, word, vowelled, _ in opening:
        seen.add(word)
        print("\t".join(["opening", where, word, vowelled, meaning[word], clue[word]]))
    rest = [r for r in levels if int(r[0]) > a.opening]
    left = max(0, a.campaign - len(opening))
    draws = []
    if a.by_group:
        worlds = sorted({r[3] for r in rest})
        for i, world in enumerate(worlds):
            share = left // len(worlds) + (i < left % len(worlds))
            draws.append(("campaign", [r[:3] for r in rest if r[3] == world], share))
    else:
        draws.append(("campaign", [r[:3] for r in rest], left))
    draws.append(("random", sets, a.sets))
    for source, rows, n in draws:
        taken = 0
        for where, word, vowelled in rng.sample(rows, len(rows)):
            if taken >= n:
                break
            if word in skip or word in seen:
                continue
            seen.add(word)
            taken += 1
            print("\t".join([source, where, word, vowelled, meaning[word], clue[word]]))


def fold(word):
    word = "".join(c for c in word if not unicodedata.combining(c))
    return word.translate(str.maketrans("أإآى", "اااي"))


def spells(word, wheel):
    left = collections.Counter(wheel)
    left.subtract(word)
    return min(left.values(), default=0) >= 0


def whole(a):
    meaning = dict((r[0], r[1]) for r in table(a.db, a.key, "select field1, field3 from DIC"))
    clue = dict((r[0], r[1]) for r in table(a.db, a.key, "select field1, field2 from hints"))
    levels = collections.OrderedDict()
    for world, number, wheel, word, vowelled in table(
            a.db, a.key,
            "select field1, field3, field6, field7, field9 from GameLevels order by rowid"):
        levels.setdefault((world, number, wheel), []).append((word, vowelled))
    sets = collections.OrderedDict()
    for number, wheel, word, vowelled in table(
            a.db, a.key, "select field1, field4, field5, field7 from RandomLevels order by rowid"):
        length = str(len(wheel.replace(" ", "")))
        sets.setdefault((length, number, wheel), []).append((word, vowelled))
    rng = random.Random(a.seed)
    picked = []
    weights = [int(w) for w in a.weights.split(",")]
    for i, world in enumerate(["1", "2", "3"]):
        share = round(a.campaign * weights[i] / sum(weights))
        keys = [k for k in levels if k[0] == world]
        picked += [("campaign", k, levels[k]) for k in sorted(rng.sample(keys, share),
                                                               key=lambda k: int(k[1]))]
    for i, length in enumerate(["3", "4", "5", "6", "7"]):
        share = a.sets // 5 + (i < a.sets % 5)
        keys = [k for k in sets if k[0] == length]
        picked += [("random", k, sets[k]) for k in sorted(rng.sample(keys, min(share, len(keys))),
                                                             key=lambda k: int(k[1]))]
    corpus = []
    if a.bonus:
        corpus = [r[0] for r in table(a.db, a.key, "select field1, field2 from Corpus")
                  if len(r[0]) >= 3]
        bonus = open(a.bonus, "w", encoding="utf-8")
    for source, (group, number, wheel), rows in picked:
        for word, vowelled in rows:
            print("\t".join([source, group, number, word, vowelled, meaning[word], clue[word]]))
        if a.bonus:
            letters = fold(wheel.replace(" ", ""))
            answers = {fold(w) for w, _ in rows}
            extra = [w for w in corpus if w not in answers and spells(w, letters)]
            bonus.write("\t".join([source, number, wheel, " ".join(extra)]) + "\n")


if __name__ == "__main__":
    main()
