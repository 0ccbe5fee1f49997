#pragma once

#include <functional>

namespace engine {
class Node;
}
class MainController;

// The three win displays of the game screen (campaign, daily challenge, random level), built
// hidden and linked into the controller: each shows its reward as " +N" and a button that
// goes on. The campaign display opens with a flower burst before its content.
class WinDisplaysView {
  public:
    // onContinue: what the displays' button does (reload the game scene for now).
    static void Build(engine::Node& canvas, MainController& controller,
                      std::function<void()> onContinue);
};
