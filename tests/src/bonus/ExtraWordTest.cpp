#include "BonusFixture.h"

#include <map>
#include <optional>

#include "bonus/ChipGrid.h"
#include "bonus/ExtraProgress.h"
#include "common/CryptoPlayerPrefsX.h"
#include "engine/platform/ArabicShaper.h"
#include "game/Round.h"
#include "game/WordCorpus.h"
#include "ui/SpeakButton.h"

namespace {

using ExtraWordTest = BonusFixture;

std::string Caption(std::string_view word) {
    return engine::ArabicShaper::shape(word, true, false);
}

TEST_F(ExtraWordTest, NewWordsPayByLengthAndAdvanceTheCounters) {
    struct Case {
        const char* word;
        int rubies;
    };
    const Case cases[] = {{"كتاب", 1}, {"كتب", 0}, {"مكتبة", 1}};
    ExtraWord& c = Make();
    CurrencyController::SetBalance(10);
    int balance = 10, progress = 0, counter = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.word);
        c.ProcessWorld(U(k.word));
        balance += k.rubies;
        counter += static_cast<int>(U(k.word).size());
        ++progress;
        EXPECT_EQ(CurrencyController::GetBalance(), balance);
        EXPECT_EQ(Prefs::extraProgress(), progress);
        EXPECT_EQ(Prefs::totalExtraAdded(), progress);
        EXPECT_EQ(Counter(), counter);
    }
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{Caption("كتاب"), Caption("كتب"), Caption("مكتبة")}));
    // Two chips a row, the third below them.
    EXPECT_EQ(ListHeight(), ChipGrid::Height(3));
    EXPECT_EQ(ButtonDrops(), (std::vector<float>{0, 0, ChipGrid::kHeight + ChipGrid::kGap}));
}

TEST_F(ExtraWordTest, ACampaignListComesBackInOrderAndARandomSetKeepsItsOwn) {
    {
        ExtraWord& c = Make();
        c.ProcessWorld(U("كتب"));
        c.ProcessWorld(U("بكت"));
    }
    EXPECT_EQ(Prefs::GetExtraWords(1, 20, 3), (std::vector<std::string>{"كتب", "بكت"}));
    ExtraWord& again = Make();
    EXPECT_EQ(again.extraWords.words(), (std::vector<std::u32string>{U("كتب"), U("بكت")}));
    engine::Frame::Step();  // the restored words' buttons follow the start
    EXPECT_EQ(Captions(), (std::vector<std::string>{Caption("كتب"), Caption("بكت")}));
    EXPECT_EQ(ListHeight(), ChipGrid::Height(2)) << "restored words grow the list as new ones do";
    EXPECT_EQ(ButtonDrops(), (std::vector<float>{0, 0}));
    // Known again after the re-entry: a repeat, not a new word.
    again.ProcessWorld(U("كتب"));
    EXPECT_EQ(Prefs::extraProgress(), 2);

    engine::PreferenceStore::Instance().SetInt("RandomLevels", 1);
    ExtraWord& random = Make();
    random.randomWordSet = [] { return 700; };
    EXPECT_TRUE(random.extraWords.empty());
    random.ProcessWorld(U("كتب"));
    EXPECT_EQ(Prefs::GetExtraWords_RL(700), std::vector<std::string>{"كتب"});
    EXPECT_EQ(Prefs::GetExtraWords(1, 20, 3).size(), 2u);
}

TEST_F(ExtraWordTest, TheDailyChallengeKeepsItsWordsUnderItsWordSet) {
    Prefs::SetExtraWords(1, 20, 3, {"كتب"});
    engine::PreferenceStore::Instance().SetInt("Daily", 1);
    {
        ExtraWord& c = Make([] { return 315; });
        EXPECT_TRUE(c.extraWords.empty()) << "not the campaign level's list";
        c.ProcessWorld(U("كتاب"));
    }
    EXPECT_EQ(Prefs::GetExtraWords_daily(315), std::vector<std::string>{"كتاب"});
    EXPECT_EQ(Prefs::GetExtraWords(1, 20, 3), std::vector<std::string>{"كتب"});
    EXPECT_EQ(Prefs::extraProgress(), 1);
    // The challenge left and entered again: the word is a repeat, not paid a second time.
    ExtraWord& again = Make([] { return 315; });
    EXPECT_EQ(again.extraWords.words(), std::vector<std::u32string>{U("كتاب")});
    again.ProcessWorld(U("كتاب"));
    EXPECT_EQ(Prefs::extraProgress(), 1);
}

