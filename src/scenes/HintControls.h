#pragma once

namespace engine {
class Node;
}

class MonoUtils;
class TextPreview;
class WordRegion;

// Wires the hints of the game screen: the row-hint button ("HintButton"), the paid reveal of
// a picked cell and the clue button of every row. The picked-letter banner gives way to the
// word preview (may be null) while it shows.
struct HintControls {
    static void Wire(engine::Node& canvas, WordRegion& grid, MonoUtils& utils,
                     TextPreview* preview);
};
