#include "game/ExistingDBScript.h"

#include <nlohmann/json.hpp>

#include "../game/GameScreenFixture.h"
#include "engine/core/Scene.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/DictionaryPanelView.h"
#include "game/LineWord.h"
#include "game/PanelScrollbar.h"

namespace {

using engine::Utf8;

TEST(ExistingDBScriptReorder, LinesReverseAndItemsSplit) {
    struct Case {
        std::u32string text;
        // Index in the text at which each display line begins. In the first case 0 and 5 cut
        // "ab-cdef-g|h" into "ab-cd" and "ef-g|h"; taking lines and items from the end gives "g
        // h", "ef", "cd", "ab".
        std::vector<int> starts;
        std::u32string expected;
    };
    const Case cases[] = {
        // Two display-order lines: the second comes first, each "-" item on a line of its own.
        {U"ab-cd"
         U"ef-g|h",
         {0, 5},
         U"g h\nef\ncd\nab\n"},
        // Three lines, no separators; bars become blanks.
        {U"one|two three", {0, 8, 10}, U"ree\nth\none two \n"},
        // Starts past the end are clamped, never read beyond the text; blank parts are dropped.
        {U"xy", {0, 1, 9}, U"y\nx\n"},
        {U"a - b -"
         U" c",
         {0, 7},
         U" c\n b \na \n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExistingDBScript::ReorderLines(c.text, c.starts), c.expected)
            << Utf8::Encode(c.text);
}

class DictionaryPanel : public GameScreenFixture {
  protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // A long meaning of ten items (more than the card holds), one of four, and a word
        // with a clue but no meaning.
        std::string longMeaning, shortList;
        for (int k = 0; k < 10; ++k) {
            if (k) longMeaning += " - ";
            longMeaning += items[k];
            if (k == 3) shortList = longMeaning;
        }
        ASSERT_EQ(
            datatest::Exec((folders.assets() / datatest::kName).string(), HARF_DB_PASSPHRASE,
                           "INSERT INTO DIC (field1, field2, field3) VALUES ('طويل', "
                           "'طَوِيل', '" +
                               longMeaning + "'), ('وسط', 'وَسَط', '" + shortList +
                               "');"
                               "INSERT INTO hints (field1, field2) VALUES ('سحن', 'لون|الوجه');"),
            0);
        Controller();
        canvas = &scene.CreateRoot("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::EnsureRectTransform(*canvas).SetSize({720, 1280});
        panel = &DictionaryPanelView::Build(*canvas);
    }

    // A row with its dictionary button showing `shown` and looking up `word`.
    ExistingDBScript& Button(const std::u32string& answer, const std::string& word,
                             const std::string& shown) {
        engine::Node& row = canvas->AddChild("Row");
        // The row stays inactive until the answer, the label and TmpStr are set, so the script
        // does not become active on a half-built row.
        row.SetActive(false);
        row.AddComponent<LineWord>().answer = answer;
        engine::Node& button = row.AddChild("WordWithHarakat_Button");
        button.AddComponent<engine::Button>();
        engine::Node& text = button.AddChild("Text");
        text.AddComponent<engine::Label>().SetText(shown);
        ExistingDBScript& script = button.AddComponent<ExistingDBScript>();
        script.TmpStr = word;
        row.SetActive(true);
        return script;
    }

    // A closed panel adds nothing, so an empty object means that no dictionary is on show.
    nlohmann::json Panel() const {
        nlohmann::json out = nlohmann::json::object();
        ExistingDBScript::DescribePanel(scene, out);
        return out;
    }
    // Splits the body into lines without their outer spaces and drops blank ones: " c\n b \na \n"
    // gives "c", "b", "a". The newline added at the end closes the last line, which would
    // otherwise be lost.
    static std::vector<std::string> BodyLines(const std::string& body) {
        std::vector<std::string> lines;
        std::string line;
        for (char ch : body + "\n") {
            if (ch != '\n') {
                line += ch;
                continue;
            }
            const auto b = line.find_first_not_of(' '), e = line.find_last_not_of(' ');
            if (b != std::string::npos) lines.push_back(line.substr(b, e - b + 1));
            line.clear();
        }
        return lines;
    }

    // The words of one display-order line, first read first.
    static std::vector<std::string> LogicalWords(const std::string& line) {
        std::vector<std::string> words;
        std::string word;
        for (char ch : line + " ") {
            if (ch != ' ') {
                word += ch;
            } else if (!word.empty()) {
                // Display order puts the word read first at the right end, so each word goes in
                // front of those before it: "c b a" becomes a, b, c. Letters within a word keep
                // their shaped order.
                words.insert(words.begin(), word);
                word.clear();
            }
        }
        return words;
    }

    const char* items[10] = {
        "المعنى الأول", "كلمة ثانية", "وصف ثالث طويل", "رابع", "الخامس من القائمة",
        "سادس",         "سابع وثامن", "تاسع الكلمات",  "عاشر", "آخر ما يقال"};
    engine::Scene scene{4, "Game"};
    engine::Node* canvas = nullptr;
    engine::Node* panel = nullptr;
};

TEST_F(DictionaryPanel, FindsItsPartsByPositionAndOpensClosed) {
    ExistingDBScript& script = Button(U"فرح", "فرح", "x");
    // Stops the test here if the list is too short, since entries up to index 10 are read below.
    ASSERT_GT(script.childernObj.size(), 10u);
    EXPECT_EQ(script.childernObj[0], panel);
    EXPECT_EQ(script.childernObj[1]->name(), "Content");
    EXPECT_NE(script.childernObj[8]->GetComponent<engine::Label>(), nullptr);
    EXPECT_NE(script.childernObj[10]->GetComponent<engine::Label>(), nullptr);
    ASSERT_NE(script.SC_value, nullptr);
    EXPECT_TRUE(Panel().empty());  // built closed
}

TEST_F(DictionaryPanel, OneLineMeaningIsShownAsShaped) {
    const std::string shown = engine::ArabicShaper::shape("فَرَح", true, false);
    ExistingDBScript& script = Button(U"فرح", "فرح", shown);
    script.node().GetComponent<engine::Button>()->Click();
    const nlohmann::json p = Panel();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p["title"], shown);
    EXPECT_EQ(script.loopcount, 1);
    EXPECT_EQ(p["body"], engine::ArabicShaper::shape("سُرُور", true, false));
    EXPECT_TRUE(engine::Log::Contains("tmpstr: " + shown));

    DictionaryPanelView::Close(*panel);
    EXPECT_TRUE(Panel().empty());
}

TEST_F(DictionaryPanel, LongMeaningReadsItemByItemInOrder) {
    ExistingDBScript& script = Button(U"طويل", "طويل", "t");
    // Moves the bar away from the top first, so the value of 1 checked at the end proves that
    // opening the panel resets it.
    script.SC_value->SetValue(0);
    script.ShowDictionary();
    EXPECT_GT(script.loopcount, 1);
    // Read right to left, line after line, the words come in the order of the meaning, and
    // every item starts a line of its own (a long item may wrap onto the next).
    std::vector<std::string> expectedWords, itemStarts, words, lineStarts;
    for (const char* item : items) {
        const auto w = LogicalWords(engine::ArabicShaper::shape(item, true, false));
        expectedWords.insert(expectedWords.end(), w.begin(), w.end());
        itemStarts.push_back(w.front());
    }
    for (const std::string& line : BodyLines(Panel()["body"])) {
        const auto w = LogicalWords(line);
        words.insert(words.end(), w.begin(), w.end());
        // BodyLines has dropped blank lines, so there is at least one word and front() is valid.
        lineStarts.push_back(w.front());
    }
    EXPECT_EQ(words, expectedWords);
    for (const std::string& start : itemStarts)
        EXPECT_NE(std::find(lineStarts.begin(), lineStarts.end(), start), lineStarts.end());
    EXPECT_EQ(script.SC_value->value(), 1.0f);  // back at the top
    // Checked on the raw body, because BodyLines would hide an empty line between items.
    EXPECT_EQ(std::string(Panel()["body"]).find("\n \n"), std::string::npos);
}

TEST_F(DictionaryPanel, TheTitleIsTheWholeWordWhileTheButtonStillTypesIt) {
    ExistingDBScript& script = Button(U"فرح", "فرح", "َ");
    // The label holds a single vowel mark, as if typing had just begun; a titleText that is set
    // takes precedence over it.
    script.titleText = "فَرَح";
    script.ShowDictionary();
    EXPECT_EQ(Panel()["title"], "فَرَح");
}

TEST_F(DictionaryPanel, ClueMasksTheWordAndAMissingMeaningKeepsTheLastText) {
    ExistingDBScript& script = Button(U"سحن", "سحن", "s");
    script.ShowDictionary_hint();
    nlohmann::json p = Panel();
    EXPECT_EQ(p["title"], ExistingDBScript::ClueTitle(3));
    EXPECT_EQ(ExistingDBScript::ClueTitle(3),
              engine::ArabicShaper::shape("تلميح: 3 حروف", true, false));
    // One line: the bar reads as a blank there too.
    std::string clue = engine::ArabicShaper::shape("لون|الوجه", true, false);
    std::replace(clue.begin(), clue.end(), '|', ' ');
    EXPECT_EQ(p["body"], clue);
    // The word has no meaning row: the clue stays on show.
    script.ShowDictionary();
    EXPECT_EQ(Panel()["body"], clue);
    EXPECT_EQ(Panel()["title"], "s");
}

// Each time it opens the card takes its text's height: the header and a few lines for a short
// meaning, the tallest card, scrolled, for one that runs past it. It stays centred and the
// header's parts stay at its top.
TEST_F(DictionaryPanel, TheCardFitsItsText) {
    enum Fits { Smallest, Between, Tallest };
    const struct {
        const char* word;
        Fits fits;
    } opens[] = {{"طويل", Tallest},
                 {"فرح", Smallest},
                 {"وسط", Between},
                 {"فرح", Smallest},
                 {"طويل", Tallest}};
    const std::string card = "Canvas/DictionaryPanel/Content/Card";
    auto rect = [&](const std::string& path) {
        return scene.Find(path)->GetComponent<engine::RectTransform>()->canvasRect();
    };
    for (const auto& open : opens) {
        SCOPED_TRACE(open.word);
        ExistingDBScript& script =
            Button(Utf8::Decode(open.word), open.word, std::string("t") + open.word);
        script.ShowDictionary();
        const engine::Rect c = rect(card), viewport = rect(card + "/Viewport");
        const float text =
            static_cast<engine::Node*>(script.childernObj[ExistingDBScript::kBodyIndex])
                ->GetComponent<engine::Label>()
                ->preferredHeight();
        EXPECT_FLOAT_EQ(c.height - viewport.height, 220);
        EXPECT_FLOAT_EQ(rect(card + "/Scrollbar").height, viewport.height);
        switch (open.fits) {
            case Smallest:
                EXPECT_FLOAT_EQ(c.height, 380);
                EXPECT_LT(text, viewport.height);
                break;
            case Between:
                EXPECT_GT(c.height, 380);
                EXPECT_LT(c.height, 820);
                EXPECT_FLOAT_EQ(viewport.height, text);
                break;
            case Tallest:
                EXPECT_FLOAT_EQ(c.height, 820);
                EXPECT_GT(text, viewport.height);
                break;
        }
        EXPECT_EQ(script.SC_value->overflow() > 0, open.fits == Tallest);
        EXPECT_EQ(script.SC_value->value(), 1.0f);
        EXPECT_FLOAT_EQ(c.center().y, 640 + 20);
        EXPECT_FLOAT_EQ(rect(card + "/Header").yMax(), c.yMax());
        EXPECT_FLOAT_EQ(rect(card + "/CloseButton").yMax(), c.yMax() - 22);
        EXPECT_FLOAT_EQ(rect(card + "/TitleBar").yMax(), c.yMax());
        EXPECT_FLOAT_EQ(viewport.yMax(), c.yMax() - 160);
        DictionaryPanelView::Close(*panel);
    }
}

// A swipe that starts beside the card (over the wheel) leaves the panel open, also when it
// ends where it began; a tap there closes it.
TEST_F(DictionaryPanel, ADragOnTheBackdropLeavesThePanelOpenATapClosesIt) {
    using engine::UiPointer;
    UiPointer::Reset();
    ExistingDBScript& script = Button(U"فرح", "فرح", "x");
    script.ShowDictionary();
    const engine::Vec2 under{360, 120}, across{560, 200};  // canvas units, y up
    for (const engine::Vec2 end : {across, under}) {
        UiPointer::Process(true, true, false, under);
        UiPointer::Process(false, true, false, across);
        UiPointer::Process(false, false, true, end);
        EXPECT_FALSE(Panel().empty()) << "a swipe to " << end.x << " " << end.y;
    }
    UiPointer::Process(true, true, false, under);
    UiPointer::Process(false, false, true, under);
    EXPECT_TRUE(Panel().empty()) << "a tap";
    UiPointer::Reset();
}

}  // namespace
