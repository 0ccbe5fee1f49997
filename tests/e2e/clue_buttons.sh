#!/usr/bin/env bash
# The rows' clue buttons on the game screen, for one, two and three columns of rows: none lies
# over a row, their tap areas neither, two columns keep them out of the gap between columns,
# and a tap on the edge of a tap area still opens that row's clue.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
from harf_session import check, fresh_session, nodes

LEVELS = [
    "قلب قلب لقب قبل بلق",
    "كتابة كتب تاب بات بكت كتاب كاتب كتابة",
    "مستقبلا قبل قلم سلم سبق قسم لقب قلب سقم تقبل مقبل مستقبل استقبل",
]


def overlap(a, b):
    return (a[0] < b[0] + b[2] - 0.01 and b[0] < a[0] + a[2] - 0.01 and
            a[1] < b[1] + b[3] - 0.01 and b[1] < a[1] + a[3] - 0.01)


with fresh_session() as (s, _):
    for level in LEVELS:
        s.ok("level " + level)
        s.frames(2)
        tree = list(nodes(s))
        rows = [n["rect"] for p, n in tree if p.endswith("/LineWord")]
        clues = [(n["rect"], next(c["rect"] for c in n["children"] if c["name"] == "HitArea"))
                 for p, n in tree if p.endswith("/LineWord/HintBtn")]
        grid = s.state()["grid"]
        columns, per_column = grid["numCol"], grid["numRow"]
        check(len(clues) == len(rows) > 0, "%d clue buttons for %d rows" % (len(clues), len(rows)))
        for disc, hit in clues:
            check(not any(overlap(disc, r) or overlap(hit, r) for r in rows),
                  "%d columns: a clue button %s or its tap area %s over a row" %
                  (columns, disc, hit))
            check(hit[2] >= 64 - 0.01, "%d columns: tap area %s" % (columns, hit))
            if columns == 2:
                gap = (max(r[0] + r[2] for r in rows[:per_column]),
                       min(r[0] for r in rows[per_column:]))
                check(not (disc[0] + disc[2] > gap[0] and disc[0] < gap[1]),
                      "a clue button %s in the gap %s" % (disc, gap))

    # The edge of the first row's tap area opens that row's clue.
    disc, hit = clues[0]
    s.ok("down %f %f" % (hit[0] + 2, hit[1] + 2))
    s.ok("up %f %f" % (hit[0] + 2, hit[1] + 2))
    s.frames(2)
    check(s.state().get("dictionary"), "the tap area's edge opened no clue")
print("clue buttons: ok")
PY
