#pragma once

namespace engine {
class Node;
}
class MainController;

// The three win displays of the game screen (campaign, daily challenge, random level), built
// hidden and linked into the controller: each shows the level's name, its reward as " +N" and
// the win dialog's two buttons (next level, level list). The campaign display opens with a
// flower burst before its content.
class WinDisplaysView {
  public:
    // The scene root that holds the displays, and its canvas's sorting order: above the
    // wheel's letters, below the dialogs.
    static constexpr const char* kRootName = "WinDisplays";
    static constexpr int kSortingOrder = 50;

    // gameCanvas: the game screen's canvas (its scene gets the displays' root).
    static void Build(engine::Node& gameCanvas, MainController& controller);
};