// A challenge and a random level that draw one word set keep a list each: a word of the one is
// new in the other.
TEST_F(ExtraWordTest, ADailyAndARandomLevelOnOneSetKeepSeparateLists) {
    auto& store = engine::PreferenceStore::Instance();
    store.SetInt("Daily", 1);
    Make([] { return 700; }).ProcessWorld(U("كتاب"));
    store.SetInt("Daily", 0);
    store.SetInt("RandomLevels", 1);
    ExtraWord& random = Make([] { return 700; });
    EXPECT_TRUE(random.extraWords.empty()) << "the challenge's word is not found here";
    random.ProcessWorld(U("كتاب"));
    random.ProcessWorld(U("مكتب"));
    EXPECT_EQ(Prefs::extraProgress(), 3) << "new in each list, paid in each";
    EXPECT_EQ(Prefs::GetExtraWords_RL(700), (std::vector<std::string>{"كتاب", "مكتب"}));
    EXPECT_EQ(Prefs::GetExtraWords_daily(700), std::vector<std::string>{"كتاب"});

    store.SetInt("RandomLevels", 0);
    store.SetInt("Daily", 1);
    ExtraWord& daily = Make([] { return 700; });
    EXPECT_EQ(daily.extraWords.words(), std::vector<std::u32string>{U("كتاب")});
}

// Challenges kept their words under the random set's key before: the challenge under way when
// the game is updated keeps them (none is paid again); later challenges start lists of their own.
TEST_F(ExtraWordTest, TheChallengeUnderWayKeepsTheWordsItKeptBefore) {
    auto& store = engine::PreferenceStore::Instance();
    Prefs::SetExtraWords_RL(315, {"كتاب"});
    Prefs::SetExtraWords_RL(316, {"قلم"});
    ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray("level_progress_daily",
                                                   std::vector<std::string>{"111", "000"}));
    store.SetInt("Daily", 1);
    ExtraWord& c = Make([] { return 315; });
    EXPECT_EQ(c.extraWords.words(), std::vector<std::u32string>{U("كتاب")});
    c.ProcessWorld(U("كتاب"));
    EXPECT_EQ(Prefs::extraProgress(), 0);
    EXPECT_EQ(Prefs::GetExtraWords_daily(315), std::vector<std::string>{"كتاب"});
    EXPECT_EQ(Prefs::GetExtraWords_RL(315), std::vector<std::string>{"كتاب"}) << "left as it was";

    // The next challenge, on a set played at random before, starts empty.
    ExtraWord& next = Make([] { return 316; });
    EXPECT_TRUE(next.extraWords.empty());
}

// Without a challenge under way nothing is taken over: a fresh player's first challenge and a
// player between challenges start their lists empty.
TEST_F(ExtraWordTest, NoChallengeUnderWayTakesNothingOver) {
    Prefs::SetExtraWords_RL(315, {"كتاب"});
    engine::PreferenceStore::Instance().SetInt("Daily", 1);
    EXPECT_TRUE(Make([] { return 315; }).extraWords.empty());
    ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray("level_progress_daily",
                                                   std::vector<std::string>{"111", "000"}));
    EXPECT_TRUE(Make([] { return 315; }).extraWords.empty()) << "moved once, at the first read";
}

