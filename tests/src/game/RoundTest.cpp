#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/WordFold.h"
#include "engine/platform/Utf8.h"
#include "game/Round.h"
#include "game/WordCorpus.h"

namespace {

std::u32string U(std::string_view utf8) {
    return engine::Utf8::Decode(utf8);
}

// A corpus that knows a few words by their folded key, as the level database does, and counts
// its look-ups.
struct FakeCorpus : WordCorpus {
    std::map<std::u32string, std::u32string> words;
    int lookUps = 0;
    explicit FakeCorpus(std::initializer_list<const char*> spellings) {
        for (const char* w : spellings) words[WordFold::Fold(std::u32string_view(U(w)))] = U(w);
    }
    std::optional<std::u32string> Find(const std::u32string& swiped) override {
        ++lookUps;
        auto it = words.find(WordFold::Fold(std::u32string_view(swiped)));
        if (it == words.end()) return std::nullopt;
        return it->second;
    }
};

using Kind = Round::Kind;

TEST(RoundTest, WhatASwipedWordIs) {
    // Rows: سأل, قلم, كتاب, مسألة; the row of قلم is found.
    FakeCorpus corpus{"رمان", "كتب", "على", "من", "قلم", "مستشفى"};
    Round round;
    round.Load({U("سأل"), U("قلم"), U("كتاب"), U("مسألة")});
    round.SetCorpus(&corpus);
    round.MarkFound(1);

    struct Case {
        const char* swiped;
        Kind kind;
        int row;
        const char* word;
    };
    const Case cases[] = {
        {"كتاب", Kind::Answer, 2, "كتاب"},
        {"سال", Kind::Answer, 0, "سأل"},  // the wheel's bare alef finds the hamza seat
        {"مسالة", Kind::Answer, 3, "مسألة"},
        {"مسأله", Kind::Miss, -1, ""},  // ة and ه are different letters
        {"قلم", Kind::AlreadyFound, 1, "قلم"},
        {"رمأن", Kind::Bonus, -1, "رمان"},  // collected in the corpus spelling
        {"كتب", Kind::Bonus, -1, "كتب"},
        // A real word is a bonus word whatever the lengths of the answers.
        {"مستشفي", Kind::Bonus, -1, "مستشفى"},
        {"علي", Kind::Bonus, -1, "على"},
        {"من", Kind::Miss, -1, ""},  // two letters are no bonus word
        {"كتت", Kind::Miss, -1, ""},
        {"ك", Kind::Miss, -1, ""},
        {"", Kind::Miss, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swiped);
        const Round::Outcome out = round.Check(U(c.swiped));
        EXPECT_EQ(out.kind, c.kind);
        EXPECT_EQ(out.row, c.row);
        EXPECT_EQ(out.word, U(c.word));
    }
}

TEST(RoundTest, AnswersAreCheckedBeforeTheCorpusAndShortWordsNeverReachIt) {
    FakeCorpus corpus{"قلم", "من"};
    Round round;
    round.Load({U("قلم")});
    round.SetCorpus(&corpus);
    EXPECT_EQ(round.Check(U("قلم")).kind, Kind::Answer) << "an answer the corpus holds too";
    round.Check(U("من"));
    round.Check(U(""));
    EXPECT_EQ(corpus.lookUps, 0);

    round.SetCorpus(nullptr);
    EXPECT_EQ(round.Check(U("كتب")).kind, Kind::Miss) << "no corpus, no bonus word";
}

// Two answers that fold alike can both be found: each swipe finds the first still hidden.
TEST(RoundTest, AnswersThatFoldAlikeAreFoundOneAfterTheOther) {
    Round round;
    round.Load({U("أمل"), U("امل")});
    EXPECT_EQ(round.Check(U("امل")).row, 0);
    round.MarkFound(0);
    Round::Outcome out = round.Check(U("أمل"));
    EXPECT_EQ(out.kind, Kind::Answer);
    EXPECT_EQ(out.row, 1);
    round.MarkFound(1);
    out = round.Check(U("امل"));
    EXPECT_EQ(out.kind, Kind::AlreadyFound);
    EXPECT_EQ(out.row, 0);
}

TEST(RoundTest, FoundFlagsCompletionAndRewards) {
    Round round;
    round.Load({U("قلم"), U("كتاب"), U("مدرسة")});
    EXPECT_FALSE(round.IsComplete());
    EXPECT_EQ(round.FoundReward(0), 0) << "a three-letter answer pays nothing";
    EXPECT_EQ(round.FoundReward(1), Round::kFoundRubies);
    EXPECT_EQ(round.FoundReward(2), Round::kFoundRubies);
    EXPECT_EQ(round.FoundReward(3), 0) << "no such row";

    for (int row : {2, 0, 1}) {
        EXPECT_FALSE(round.IsComplete());
        round.MarkFound(row);
        EXPECT_TRUE(round.IsFound(row));
    }
    EXPECT_TRUE(round.IsComplete());
    round.MarkFound(7);  // out of range: ignored
    EXPECT_FALSE(round.IsFound(7));

    round.Load({U("قلم")});
    EXPECT_FALSE(round.IsFound(0)) << "a new round starts with nothing found";
}

}  // namespace
