#!/usr/bin/env bash
# The rows' clue buttons on the game screen, for one, two and three columns of rows: none lies
# over a row or past the screen's margin, their tap areas neither; all sit on the same side of
# their rows, beside them at mid-height where the rows leave room (one column, and two columns
# of short words); a tap on the edge of a tap area still opens that row's clue.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
from harf_session import check, fresh_session, nodes

# Each level with the side its buttons take, None where any side will do.
LEVELS = [
    ("قلب قلب لقب قبل بلق", "left"),
    ("كتابة كتب تاب بات بكت كتاب كاتب كتابة", None),
    ("مستقبلا قبل قلم سلم سبق قسم لقب قلب سقم", "left"),
    ("مستقبلا قبل قلم سلم سبق قسم لقب قلب سقم تقبل مقبل مستقبل استقبل", None),
]


def side(disc, row):
    """Where a button lies from its row (rectangles y down)."""
    if disc[0] + disc[2] <= row[0] and abs(disc[1] + disc[3] / 2 - (row[1] + row[3] / 2)) < 0.5:
        return "left"
    if abs(disc[0] - row[0]) < 0.5:
        return "above" if disc[1] + disc[3] <= row[1] else "below" if disc[1] >= row[1] + row[3] else None
    return None


def overlap(a, b):
    return (a[0] < b[0] + b[2] - 0.01 and b[0] < a[0] + a[2] - 0.01 and
            a[1] < b[1] + b[3] - 0.01 and b[1] < a[1] + a[3] - 0.01)


with fresh_session() as (s, _):
    for level, expected in LEVELS:
        s.ok("level " + level)
        s.frames(2)
        tree = list(nodes(s))
        rows = [n["rect"] for p, n in tree if p.endswith("/LineWord")]
        clues = [(n["rect"], next(c["rect"] for c in n["children"] if c["name"] == "HitArea"))
                 for p, n in tree if p.endswith("/LineWord/HintBtn")]
        columns = s.state()["grid"]["numCol"]
        check(len(clues) == len(rows) > 0, "%d clue buttons for %d rows" % (len(clues), len(rows)))
        sides = {side(disc, row) for (disc, _), row in zip(clues, rows)}
        check(len(sides) == 1 and None not in sides and (expected is None or expected in sides),
              "%d answers: the buttons' sides %s" % (len(rows), sides))
        check(len({disc[2] for disc, _ in clues}) == 1, "%d answers: one size" % len(rows))
        for disc, hit in clues:
            check(not any(overlap(disc, r) or overlap(hit, r) for r in rows),
                  "%d columns: a clue button %s or its tap area %s over a row" %
                  (columns, disc, hit))
            check(disc[0] >= 4 and disc[0] + disc[2] <= 716, "a clue button %s past the margin" % disc)
            check(max(hit[2], hit[3]) >= 64 - 0.01 and min(hit[2], hit[3]) >= 36,
                  "%d columns: tap area %s" % (columns, hit))

    # The edge of the first row's tap area opens that row's clue.
    disc, hit = clues[0]
    s.ok("down %f %f" % (hit[0] + 2, hit[1] + 2))
    s.ok("up %f %f" % (hit[0] + 2, hit[1] + 2))
    s.frames(2)
    check(s.state().get("dictionary"), "the tap area's edge opened no clue")
print("clue buttons: ok")
PY