// The wheel may hold both ا and a hamza seat: a word swiped with either is one word, collected
// and paid once, and listed as it came first (the corpus spelling, from the answer check).
TEST_F(ExtraWordTest, OneWordWhateverAlefOrYaItWasSwipedWith) {
    struct Case {
        const char* first;
        const char* again;
        int rubies;
    };
    const Case cases[] = {
        {"رمان", "رمأن", 1}, {"نام", "نأم", 0}, {"أكل", "اكل", 0}, {"مستشفى", "مستشفي", 1}};
    int set = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first);
        Prefs::extraProgress(0);
        CurrencyController::SetBalance(10);
        engine::PreferenceStore::Instance().SetInt("RandomLevels", 1);
        ExtraWord& c = Make([s = ++set] { return s; });
        c.ProcessWorld(U(k.first));
        Seconds(1.5f);  // past the flight and any message
        c.ProcessWorld(U(k.again));
        EXPECT_TRUE(c.isMessageShowing) << "told it was found before";
        EXPECT_EQ(c.extraWords.words(), std::vector<std::u32string>{U(k.first)});
        EXPECT_EQ(Captions(), std::vector<std::string>{Caption(k.first)});
        EXPECT_EQ(Prefs::extraProgress(), 1);
        EXPECT_EQ(CurrencyController::GetBalance(), 10 + k.rubies);
        EXPECT_EQ(Prefs::GetExtraWords_RL(set), std::vector<std::string>{k.first});
    }
}

// A list kept before words were compared folded may hold one word twice: it comes back once,
// in its first spelling, and the word is no new word.
TEST_F(ExtraWordTest, AStoredListWithTwoSpellingsOfAWordRestoresItOnce) {
    Prefs::SetExtraWords(1, 20, 3, {"رمان", "كتب", "رمأن"});
    ExtraWord& c = Make();
    EXPECT_EQ(c.extraWords.words(), (std::vector<std::u32string>{U("رمان"), U("كتب")}));
    c.ProcessWorld(U("رمأن"));
    EXPECT_EQ(Prefs::extraProgress(), 0);
}

// A long stored list does not hold the screen's start up: its buttons come a batch a frame,
// and all at once when the list is shown, in collection order either way.
TEST_F(ExtraWordTest, ALongListGetsItsButtonsOverFramesOrAtOnceWhenShown) {
    std::vector<std::string> stored;
    for (int i = 0; i < 120; ++i)
        stored.push_back(engine::Utf8::Encode(U("كتب") + std::u32string(1, U'ا' + i % 20) +
                                              std::u32string(1, U'ب' + i / 20)));
    Prefs::SetExtraWords(1, 20, 3, stored);
    Make();
    EXPECT_EQ(list->childCount(), 0u) << "no button in the start frame";
    engine::Frame::Step();
    EXPECT_EQ(list->childCount(), ExtraWord::kButtonsPerFrame);
    collector->ProcessWorld(U("مكتبة"));
    ASSERT_EQ(list->childCount(), stored.size() + 1) << "a new word comes after all the list";
    EXPECT_EQ(Captions().back(), Caption("مكتبة"));
    EXPECT_EQ(Captions().front(), Caption(stored.front()));
    EXPECT_EQ(ListHeight(), ChipGrid::Height(stored.size() + 1));
    const std::vector<float> drops = ButtonDrops();
    for (std::size_t i = 0; i < drops.size(); ++i)
        EXPECT_EQ(drops[i], -ChipGrid::Position(i).y) << i;
    Seconds(1);
    EXPECT_EQ(list->childCount(), stored.size() + 1) << "none made twice";

    Make();
    collector->BuildButtons();  // the list shown
    EXPECT_EQ(list->childCount(), stored.size() + 1);
}

