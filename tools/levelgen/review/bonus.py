#!/usr/bin/env python3
"""Draws the bonus words a player can collect on random campaign levels, for review.

  bonus.py DB SEED [--levels 40] [--sample 300] [--key PASSPHRASE]
           [--written LIST]... [--collectable OUT.tsv] [--refused OUT.tsv]

From a built level database: LEVELS campaign levels drawn at random (seeded), and for each the
corpus spellings its wheel lets a player collect as a bonus word (spelled from the wheel's
letters, a bare alef standing for a hamza seat as the game allows; of 3 letters or more; no
answer of it). Of all of them, SAMPLE drawn at random go to --collectable:
level, wheel, spelling, reading, why the corpus holds it, and an empty verdict column.

--refused lists, for the same levels, the strings of the word lists given with --written (the
subtitle lists, the web-text word list: forms people write) that the wheels spell the same way
but the corpus refuses; a reviewer marks the real words a literate player knows among them,
for the share of known words refused. Its columns: level, wheel, string, where it is written,
an empty verdict column.

A summary goes to the standard error.
"""
import argparse
import collections
import random
import subprocess
import sys

SEATS = "أإآ"
PAYS = 1 | 2 | 256 | 512 | 4 | 8 | 16 | 32  # the evidence that pays a swipe (data/Corpus.h)
KINDS = [(1, "reviewed"), (2, "reviewed-form"), (256, "function-word"), (512, "reviewed-written"),
         (4, "subtitles"), (8, "web-text"), (16, "dictionary"), (32, "thesaurus"), (128, "item-word"), (64, "spelling-list")]


def table(db, key, sql):
    script = f"PRAGMA key='{key}';\n.mode tabs\n.headers off\n{sql};\n"
    out = subprocess.run(["sqlcipher", db], input=script, capture_output=True, text=True,
                         check=True).stdout.splitlines()
    return [line.split("\t") for line in out if line and line != "ok"]


def fold(word):
    return word.translate(str.maketrans("أإآٱى", "ااااي"))


def spells(word, wheel):
    """Whether the wheel's letters, each once, spell the word: a seat needs its own letter or a
    bare alef; ى and ي are one letter."""
    have = collections.Counter(c if c != "ى" else "ي" for c in wheel)
    need = collections.Counter(c if c != "ى" else "ي" for c in word)
    for c, n in need.items():
        if c in SEATS:
            own = min(n, have[c])
            have[c] -= own
            need[c] = n - own
    for c in SEATS:
        have["ا"] -= need[c]
    need_bare = need["ا"]
    if have["ا"] < need_bare:
        return False
    return all(have[c] >= n for c, n in need.items() if c not in SEATS and c != "ا")


def kind(evidence):
    bits = int(evidence or 0)
    for bit, name in KINDS:
        if bits & bit:
            return name
    return "none"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("db")
    p.add_argument("seed", type=int)
    p.add_argument("--levels", type=int, default=40)
    p.add_argument("--sample", type=int, default=300)
    p.add_argument("--key", default="ZtqLmwPRbxa")
    p.add_argument("--written", action="append", default=[])
    p.add_argument("--collectable")
    p.add_argument("--refused")
    a = p.parse_args()

    levels = collections.OrderedDict()
    for world, number, wheel, answer in table(
            a.db, a.key, "select field1, field3, field6, field7 from GameLevels order by rowid"):
        levels.setdefault((int(world), int(number), wheel.replace(" ", "")), []).append(answer)
    corpus = {}
    for spelling, vowelled, evidence in table(a.db, a.key,
                                              "select field3, field4, field5 from Corpus"):
        if int(evidence) & PAYS:
            corpus[spelling] = (vowelled, evidence)
    folded_corpus = {fold(w) for w in corpus}

    rng = random.Random(a.seed)
    drawn = sorted(rng.sample(list(levels), a.levels), key=lambda k: k[1])
    collectable = collections.OrderedDict()  # spelling -> first level
    for key in drawn:
        world, number, wheel = key
        answers = {fold(w) for w in levels[key]}
        for w in corpus:
            if len(w) >= 3 and fold(w) not in answers and spells(w, wheel):
                collectable.setdefault(w, key)
    by_length = collections.Counter(len(w) for w in collectable)
    print(f"levels drawn: {len(drawn)}; collectable spellings: {len(collectable)} "
          f"(by length: {dict(sorted(by_length.items()))})", file=sys.stderr)

    if a.collectable:
        sample = rng.sample(list(collectable), min(a.sample, len(collectable)))
        with open(a.collectable, "w", encoding="utf-8") as out:
            out.write("level\twheel\tspelling\treading\tevidence\tverdict\n")
            for w in sample:
                world, number, wheel = collectable[w]
                vowelled, evidence = corpus[w]
                out.write(f"{number}\t{wheel}\t{w}\t{vowelled}\t{kind(evidence)}\t\n")
        kinds = collections.Counter(kind(corpus[w][1]) for w in sample)
        print(f"sample: {len(sample)} ({dict(kinds)})", file=sys.stderr)

    if a.refused:
        written = collections.defaultdict(set)
        for path in a.written:
            name = path.rsplit("/", 1)[-1]
            for line in open(path, encoding="utf-8"):
                parts = line.split()
                if parts:
                    written[parts[0]].add(name)
        refused = collections.OrderedDict()
        for key in drawn:
            world, number, wheel = key
            answers = {fold(w) for w in levels[key]}
            for w, where in written.items():
                if (len(w) >= 3 and fold(w) not in answers and fold(w) not in folded_corpus
                        and all("\u0621" <= c <= "\u064a" for c in w) and spells(w, wheel)):
                    refused.setdefault(w, (key, where))
        with open(a.refused, "w", encoding="utf-8") as out:
            out.write("level\twheel\tstring\twritten in\tverdict\n")
            for w, ((world, number, wheel), where) in refused.items():
                out.write(f"{number}\t{wheel}\t{w}\t{','.join(sorted(where))}\t\n")
        print(f"written strings the wheels spell that the corpus refuses: {len(refused)}",
              file=sys.stderr)


if __name__ == "__main__":
    main()
