#pragma once

#include "engine/core/Math.h"

namespace engine {
class Button;
class LineRenderer;
class Node;
}  // namespace engine

class KeyboardPlay;
class LineDrawer;
class Pan;
class SlotNumbers;
class WheelHighlights;
class TextPreview;

// Where the letter input sits on the game screen, in canvas units (origin bottom-left, y up)
// of a parent that spans the whole canvas.
struct WheelLayout {
    engine::Vec2 center{360, 318};
    float discRadius = 200;
    engine::Vec2 previewCenter{360, 566};
    float previewHeight = 76;
    engine::Vec2 shuffleCenter{80, 400};
    float buttonSize = 90;
    // Draw order against the screen's canvas (order 0): the line above it, the marks of the
    // selected letters above the line; the idle letters stay on the screen's canvas. A
    // negative letters order keeps the marks on the parent's canvas too, under the line.
    int lineSortingOrder = 0;
    int lettersSortingOrder = 1;
};

// What BuildWheelView made; the game scene wires the rest of the screen to these.
struct WheelView {
    engine::Node* root = nullptr;          // the wheel's disc
    engine::Node* letterCanvas = nullptr;  // the root canvas of the marks (null outside a scene)
    engine::Node* lineObject = nullptr;    // the swipe handler's object (what panels switch off)
    engine::Node* previewObject = nullptr;
    engine::Node* shuffleObject = nullptr;
    Pan* pan = nullptr;
    LineDrawer* lineDrawer = nullptr;
    KeyboardPlay* keyboard = nullptr;
    SlotNumbers* slotNumbers = nullptr;
    WheelHighlights* highlights = nullptr;
    engine::LineRenderer* lineRenderer = nullptr;
    TextPreview* preview = nullptr;
    engine::Button* shuffleButton = nullptr;
};

// Builds under parent the letter wheel (a soft disc, its letters at radius 135 round the centre
// point), the swipe line, the word preview plate above the wheel and the shuffle button beside
// it, and wires them to each other, to the dialogs, the sound and the answer check.
WheelView BuildWheelView(engine::Node& parent, const WheelLayout& layout = {});
