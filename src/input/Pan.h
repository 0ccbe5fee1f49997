#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/GameLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine {
class Label;
class Node;
class Random;
}  // namespace engine

class TextPreview;

// The letter wheel: the level's letters evenly on a circle round centerPoint, in an order kept
// per level, reshuffled on request. Slots are the fixed places on the circle (slot 0 at the
// top, then counter-clockwise); indexes[slot] is the letter index standing in that slot.
class Pan : public engine::Component {
  public:
    static Pan* instance;

    int numLetters = 0;
    std::u32string panWord;
    GameLevel gameLevel;
    static constexpr float RADIUS = 135;
    std::vector<engine::Vec3> letterPositions;       // world, index = slot
    std::vector<engine::Vec3> letterLocalPositions;  // relative to centerPoint, index = slot
    std::vector<engine::Label*> letterTexts;         // index = letter index
    std::vector<int> indexes;
    int world = 0, subWorld = 0, level = 0;
    engine::Node* centerPoint = nullptr;
    TextPreview* textPreview = nullptr;

    // The letter-label template; unset: the template holder's `letter`, else a plain label.
    engine::Template letterTemplate;
    // The default button sound; unset: silent.
    std::function<void()> playButtonSound;
    // Source of the unseeded shuffles and the tilts; unset: the process's shared source.
    engine::Random* random = nullptr;

    void Load(const GameLevel& level);
    void Shuffle();
    void GetPanWord();
    void GetShuffeWord();

    // 0 .. count-1 shuffled by a generator seeded with seed: the first letter order of a level,
    // which the level buttons repeat.
    static std::vector<int> SeededOrder(int count, std::uint64_t seed);
    // Fisher-Yates from the end.
    static void ShuffleList(std::vector<int>& list, engine::Random& rng);
    // Slot positions on the circle round the origin, slot 0 straight up.
    static std::vector<engine::Vec3> SlotLocalPositions(int count);
    // The label of letter i stands in the slot s with indexes[s] == i.
    int SlotOfLetter(int letterIndex) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "Pan"; }

  private:
    void ReadAddress();
    void SaveIndexes() const;
    engine::Random& Rng() const;
    float RandomTilt() const;
    engine::Label& MakeLetter();
};
