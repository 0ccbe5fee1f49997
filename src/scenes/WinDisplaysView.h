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
    static void Build(engine::Node& canvas, MainController& controller);
};
