#pragma once

namespace engine {
class Node;
}

class MonoUtils;
class WordRegion;

// Wires the hints of the game screen: the row-hint button ("HintButton"), the paid reveal of
// a picked cell, the clue button of every row, and the picked-letter part of the state.
struct HintControls {
    static void Wire(engine::Node& canvas, WordRegion& grid, MonoUtils& utils);
};
