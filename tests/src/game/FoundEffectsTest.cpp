#include <nlohmann/json.hpp>

#include "GridFixture.h"
#include "game/Compliment.h"
#include "game/FoundEffects.h"
#include "game/FullWheel.h"

namespace {

using FoundEffectsTest = GridFixture;

TEST(FullWheel, TheAnswerUsesEveryWheelLetterOnce) {
    struct Case {
        std::u32string answer, wheel;
        bool uses;
    };
    for (const Case& c : {
             Case{U"كتاب", U"بكات", true},
             Case{U"كتب", U"بكات", false},      // a letter left on the wheel
             Case{U"أكتاب", U"اكتاب", true},    // the hamza seat is the wheel's bare alef
             Case{U"مستقبل", U"مسلقتب", true},  // an anagram of the wheel
             Case{U"كتتب", U"كتاب", false},     // the same length, another letter twice
             Case{U"كتاب", U"ك ت ا ب", true},   // blanks between the wheel's letters
             Case{U"", U"", false},
         })
        EXPECT_EQ(FullWheel::Uses(c.answer, c.wheel), c.uses)
            << engine::Utf8::Encode(c.answer) << " / " << engine::Utf8::Encode(c.wheel);
}

TEST(Compliment, PraiseFitsTheWordsLength) {
    using T = Compliment::Type;
    struct Case {
        int letters;
        bool fullWheel;
        std::vector<T> fitting;
    };
    const std::vector<T> plain{T::GoodJob, T::Great, T::Welldone};
    for (const Case& c : {
             Case{3, false, {T::Threehit, T::GoodJob, T::Great, T::Welldone}},
             Case{4, false, {T::Fourhit, T::GoodJob, T::Great, T::Welldone}},
             Case{5, false, {T::GoodJob, T::Great, T::Welldone, T::Excellent, T::Awesome}},
             Case{7, false, {T::GoodJob, T::Great, T::Welldone, T::Excellent, T::Awesome}},
             Case{0, false, plain},  // a won level names no length
             Case{3, true, {T::Excellent, T::Awesome}},
             Case{6, true, {T::Excellent, T::Awesome}},
         })
        EXPECT_EQ(Compliment::Fitting(c.letters, c.fullWheel), c.fitting)
            << c.letters << (c.fullWheel ? " full wheel" : "");
}

// Each found row lands with its effect once its letters are in, the full-wheel one with its
// sound; the pieces are gone once they have played.
TEST_F(FoundEffectsTest, RowsLandWithTheirEffectAndTheFullWheelWordWithItsOwn) {
    GameLevel level = LevelOf({3, 5});
    level.word = level.answers[1];  // the five-letter answer uses the whole wheel
    WordRegion& g = Load(level);
    engine::Node& fx = root->AddChild("FoundEffects");
    auto& effects = fx.AddComponent<FoundEffects>();
    int fanfares = 0;
    effects.playFullWheel = [&fanfares] { ++fanfares; };
    g.effects = &effects;
    auto state = [&effects] {
        return nlohmann::json{{"landed", effects.landed()},
                              {"fullWheelLanded", effects.fullWheelLanded()},
                              {"pieces", effects.node().childCount()}};
    };

    g.CheckAnswer(g.lines[0]->answer);
    Seconds(FoundEffects::LandingTime(3) - 0.05f);
    EXPECT_EQ(state()["landed"], 0) << "not before the letters are in";
    Seconds(0.1f);
    EXPECT_EQ(state()["landed"], 1);
    EXPECT_EQ(state()["pieces"], FoundEffects::kSparks);
    EXPECT_EQ(fanfares, 0);

    g.CheckAnswer(g.lines[1]->answer);
    Seconds(FoundEffects::LandingTime(5) + 0.05f);
    EXPECT_EQ(state()["fullWheelLanded"], 1);
    EXPECT_EQ(fanfares, 1);
    EXPECT_GE(state()["pieces"].get<int>(),
              FoundEffects::kFullWheelSparks + FoundEffects::kFullWheelStars + 1);
    Seconds(2);
    EXPECT_EQ(state()["pieces"], 0) << "every spark, star and glow is gone";
    const engine::Vec3 p = g.lines[1]->node().localPosition();
    g.SetLinesPosition();
    EXPECT_EQ(g.lines[1]->node().localPosition(), p) << "the hop ends where the row stands";
}

}  // namespace