TEST_F(ExtraWordTest, ARepeatShowsTheMessageOnceForItsWholeRun) {
    ExtraWord& c = Make();
    c.ProcessWorld(U("كتب"));
    Seconds(1);
    auto* group = message->GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(message->activeSelf());

    c.ProcessWorld(U("كتب"));
    EXPECT_TRUE(c.isMessageShowing);
    EXPECT_TRUE(message->activeSelf());
    Seconds(0.15f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.1f) << "a linear fade-in over 0.3 s";
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    c.ProcessWorld(U("كتب"));  // ignored while it runs
    Seconds(0.4f);             // 1.0 s in: fading out
    EXPECT_TRUE(c.isMessageShowing);
    EXPECT_LT(group->alpha(), 0.5f);
    Seconds(0.2f);
    EXPECT_FALSE(c.isMessageShowing);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_TRUE(message->activeSelf()) << "the message stays, transparent";
    EXPECT_EQ(c.extraWords.size(), 1u);
    EXPECT_EQ(Prefs::extraProgress(), 1);

    c.ProcessWorld(U("كتب"));
    EXPECT_TRUE(c.isMessageShowing) << "a later repeat shows it again";
}

TEST_F(ExtraWordTest, TheWordFliesToTheButtonWhichLightsUnlessARewardIsReady) {
    ExtraWord& c = Make();
    c.ProcessWorld(U("كتب"));
    engine::Label* fly = c.flyText;
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->text(), Caption("كتب")) << "shaped like every label, not drawn backwards";
    engine::Node& flyNode = fly->node();
    Seconds(0.32f);
    const engine::Vec3 end = screen->Find("Button")->position();
    EXPECT_NEAR(flyNode.position().x, end.x, 1e-3);
    EXPECT_NEAR(flyNode.position().y, end.y, 1e-3);
    EXPECT_TRUE(light->activeSelf()) << "the turning light plays on arrival";
    Seconds(0.5f);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_NEAR(light->localRotationZ(), -60, 1e-3);
    EXPECT_EQ(utils->textFlyTransform->childCount(), 0u) << "the flying word is gone";

    // Four more reach the target: the reward light, and no turning light any more.
    for (const char* w : {"بكت", "تكب", "كبت", "بتك"}) c.ProcessWorld(U(w));
    Seconds(0.35f);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(light->activeSelf());
    Prefs::extraProgress(0);
    c.OnClaimed();
    EXPECT_FALSE(open->activeSelf());
}

// A corpus that knows readings of a few words.
struct ReadingCorpus : WordCorpus {
    std::map<std::u32string, std::u32string> readings;
    std::optional<std::u32string> Find(const std::u32string& swiped) override { return swiped; }
    std::u32string Reading(const std::u32string& w) override {
        const auto it = readings.find(w);
        return it == readings.end() ? std::u32string() : it->second;
    }
};

// A list word is spoken from the level's reading of it, else the corpus's; a word with neither
// has no speaker, rather than being read as bare consonants.
TEST_F(ExtraWordTest, AListWordIsSpokenVowelledOrHasNoSpeaker) {
    ReadingCorpus corpus;
    corpus.readings = {{U("يلعب"), U("يَلْعَبُ")}, {U("كتب"), U("كُتُب")}};
    Round round;
    round.SetCorpus(&corpus);
    round.SetReadings({{U("كتب"), U("كَتَبَ")}});
    ExtraWord& c = Make();
    c.round = &round;
    auto template_ = c.New_Button;
    c.New_Button = [template_](engine::Node& parent) -> engine::Node& {
        engine::Node& n = template_(parent);
        n.AddChild("Speaker").AddComponent<SpeakButton>();
        return n;
    };
    for (const char* w : {"كتب", "يلعب", "أبدت"}) c.ProcessWorld(U(w));
    ASSERT_EQ(list->childCount(), 3u);
    const struct {
        std::u32string said;
        bool shown;
    } expected[] = {{U("كَتَبَ"), true}, {U("يَلْعَبُ"), true}, {U(""), false}};
    for (std::size_t i = 0; i < 3; ++i) {
        const SpeakButton* speaker = list->child(i).GetComponentInChildren<SpeakButton>(true);
        ASSERT_NE(speaker, nullptr);
        EXPECT_EQ(speaker->word, expected[i].said) << i;
        EXPECT_EQ(speaker->node().activeSelf(), expected[i].shown) << i;
    }
}

