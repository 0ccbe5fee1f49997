#pragma once

namespace engine {
class Node;
}

class GameState;
class MonoUtils;
class TextPreview;
class WordRegion;

// Wires the hints of the game screen: the row-hint button ("HintButton"), the paid reveal of
// a picked cell and the clue button of every row. The picked-letter banner gives way to the
// word preview (may be null) while it shows.
struct HintControls {
    static void Wire(engine::Node& canvas, WordRegion& grid, MonoUtils& utils,
                     TextPreview* preview);
    // The "pick" section of the driver's state: per row, the cells in picked-letter mode and
    // the question marks shown.
    static void AddState(GameState& state);
};
