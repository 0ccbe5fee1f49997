#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
}  // namespace engine

// The pack and level lists' look of a state: each shows by a shape as well as by colour, as a
// lock, a play mark or a check in a round badge; every text keeps a contrast of at least 4.5:1
// against its plate.
namespace ListLook {

enum class Mark { Locked, Current, Solved };

struct Colors {
    engine::Color plate;      // the button
    engine::Color text;       // its texts
    engine::Color badge;      // the badge's disc
    engine::Color badgeMark;  // the mark on it
};
Colors ColorsOf(Mark mark);

// A round badge of diameter d centred at center (parent's centre as origin), showing nothing
// until ShowMark.
engine::Node& BuildBadge(engine::Node& parent, engine::Vec2 center, float d);
void ShowMark(engine::Node& badge, Mark mark);

}  // namespace ListLook