TEST_F(ExtraWordTest, AListButtonOpensTheWordsPageWithTheWordPercentEncoded) {
    ExtraWord& c = Make();
    c.ProcessWorld(U("كتب"));
    ASSERT_TRUE(list->child(0).GetComponent<engine::Button>()->Click());
    ASSERT_EQ(urls->opened().size(), 1u);
    EXPECT_EQ(urls->opened()[0], "https://dict.example/wiki/%D9%83%D8%AA%D8%A8");
    EXPECT_TRUE(engine::Log::Contains("url: https://dict.example/wiki/%D9%83"));

    EXPECT_EQ(ExtraWord::DictionaryUrl("https://d.example/w", U("a b/ج")),
              "https://d.example/w/a%20b%2F%D8%AC");

    // Only a secure base address is opened.
    c.dictionaryPage = "http://dict.example/wiki/";
    c.ShowDictionary(U("كتب"));
    EXPECT_EQ(urls->opened().size(), 1u);
}

// A request that finishes when told.
class PendingRequest : public engine::WebRequest {
  public:
    bool finished = false;
    std::string body = "page";
    std::string none;
    bool done() const override { return finished; }
    const std::string& error() const override { return none; }
    const std::string& text() const override { return body; }
};

TEST_F(ExtraWordTest, TheFormRequestLogsItsOutcomeOnceItFinishes) {
    ExtraWord& c = Make();
    c.OpenThisURl(U("كتب"));
    EXPECT_TRUE(engine::Log::Contains("WWW Error: no network connection"));

    PendingRequest* pending = nullptr;
    std::string url;
    engine::WebRequest::Form form;
    engine::WebRequest::SetFactory([&](const std::string& u, const engine::WebRequest::Form& f) {
        auto r = std::make_unique<PendingRequest>();
        pending = r.get();
        url = u;
        form = f;
        return r;
    });
    engine::Log::Clear();
    c.OpenThisURl(U("كتب"));
    EXPECT_EQ(url, "https://dict.example/wiki/");
    EXPECT_EQ(form, (engine::WebRequest::Form{{"name", "كتب"}}));
    Seconds(0.2f);
    EXPECT_FALSE(engine::Log::Contains("WWW"));
    pending->finished = true;
    Seconds(0.05f);
    EXPECT_TRUE(engine::Log::Contains("WWW Ok! - result: page"));
}

// Chips fill rows right to left, two a row; the bonus count never reads past its target.
TEST(ChipGrid, ChipsFillRowsFromTheRight) {
    EXPECT_GT(ChipGrid::Position(0).x, ChipGrid::Position(1).x) << "the first chip on the right";
    EXPECT_EQ(ChipGrid::Position(0).y, 0);
    EXPECT_EQ(ChipGrid::Position(2).x, ChipGrid::Position(0).x);
    EXPECT_EQ(ChipGrid::Position(2).y, -(ChipGrid::kHeight + ChipGrid::kGap));
    EXPECT_EQ(ChipGrid::Position(0).x, -ChipGrid::Position(1).x) << "the row is centred";
    EXPECT_EQ(ChipGrid::Height(0), 0);
    EXPECT_EQ(ChipGrid::Height(1), ChipGrid::kHeight);
    EXPECT_EQ(ChipGrid::Height(4), 2 * ChipGrid::kHeight + ChipGrid::kGap);
}

TEST(ExtraProgress, CaptionNeverRunsPastItsTarget) {
    struct Case {
        int current, target;
        const char* caption;
    };
    for (const Case& c : {Case{0, 5, "0/5"}, Case{3, 5, "3/5"}, Case{5, 5, "5/5"},
                          Case{7, 5, "5/5"}, Case{10, 5, "5/5 \u00d72"}, Case{41, 5, "5/5 \u00d78"},
                          Case{-2, 5, "0/5"}, Case{4, 0, "4"}})
        EXPECT_EQ(ExtraProgress::Caption(c.current, c.target), c.caption)
            << c.current << "/" << c.target;
}

}  // namespace
