#include "game/ClueButtonLayout.h"

#include <algorithm>
#include <array>
#include <optional>

using engine::Rect;

namespace ClueButtonLayout {
namespace {

bool Inside(const Rect& r, const Rect& area) {
    const float eps = 0.01f;
    return r.x >= area.x - eps && r.y >= area.y - eps && r.xMax() <= area.xMax() + eps &&
           r.yMax() <= area.yMax() + eps;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() &&
           outer.yMax() >= inner.yMax();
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
        if (Holds(o, disc) && o.width * o.height > best.width * best.height) best = o;
    }
    return best;
}

// The button beside one end of its row, at mid-height.
Rect DiscAt(const Rect& row, bool right) {
    const float x = right ? row.xMax() + kMargin : row.x - kMargin - kDisc;
    return {x, row.y + (row.height - kDisc) / 2, kDisc, kDisc};
}

// A tap area of the given height against that end of the row, as wide as a lane.
Rect HitAt(const Rect& row, bool right, float height) {
    const float x = right ? row.xMax() : row.x - kHitSide;
    return {x, row.y + (row.height - height) / 2, kHitSide, height};
}

}  // namespace

bool Overlap(const Rect& a, const Rect& b) {
    const float eps = 0.01f;
    return a.x < b.xMax() - eps && b.x < a.xMax() - eps && a.y < b.yMax() - eps &&
           b.y < a.yMax() - eps;
}

std::vector<Spot> Place(const std::vector<Row>& rows, const Rect& area) {
    std::vector<Rect> taken;  // every row's cells, then the tap areas given out
    for (const Row& r : rows) taken.push_back(r.cells);
    const auto free = [&](const Rect& hit) {
        return Inside(hit, area) && std::none_of(taken.begin(), taken.end(),
                                                 [&](const Rect& o) { return Overlap(hit, o); });
    };

    std::vector<Spot> spots;
    for (const Row& row : rows) {
        const Rect& cells = row.cells;
        // As tall as the row up to kHitTall, never less than kHitSide.
        const float tall = std::clamp(cells.height, kHitSide, kHitTall);
        std::optional<Spot> spot;
        for (bool right : {row.right, !row.right}) {
            for (float h : {tall, kHitSide}) {
                const Rect hit = HitAt(cells, right, h);
                if (free(hit)) {
                    spot = Spot{DiscAt(cells, right), hit};
                    break;
                }
            }
            if (spot) break;
        }
        if (!spot) {
            // No free lane beside the row: its own end, with what is left of the tap area.
            const Rect disc = DiscAt(cells, row.right);
            Rect h = HitAt(cells, row.right, kHitSide);
            h.x = std::max(h.x, area.x);
            h.y = std::max(h.y, area.y);
            h.width = std::min(h.xMax(), area.xMax()) - h.x;
            h.height = std::min(h.yMax(), area.yMax()) - h.y;
            for (const Rect& o : taken)
                if (Overlap(h, o)) h = Cut(h, o, disc);
            spot = Spot{disc, Holds(h, disc) ? h : disc};
        }
        spots.push_back(*spot);
        taken.push_back(spot->hit);
    }
    return spots;
}

}  // namespace ClueButtonLayout
