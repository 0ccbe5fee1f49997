/*
 * Finds a spot for each row's clue button and a tap area around it. Place first settles one button
 * size for the whole grid, then goes through the rows in order, taking the first free spot and the
 * largest tap area it can find. Each finished tap area counts as occupied for the rows after it,
 * so the order of the rows affects the result.
 */
#include "scenes/ClueButtonLayout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

using engine::Rect;

namespace ClueButtonLayout {
namespace {

Rect Square(float cx, float cy, float side) {
    return {cx - side / 2, cy - side / 2, side, side};
}

bool Inside(const Rect& r, const Rect& area) {
    return r.x >= area.x && r.y >= area.y && r.xMax() <= area.xMax() && r.yMax() <= area.yMax();
}

// The largest part of hit left after cutting away the obstacle on one side, the disc kept in.
Rect Cut(const Rect& hit, const Rect& obstacle, const Rect& disc) {
    // Each option keeps the full strip on one side of the obstacle. For a hit 64 wide from x 0, a
    // disc from 14.5 to 49.5 and an obstacle from x 50 that covers the hit's height, the left
    // strip of 50 by 64 wins.
    const std::array<Rect, 4> options = {
        Rect{obstacle.xMax(), hit.y, hit.xMax() - obstacle.xMax(), hit.height},  // keep right
        Rect{hit.x, hit.y, obstacle.x - hit.x, hit.height},                      // keep left
        Rect{hit.x, obstacle.yMax(), hit.width, hit.yMax() - obstacle.yMax()},   // keep above
        Rect{hit.x, hit.y, hit.width, obstacle.y - hit.y},                       // keep below
    };
    // Starting from the disc means the tap area never gets smaller than the button, even when no
    // strip holds it whole.
    Rect best = disc;
    for (const Rect& o : options) {
        if (o.width <= 0 || o.height <= 0) continue;
        const bool holdsDisc =
            o.x <= disc.x && o.y <= disc.y && o.xMax() >= disc.xMax() && o.yMax() >= disc.yMax();
        if (holdsDisc && o.width * o.height > best.width * best.height) best = o;
    }
    return best;
}

}  // namespace

bool Overlap(const Rect& a, const Rect& b) {
    // Rectangles that merely touch, or overlap by no more than this through rounding, count as
    // apart.
    const float eps = 0.01f;
    return a.x < b.xMax() - eps && b.x < a.xMax() - eps && a.y < b.yMax() - eps &&
           b.y < a.yMax() - eps;
}

std::vector<Spot> Place(const std::vector<Rect>& rows, bool columns, const Rect& area) {
    std::vector<Spot> spots;
    // Holds the rows first and then the tap areas placed so far. The margin applies to the row
    // entries only; tap areas may touch a neighbour.
    std::vector<Rect> taken = rows;
    const auto clear = [&taken, &rows](const Rect& r, float margin) {
        for (std::size_t i = 0; i < taken.size(); ++i) {
            const float m = i < rows.size() ? margin : 0;
            if (Overlap({r.x - m, r.y - m, r.width + 2 * m, r.height + 2 * m}, taken[i]))
                return false;
        }
        return true;
    };
    // One size for the whole grid: the largest at which every row's first choice is free.
    struct Tier {
        float d, m;
    };
    constexpr std::array<Tier, 3> kTiers = {Tier{kDisc, kMargin}, Tier{30, 3}, Tier{26, 3}};
    const auto spotsOf = [columns](const Rect& row, Tier t) {
        // A row starting at x 100 with size 35 and margin 6 gets its left disc from 59 to 94.
        const Rect left = Square(row.x - t.m - t.d / 2, row.y + row.height / 2, t.d);
        const Rect above = Square(row.x + t.d / 2, row.yMax() + t.m + t.d / 2, t.d);
        const Rect below = Square(row.x + t.d / 2, row.y - t.m - t.d / 2, t.d);
        return columns ? std::array<Rect, 3>{above, below, left}
                       : std::array<Rect, 3>{left, above, below};
    };
    // If no size fits every row, the smallest is used and rows fall back to their other spots.
    Tier tier = kTiers.back();
    for (const Tier& t : kTiers) {
        const bool fits = std::all_of(rows.begin(), rows.end(), [&](const Rect& row) {
            const Rect first = spotsOf(row, t)[0];
            // The small allowance keeps a disc placed exactly at the margin from failing through
            // rounding.
            return Inside(first, area) && clear(first, t.m - 0.02f);
        });
        if (fits) {
            tier = t;
            break;
        }
    }
    for (const Rect& row : rows) {
        std::optional<Rect> disc;
        for (const Rect& candidate : spotsOf(row, tier))
            if (Inside(candidate, area) && clear(candidate, tier.m - 0.02f)) {
                disc = candidate;
                break;
            }
        // With no free spot, both arrangements settle for the one left of the row: index 2 for
        // columns, 0 otherwise.
        if (!disc) disc = spotsOf(row, tier)[columns ? 2 : 0];

        // The tap area: a full square holding the button where one fits, nearest the centred
        // one first; else the centred square cut back to the free space.
        std::optional<Rect> hit;
        // The spare length is shared out by the fractions below: for a disc of 35 it is 29, and
        // 0.5 leaves 14.5 on each side. Fractions from 0 to 1 keep the disc inside the square.
        const float slack = kHitSide - disc->width;
        for (float fy : {0.5f, 0.0f, 1.0f, 0.25f, 0.75f}) {
            for (float fx : {0.5f, 0.0f, 1.0f, 0.25f, 0.75f}) {
                const Rect h{disc->x - slack * fx, disc->y - slack * fy, kHitSide, kHitSide};
                if (Inside(h, area) && clear(h, 0)) {
                    hit = h;
                    break;
                }
            }
            if (hit) break;
        }
        if (!hit) {
            Rect h = Square(disc->x + disc->width / 2, disc->y + disc->height / 2, kHitSide);
            // The centred square is clipped to the allowed area first, then cut once for each
            // obstacle it still overlaps.
            h.x = std::max(h.x, area.x);
            h.y = std::max(h.y, area.y);
            h.width = std::min(h.xMax(), area.xMax()) - h.x;
            h.height = std::min(h.yMax(), area.yMax()) - h.y;
            for (const Rect& t : taken)
                if (Overlap(h, t)) h = Cut(h, t, *disc);
            hit = h;
        }
        taken.push_back(*hit);
        spots.push_back({*disc, *hit});
    }
    return spots;
}

}  // namespace ClueButtonLayout
