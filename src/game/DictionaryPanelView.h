#pragma once

namespace engine {
class Node;
}

// The game screen's dictionary panel: a dimmed backdrop (a tap on it closes the panel, a swipe
// does not) and a card, as tall as its text allows, with the word as title, the meaning or
// clue as a scrollable body, a close button and a speaker button that says the word (hidden
// for a clue). Built closed. The dictionary
// buttons find the content object, body and title by their depth-first positions 1, 8, 10.
class DictionaryPanelView {
  public:
    static constexpr const char* kSpeakerName = "Speaker";
    // Under a full-canvas UI node; returns the panel ("DictionaryPanel"). While it is open the
    // swipe handler's object (when given) is switched off.
    static engine::Node& Build(engine::Node& canvas, engine::Node* lineDrawer = nullptr);
    static void Close(engine::Node& panel);
};
