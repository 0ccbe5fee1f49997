#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/CPlayerPrefs.h"
#include "common/CryptoPlayerPrefsX.h"
#include "common/MonoUtils.h"
#include "common/Prefs.h"
#include "data/GameLevel.h"
#include "engine/anim/Tween.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "game/Cell.h"
#include "game/GridTemplates.h"
#include "game/LineWord.h"
#include "game/RevealCounters.h"
#include "game/WordRegion.h"

inline std::u32string U(std::string_view utf8) {
    return engine::Utf8::Decode(utf8);
}

// A word of n distinct Arabic letters, different for each seed.
inline std::u32string Word(int n, int seed = 0) {
    static const std::u32string letters = U("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    std::u32string w;
    // Seed 1 starts at letter 7 and seed 2 at letter 14, wrapping round the 28 letters. The
    // letters of a word stay distinct while n is at most 28.
    for (int i = 0; i < n; ++i) w += letters[(seed * 7 + i) % letters.size()];
    return w;
}

// A level whose answers have the given lengths; vowelled forms carry a fatha after the first
// letter so they differ from the plain words.
inline GameLevel LevelOf(const std::vector<int>& lengths, int wheelLetters = 5) {
    GameLevel level;
    // Seed 99 starts at 693 % 28 = 21, beyond the letters that short words of seeds 0 to 2 use.
    level.word = Word(wheelLetters, 99);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::u32string w = Word(lengths[i], static_cast<int>(i));
        level.answers.push_back(w);
        level.validWords.push_back(w);
        // The fatha is one more character, so a 5-letter answer has a vowelled form of 6.
        level.Word_harakat.push_back(w.substr(0, 1) + U("َ") + w.substr(1));
    }
    return level;
}

// A grid of the given size with the game's templates, outside any scene, on a fresh
// in-memory preference store.
class GridFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto s = std::make_unique<engine::MemoryPreferenceStore>();
        store = s.get();
        engine::PreferenceStore::SetInstance(std::move(s));
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        RevealCounters::TotalCells = 0;
        RevealCounters::TotalCellsCout_init = 0;
        root = std::make_unique<engine::Node>("Root");
        auto& holder = root->AddChild("MonoUtils");
        utils = &holder.AddComponent<MonoUtils>();
        InstallGridTemplates(*utils);
        utils->textFlyTransform = &root->AddChild("TextFly");
    }
    void TearDown() override {
        // Destroyed the engine's way, so that the components' instance pointers (the sound
        // player's) are let go before the next test.
        root->Destroy();
        engine::Frame::Flush();
        root.reset();
        engine::Tween::Clear();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }

    // Adds another node under root on each call, and grid then points at the newest. A test that
    // loads several grids destroys the old node itself.
    WordRegion& MakeGrid(float width, float height) {
        auto& node = root->AddChild("WordRegion");
        auto& rt = engine::EnsureRectTransform(node);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSize({width, height});
        grid = &node.AddComponent<WordRegion>();
        return *grid;
    }
    WordRegion& Load(const GameLevel& level, float width = 600, float height = 400) {
        WordRegion& g = MakeGrid(width, height);
        g.Load(level);
        return g;
    }
    void Seconds(float s) { engine::Frame::Steps(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::MemoryPreferenceStore* store = nullptr;
    std::unique_ptr<engine::Node> root;
    MonoUtils* utils = nullptr;
    WordRegion* grid = nullptr;
};
