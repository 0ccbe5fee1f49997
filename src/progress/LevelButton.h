#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/GameLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine {
class Button;
class Image;
class Label;
class Node;
class Random;
}  // namespace engine

// One level of the level list: solved, current or locked; a solved or current one starts
// the game screen on its level.
class LevelButton : public engine::Component {
  public:
    enum class State { Solved, Current, Locked };

    engine::Label* levelText = nullptr;
    int world = 0, subWorld = 0;
    int level = 0;
    engine::Node* centerPoint = nullptr;
    engine::Image* background = nullptr;
    std::string solvedSprite, currentSprite, lockedSprite;
    std::vector<engine::Vec3> letterLocalPositions;
    std::vector<engine::Label*> letterTexts;
    std::optional<GameLevel> gameLevel;  // a level asset on the template, normally none
    static constexpr float RADIUS = 40;

    engine::Button* button = nullptr;  // unset: the one on this node
    // Settings: colours of the three states (the sprites are shapes tinted with them).
    engine::Color solvedColor, currentColor, lockedColor;
    // The letter-label template of the preview; unset: a plain label.
    engine::Template letterTemplate;
    engine::Random* random = nullptr;  // the preview's tilts; unset: the shared source

    void Start() override;
    std::string TypeName() const override { return "LevelButton"; }

    void Load();
    void OnButtonClick();
    // No level won yet and none unlocked past the first.
    static bool NewPlayer();
    // Waits 0.5 s, then loads build index i + 1.
    void LoadScene(int i);

    State state() const { return state_; }
    // The state of a level of the given pack against the chosen group's furthest point.
    static State StateOf(int world, int subWorld, int level, int group, int furthestSubWorld,
                         int furthestLevel);

  private:
    State state_ = State::Locked;
};
