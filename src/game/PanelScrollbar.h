#pragma once

#include "engine/core/Component.h"

namespace engine {
class Node;
}

// Vertical scroll bar of a text panel: value 1 shows the top of the content, 0 its bottom.
// The content node slides inside its viewport (the content's parent rectangle), by a finger
// dragged over the viewport or the mouse wheel.
class PanelScrollbar : public engine::Component {
  public:
    engine::Node* contentNode = nullptr;
    engine::Node* handle = nullptr;
    // A text content is drawn at its designed size, made smaller (down to the minimum) when
    // it would run past the viewport; what still runs past it scrolls.
    int designFontSize = 32;
    int minFontSize = 18;

    float value() const { return value_; }
    void SetValue(float v);
    // Keeps the value and re-applies it to content whose size changed.
    void Refresh() { SetValue(value_); }
    // Scroll by a distance in canvas units (positive: towards the bottom of the text).
    void ScrollBy(float units);
    float overflow() const;
    // Fits a text content to the viewport as above.
    void FitContent();

    void Update() override;
    std::string TypeName() const override { return "PanelScrollbar"; }

  private:
    float value_ = 1;
    bool dragging_ = false;
    float lastY_ = 0;
};
