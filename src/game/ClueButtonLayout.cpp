#include "game/ClueButtonLayout.h"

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
    const std::array<Rect, 4> options = {
        Rect{obstacle.xMax(), hit.y, hit.xMax() - obstacle.xMax(), hit.height},  // keep right
        Rect{hit.x, hit.y, obstacle.x - hit.x, hit.height},                      // keep left
        Rect{hit.x, obstacle.yMax(), hit.width, hit.yMax() - obstacle.yMax()},   // keep above
        Rect{hit.x, hit.y, hit.width, obstacle.y - hit.y},                       // keep below
    };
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
    const float eps = 0.01f;
    return a.x < b.xMax() - eps && b.x < a.xMax() - eps && a.y < b.yMax() - eps &&
           b.y < a.yMax() - eps;
}

std::vector<Spot> Place(const std::vector<Rect>& rows, const Rect& area) {
    const auto clearOf = [](const Rect& r, const std::vector<Rect>& obstacles, float margin) {
        const Rect grown{r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
        return std::none_of(obstacles.begin(), obstacles.end(),
                            [&](const Rect& o) { return Overlap(grown, o); });
    };
    // One side and one size for the whole grid: beside every row at mid-height where each
    // has room on its left (a column's left is the margin or the gap after the column before),
    // else above every row, else below, each at the largest size that fits every row.
    struct Tier {
        float d, m;
    };
    constexpr std::array<Tier, 3> kTiers = {Tier{kDisc, kMargin}, Tier{30, 3}, Tier{26, 3}};
    enum Side { kLeft, kAbove, kBelow };
    const auto spotOf = [](const Rect& row, Side side, Tier t) {
        switch (side) {
            case kAbove:
                return Square(row.x + t.d / 2, row.yMax() + t.m + t.d / 2, t.d);
            case kBelow:
                return Square(row.x + t.d / 2, row.y - t.m - t.d / 2, t.d);
            default:
                return Square(row.x - t.m - t.d / 2, row.y + row.height / 2, t.d);
        }
    };
    const auto free = [&](const Rect& r, Tier t, const std::vector<Rect>& obstacles) {
        return Inside(r, area) && clearOf(r, obstacles, t.m - 0.02f);
    };
    std::optional<std::pair<Side, Tier>> uniform;
    for (Side side : {kLeft, kAbove, kBelow}) {
        for (const Tier& t : kTiers)
            if (std::all_of(rows.begin(), rows.end(),
                            [&](const Rect& row) { return free(spotOf(row, side, t), t, rows); })) {
                uniform = {side, t};
                break;
            }
        if (uniform) break;
    }
    const Tier tier = uniform ? uniform->second : kTiers.back();
    std::vector<Rect> discs;
    std::vector<Rect> taken = rows;  // rows and the buttons placed so far
    for (const Rect& row : rows) {
        std::optional<Rect> disc;
        if (uniform) disc = spotOf(row, uniform->first, tier);
        for (Side side : {kLeft, kAbove, kBelow})
            if (!disc && free(spotOf(row, side, tier), tier, taken)) disc = spotOf(row, side, tier);
        if (!disc) {
            // Rows too dense for any spot: left of the row, inside the margin unless that
            // would put it over the row.
            disc = spotOf(row, kLeft, tier);
            Rect inside = *disc;
            inside.x = std::max(inside.x, area.x);
            if (!Overlap(inside, row)) disc = inside;
        }
        discs.push_back(*disc);
        taken.push_back(*disc);
    }

    std::vector<Spot> spots;
    for (std::size_t i = 0; i < discs.size(); ++i) {
        const Rect& disc = discs[i];
        // Every row, every other button and the tap areas already given out.
        std::vector<Rect> obstacles = rows;
        for (std::size_t j = 0; j < discs.size(); ++j)
            if (j != i) obstacles.push_back(discs[j]);
        for (const Spot& s : spots) obstacles.push_back(s.hit);
        // The tap area: a full square holding the button where one fits, nearest the centred
        // one first; else the centred square cut back to the free space.
        std::optional<Rect> hit;
        const float slack = kHitSide - disc.width;
        for (float fy : {0.5f, 0.0f, 1.0f, 0.25f, 0.75f}) {
            for (float fx : {0.5f, 0.0f, 1.0f, 0.25f, 0.75f}) {
                const Rect h{disc.x - slack * fx, disc.y - slack * fy, kHitSide, kHitSide};
                if (Inside(h, area) && clearOf(h, obstacles, 0)) {
                    hit = h;
                    break;
                }
            }
            if (hit) break;
        }
        if (!hit) {
            Rect h = Square(disc.x + disc.width / 2, disc.y + disc.height / 2, kHitSide);
            h.x = std::max(h.x, area.x);
            h.y = std::max(h.y, area.y);
            h.width = std::min(h.xMax(), area.xMax()) - h.x;
            h.height = std::min(h.yMax(), area.yMax()) - h.y;
            for (const Rect& o : obstacles)
                if (Overlap(h, o)) h = Cut(h, o, disc);
            hit = h;
        }
        spots.push_back({disc, *hit});
    }
    return spots;
}

}  // namespace ClueButtonLayout
