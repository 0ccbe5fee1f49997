#pragma once

#include <vector>

namespace engine {

class Painter;

// What the renderer draws of a frame, a layer at a time by sorting order: the root canvases of
// the UI, the lines. A layer is listed while its owner shows it (when enabled), in the order
// shown; Raise moves it behind the others of its sorting order, as if shown last.
class Layer {
  public:
    Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual ~Layer();

    // The shown layers, in the order they were shown or raised.
    static const std::vector<Layer*>& Shown();

    virtual int sortingOrder() const = 0;
    // At equal sorting order a lower rank is drawn first (canvases 0, lines 1).
    virtual int layerRank() const = 0;
    // Whether it draws in this frame (shown but under an inactive node, it does not).
    virtual bool drawnNow() const = 0;
    virtual void Paint(Painter& painter) = 0;

  protected:
    void Show();
    void Hide();
    void Raise();
};

}  // namespace engine
