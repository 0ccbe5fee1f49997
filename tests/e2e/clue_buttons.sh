#!/usr/bin/env bash
# The rows' clue buttons on the game screen, for one, two and three columns of rows: each beside
# its row at mid-height, the first columns' at the rows' left ends and, of two or more columns,
# the last one's at their right ends; every tap area at least 48 units either way, inside the
# grid, over no row and no other tap area; a tap on the edge of a tap area still opens that
# row's clue.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
from harf_session import check, fresh_session, nodes

LEVELS = [
    "قلب قلب لقب قبل بلق",
    "كتابة كتب تاب بات بكت كتاب كاتب كتابة",
    "مستقبلا قبل قلم سلم سبق قسم لقب قلب سقم",
    "مستقبلا قبل قلم سلم سبق قسم لقب قلب سقم تقبل مقبل مستقبل استقبل",
]


def side(disc, row):
    """Where a button lies from its row (rectangles y down): beside it at mid-height, or None."""
    if abs(disc[1] + disc[3] / 2 - (row[1] + row[3] / 2)) >= 0.5:
        return None
    if disc[0] + disc[2] <= row[0] and row[0] - (disc[0] + disc[2]) < 10:
        return "left"
    if disc[0] >= row[0] + row[2] and disc[0] - (row[0] + row[2]) < 10:
        return "right"
    return None


def overlap(a, b):
    return (a[0] < b[0] + b[2] - 0.01 and b[0] < a[0] + a[2] - 0.01 and
            a[1] < b[1] + b[3] - 0.01 and b[1] < a[1] + a[3] - 0.01)


def inside(a, b):
    return (a[0] >= b[0] - 0.01 and a[1] >= b[1] - 0.01 and
            a[0] + a[2] <= b[0] + b[2] + 0.01 and a[1] + a[3] <= b[1] + b[3] + 0.01)


with fresh_session() as (s, _):
    for level in LEVELS:
        s.ok("level " + level)
        s.frames(2)
        tree = list(nodes(s))
        grid = next(n["rect"] for p, n in tree if p.endswith("/WordRegion"))
        rows = [n["rect"] for p, n in tree if p.endswith("/LineWord")]
        clues = [(n["rect"], next(c["rect"] for c in n["children"] if c["name"] == "HitArea"))
                 for p, n in tree if p.endswith("/LineWord/HintBtn")]
        state = s.state()["grid"]
        columns, per_column = state["numCol"], state["numRow"]
        check(len(clues) == len(rows) > 0, "%d clue buttons for %d rows" % (len(clues), len(rows)))
        for i, ((disc, hit), row) in enumerate(zip(clues, rows)):
            want = "right" if columns > 1 and i // per_column >= columns - 1 else "left"
            check(side(disc, row) == want, "%d columns, row %d: the button %s of row %s is not %s"
                  % (columns, i, disc, row, want))
            check(abs(hit[1] + hit[3] / 2 - (row[1] + row[3] / 2)) < 0.5,
                  "row %d: tap area %s off its row's mid-height" % (i, hit))
            check(min(hit[2], hit[3]) >= 48 - 0.01, "%d columns: tap area %s" % (columns, hit))
            check(inside(hit, grid), "tap area %s outside the grid %s" % (hit, grid))
            check(not any(overlap(disc, r) or overlap(hit, r) for r in rows),
                  "%d columns: a clue button %s or its tap area %s over a row" %
                  (columns, disc, hit))
            check(not any(overlap(hit, other) for j, (_, other) in enumerate(clues) if j != i),
                  "%d columns: tap area %s over another" % (columns, hit))
        check(len({disc[2] for disc, _ in clues}) == 1, "%d answers: one size" % len(rows))

    # The edge of the first row's tap area opens that row's clue.
    disc, hit = clues[0]
    s.ok("down %f %f" % (hit[0] + 2, hit[1] + 2))
    s.ok("up %f %f" % (hit[0] + 2, hit[1] + 2))
    s.frames(2)
    check(s.state().get("dictionary"), "the tap area's edge opened no clue")
print("clue buttons: ok")
PY
