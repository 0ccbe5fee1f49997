#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Input;
}

class LineDrawer;
class Pan;

// Play without dragging: a typed letter selects the next free wheel slot holding it, the digit
// keys select slots by position, Backspace takes the last letter back, Enter checks the word
// and Space shuffles the wheel. The word goes through the swipe handler's typed word, so the
// preview, the marks, the line and the check are a swipe's. (Escape is the back key, handled
// where every screen handles it.)
class KeyboardPlay : public engine::Component {
  public:
    LineDrawer* lineDrawer = nullptr;
    Pan* pan = nullptr;
    // A dialog is open: keys then play nothing.
    std::function<bool()> IsDialogShowing;
    // Where the keys come from; unset: the process's input.
    engine::Input* input = nullptr;

    // From the first key until the pointer is next pressed: the wheel shows its slot numbers.
    bool keyboardInUse() const { return inUse_; }

    // The slot a typed letter selects: the first slot not in the word that holds it, else one
    // holding the same letter written another way (alef with or without hamza or madda, alef
    // maqsura for ya); -1 for none.
    int SlotFor(char32_t letter) const;

    void Update() override;
    std::string TypeName() const override { return "KeyboardPlay"; }

  private:
    engine::Input& In() const;
    bool inUse_ = false;
};
