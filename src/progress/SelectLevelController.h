#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/BaseController.h"

namespace engine {
class Node;
}

class CenterToObjectLevel;
class LevelDatabase;
class ListScroll;

// The level list of the chosen pack: one level button per level, then scrolled so the first
// unsolved ones are in view.
class SelectLevelController : public BaseController {
  public:
    // One column: a button's rectangle and the distance from one row to the next.
    struct GridLayout {
        float cellWidth = 560, cellHeight = 110;
        float spacingY = 130;  // row pitch
        float top = 82;        // from the content's top to the first button's top
    };

    engine::Node* mainUI = nullptr;
    engine::Node* scrollContent = nullptr;
    engine::Node* mainContent = nullptr;
    GridLayout contentGridGroup;
    ListScroll* scrollRect = nullptr;
    int numRow = 0;
    std::vector<int> levelNumbers;
    CenterToObjectLevel* CTObjectL = nullptr;

    // The run's level database (it outlives the scene).
    LevelDatabase* database = nullptr;
    // Level lists by 1-based world and pack; unset: the level database.
    std::function<int(int, int)> getNumLevels;
    std::function<std::vector<int>(int, int)> levelNumber;
    // Told why the level data could not be read (the list then stays empty); unset: logged.
    std::function<void(const std::string&)> onDataError;
    // The level-button template; unset: the template holder's levelButton.
    engine::Template levelButton;

    void Start() override;
    std::string TypeName() const override { return "SelectLevelController"; }

    void call();

  private:
    void Build();
};
