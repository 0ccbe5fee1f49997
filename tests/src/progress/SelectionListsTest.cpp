/*
 * Checks which packs and levels are open, how their lists scroll to the furthest one, and how a
 * level button lays out its letter preview. SelectionTest builds a pack list by hand under one
 * root node, while LevelListTest registers a whole scene whose controller gets its levels and
 * buttons from functions the test supplies. Progress reaches the code through the preference store
 * and, for packs, through the static WorldItem::unlockedSubWorld, so the tests set these before
 * the code under test reads them. The state rule for a single level is also tested alone, as a
 * plain function call.
 */
#include <cmath>

#include "HomeFixture.h"
#include "common/Prefs.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/Pan.h"
#include "progress/CenterToObject.h"
#include "progress/CenterToObjectLevel.h"
#include "progress/LevelButton.h"
#include "progress/ListScroll.h"
#include "progress/SelectLevelController.h"
#include "progress/WorldController.h"
#include "progress/WorldItem.h"

namespace PC = PrefCatalog;

namespace {

using State = LevelButton::State;

class SelectionTest : public HomeFixture {
  protected:
    // A list of pack buttons (world, subWorld) under a scrolling list.
    CenterToObject& PackList(const std::vector<std::pair<int, int>>& packs) {
        // Replacing root destroys the list of an earlier call, so references into that one must
        // not be kept. The tree stays inactive until every field is wired.
        root = std::make_unique<engine::Node>("List");
        root->SetActive(false);
        engine::EnsureRectTransform(*root).SetSize({600, 1000});
        engine::Node& content = root->AddChild("Content");
        // Each pack takes 136: its own height of 116 and a gap of 20. For 65 packs the content is
        // 8840 high in a viewport of 1000.
        engine::EnsureRectTransform(content).SetSize({600, 136.0f * packs.size()});
        auto& scroll = root->AddComponent<ListScroll>();
        scroll.content = &content;
        float top = 0;
        for (auto [w, s] : packs) {
            engine::Node& n = content.AddChild("Pack");
            auto& rt = engine::EnsureRectTransform(n);
            // Anchored and pivoted at the top centre, the first pack sits at y 0 and each further
            // one 136 lower, hence the falling `top`.
            rt.SetAnchors({0.5f, 1}, {0.5f, 1});
            rt.SetPivot({0.5f, 1});
            rt.SetSize({560, 116});
            rt.SetAnchoredPosition({0, top});
            top -= 136;
            n.AddComponent<engine::Image>().SetSprite("open");
            auto& item = n.AddComponent<WorldItem>();
            item.button = &n.AddComponent<engine::Button>();
            item.playUnactive = "closed";
            item.world = w;
            item.subWorld = s;
        }
        auto& center = root->AddComponent<CenterToObject>();
        root->SetActive(true);
        return center;
    }
    // Tests index this list by pack number, so it relies on the packs coming back in the order
    // PackList() added them.
    std::vector<WorldItem*> Items() const { return root->GetComponentsInChildren<WorldItem>(true); }
};

TEST_F(SelectionTest, PacksOpenUpToTheFurthestOfTheChosenGroup) {
    struct Case {
        int group, unlockedSub;
        const char* enabled;  // packs (0,0) (0,3) (0,4) (1,17) (1,20) (1,21) (2,143)
    };
    // For {1, 20} all packs of group 0 are open, group 1 is open up to and including 20, and pack
    // 21 and group 2 stay closed: 1111100. For {1, 0} not even pack 17 is open, yet group 0 is:
    // 1110000.
    for (const Case k : {Case{0, 3, "1100000"}, Case{1, 20, "1111100"}, Case{2, 143, "1111111"},
                         Case{1, 0, "1110000"}}) {
        SCOPED_TRACE(k.enabled);
        Set(PC::activeWorld, k.group);
        // Static and shared by all items, so it must hold this round's value before Calulate()
        // runs; otherwise the previous round's would decide.
        WorldItem::unlockedSubWorld = k.unlockedSub;
        PackList({{0, 0}, {0, 3}, {0, 4}, {1, 17}, {1, 20}, {1, 21}, {2, 143}});
        std::string enabled;
        for (WorldItem* item : Items()) {
            item->Calulate();
            const bool on = item->button->interactable();
            enabled += on ? '1' : '0';
            EXPECT_EQ(item->button->node().GetComponent<engine::Image>()->sprite(),
                      on ? "open" : "closed");
        }
        EXPECT_EQ(enabled, k.enabled);
    }
}

TEST_F(SelectionTest, PackListControllerReadsTheChosenGroupsFurthestPackAndMarksShowMode) {
    Prefs::unlockedSubWorld(3);
    Set(PC::MediumSub, 25);
    Set(PC::HighSub, 150);
    // Each group reads its own preference: 3, 25 and 150. A group number beyond the known ones,
    // here 7, gets the same result as group 2.
    for (auto [group, expect] : {std::pair{0, 3}, {1, 25}, {2, 150}, {7, 150}}) {
        SCOPED_TRACE(group);
        Set(PC::activeWorld, group);
        // Reset in each round, so the 1 read below was written by this round's controller.
        Set(PC::ShowMode, 0);
        engine::Node n("World");
        n.SetActive(false);
        n.AddComponent<WorldController>();
        n.SetActive(true);
        EXPECT_EQ(WorldItem::unlockedSubWorld, expect);
        Frame();
        EXPECT_EQ(Int(PC::ShowMode), 1);
    }
}

TEST_F(SelectionTest, PackListScrollsToItsLastEnabledPack) {
    std::vector<std::pair<int, int>> packs;
    // All packs are in group 0 and numbered like their position, so the index found by the scroll
    // can be read as the pack number.
    for (int s = 0; s < 65; ++s) packs.push_back({0, s});
    CenterToObject& center = PackList(packs);
    auto* scroll = root->GetComponent<ListScroll>();
    // None enabled: the index keeps its start value.
    for (WorldItem* item : Items()) item->button->SetInteractable(false);
    center.scrolltoindex();
    EXPECT_EQ(center.ind, 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    for (int i = 0; i <= 10; ++i)
        Items()[static_cast<std::size_t>(i)]->button->SetInteractable(true);
    center.scrolltoindex();
    EXPECT_EQ(center.ind, 10);
    // The position is (65 - 10) / 65, about 0.85, where 1 is the top of the list and 0 its end.
    EXPECT_FLOAT_EQ(center.res, 55.0f / 65.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 55.0f / 65.0f);
    // Near the end the proportional position would leave the pack below the viewport: the
    // list moves on just far enough to show it whole.
    for (WorldItem* item : Items()) item->button->SetInteractable(true);
    // With only the last pack closed, index 63 is the last enabled one and gives (65 - 63) / 65.
    // The content can move 8840 - 1000 = 7840, so at 2/65 the viewport ends about 8599 below the
    // content's top, while pack 63 reaches from 8568 to 8684: only its upper part would show.
    Items()[64]->button->SetInteractable(false);
    center.scrolltoindex();
    EXPECT_EQ(center.ind, 63);
    EXPECT_FLOAT_EQ(center.res, 2.0f / 65.0f);
    // Called directly because no frame is stepped between the scroll and reading the rectangles.
    scroll->LateUpdate();
    const engine::Rect view = engine::EnsureRectTransform(*root).canvasRect();
    const engine::Rect pack = engine::EnsureRectTransform(Items()[63]->node()).canvasRect();
    // Canvas y grows upwards, so this is the pack's lower edge against the viewport's and the next
    // check the upper one; half a unit is allowed for rounding.
    EXPECT_GE(pack.y, view.y - 0.5f);
    EXPECT_LE(pack.y + pack.height, view.y + view.height + 0.5f);
    // Strictly below the proportional value, which proves the list did move on further.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 2.0f / 65.0f);
}

TEST(LevelButtonState, SolvedCurrentLockedAgainstTheFurthestPoint) {
    struct Case {
        int world, subWorld, level;
        State expect;
    };
    // Group 0 reached pack 3, level 57.
    for (const Case k : {Case{0, 3, 56, State::Solved}, Case{0, 3, 57, State::Current},
                         Case{0, 3, 58, State::Locked}, Case{0, 2, 70, State::Solved},
                         Case{0, 4, 1, State::Locked}, Case{1, 17, 137, State::Locked}}) {
        // The last three arguments are the furthest point: group, pack, level. Level numbers are
        // compared only within the furthest pack, so level 70 of pack 2 is solved although 70 is
        // more than 57, and level 1 of pack 4 is locked although it is less.
        EXPECT_EQ(LevelButton::StateOf(k.world, k.subWorld, k.level, 0, 3, 57), k.expect)
            << k.subWorld << "/" << k.level;
    }
    // Group 1 with nothing written yet: its packs are locked, earlier groups solved.
    EXPECT_EQ(LevelButton::StateOf(1, 17, 137, 1, 0, 0), State::Locked);
    EXPECT_EQ(LevelButton::StateOf(0, 16, 136, 1, 0, 0), State::Solved);
}

// The level list on a pack of 20 levels, as a scene.
class LevelListTest : public HomeFixture {
  protected:
    // The scene's builder runs during the load below, not at registration, so the two numbers are
    // captured by value. `controller` is set by that builder and is null until then. Preferences
    // must be written before this call, since the buttons get their states while it runs.
    void Load(int numLevels, int firstNumber) {
        scenes->RegisterScene(3, "SelectLevel", [this, numLevels, firstNumber](engine::Scene& s) {
            engine::Node& canvas = s.CreateRoot("Canvas");
            auto& c = canvas.AddComponent<SelectLevelController>();
            engine::Node& view = canvas.AddChild("Scroll View");
            engine::EnsureRectTransform(view).SetSize({600, 1000});
            engine::Node& content = view.AddChild("Content");
            auto& scroll = view.AddComponent<ListScroll>();
            scroll.content = &content;
            auto& center = view.AddComponent<CenterToObjectLevel>();
            c.scrollRect = &scroll;
            c.scrollContent = c.mainContent = &content;
            c.CTObjectL = &center;
            // The level count and numbers ignore the pack they are asked for, so the list has the
            // same rows whichever pack the preferences name.
            c.getNumLevels = [numLevels](int, int) { return numLevels; };
            c.levelNumber = [numLevels, firstNumber](int, int) {
                std::vector<int> v;
                for (int i = 0; i < numLevels; ++i) v.push_back(firstNumber + i);
                return v;
            };
            // Makes one row for the controller. The three sprite names let a test tell from the
            // background how a button was painted.
            c.levelButton = [](engine::Node& parent) -> engine::Node& {
                engine::Node& b = parent.AddChild("LevelButton");
                b.AddComponent<engine::Button>();
                auto& lb = b.AddComponent<LevelButton>();
                lb.levelText = &b.AddChild("Text").AddComponent<engine::Label>();
                lb.background = &b.AddComponent<engine::Image>();
                lb.solvedSprite = "solved";
                lb.currentSprite = "current";
                lb.lockedSprite = "locked";
                return b;
            };
            controller = &c;
        });
        scenes->LoadScene(3);
        scenes->ApplyPendingLoad();
        Frames(3);
    }
    std::vector<LevelButton*> Buttons() const {
        return controller->mainContent->GetComponentsInChildren<LevelButton>(true);
    }
    SelectLevelController* controller = nullptr;
};

TEST_F(LevelListTest, TwelveSolvedOfTwentyScrollsToFourTenths) {
    Prefs::currentSubWorld(3);
    Prefs::unlockedSubWorld(3);
    // The rows are levels 101 to 120, so 113 is index 12: twelve before it are solved, it is
    // current, and the seven after it are locked.
    Prefs::unlockedLevel(113);
    Load(20, 101);
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 20u);
    std::string states;
    for (LevelButton* b : buttons)
        states += b->state() == State::Solved ? 'S' : b->state() == State::Current ? 'C' : 'L';
    EXPECT_EQ(states, "SSSSSSSSSSSSCLLLLLLL");
    EXPECT_EQ(buttons[12]->background->sprite(), "current");
    EXPECT_EQ(buttons[0]->levelText->text(),
              engine::ArabicShaper::shape("مستوى - 101", true, false));
    EXPECT_EQ(controller->CTObjectL->ind, 12);
    // (20 - 12) / 20 = 0.4, by the same rule as in the pack list.
    EXPECT_FLOAT_EQ(controller->scrollRect->verticalNormalizedPosition(), 0.4f);
    EXPECT_TRUE(engine::Log::Contains("index: 12length: 20result: 0.4"));
    EXPECT_FLOAT_EQ(engine::EnsureRectTransform(*controller->scrollContent).size().y,
                    19 * controller->contentGridGroup.spacingY + 274);

    // A locked level cannot be pressed; a solved one starts the game screen on it.
    EXPECT_FALSE(buttons[15]->button->Click());
    // Set to 1 first, so that the 0 below shows the click cleared it.
    Set(PC::CameFromPrevious, 1);
    EXPECT_TRUE(buttons[4]->button->Click());
    // Index 4 in a list starting at 101 is level 105.
    EXPECT_EQ(Prefs::currentLevel(), 105);
    EXPECT_EQ(Prefs::currentSubWorld(), 3);
    EXPECT_EQ(Int(PC::CameFromPrevious), 0);
    Frames(31);
    EXPECT_EQ(LoadedIndex(), 4);
}

TEST_F(LevelListTest, PaintsAgainstTheGroupOfThePackItLists) {
    // A group-1 player who looked at locked group 2 and then reached the list from a random
    // win's or the pause dialog's level-list button.
    Set(PC::activeWorld, 2);
    // The pack belongs to group 1 while activeWorld says 2. Painted against group 2, all eight
    // rows would come out solved, as levels of an earlier group. Against group 1, whose furthest
    // level is 140, rows 137 to 139 are solved, 140 is current and 141 to 144 are locked.
    Prefs::currentWorld(1);
    Prefs::currentSubWorld(17);
    Set(PC::MediumSub, 17);
    Set(PC::MediumLevels, 140);
    Load(8, 137);
    std::string states;
    for (const LevelButton* b : Buttons())
        states += b->state() == State::Solved ? 's' : b->state() == State::Current ? 'c' : 'l';
    EXPECT_EQ(states, "ssscllll");
    EXPECT_EQ(Int(PC::activeWorld), 1) << "a level picked here plays in its own group";
}

TEST_F(LevelListTest, AFreshStoreMakesTheFirstLevelCurrent) {
    // No preference is written beforehand. The current level is then index 0, and (8 - 0) / 8 = 1
    // puts the list at its top.
    Load(8, 1);
    EXPECT_EQ(Prefs::unlockedLevel(), 1);
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 8u);
    EXPECT_EQ(buttons[0]->state(), State::Current);
    EXPECT_EQ(buttons[1]->state(), State::Locked);
    EXPECT_FLOAT_EQ(controller->scrollRect->verticalNormalizedPosition(), 1.0f);

    // Scrolled to the top, the rows hang from the viewport's top edge, one pitch apart; the
    // seven that fit in the 1000-high viewport are shown, the eighth runs past it.
    const auto& grid = controller->contentGridGroup;
    const engine::Rect view =
        engine::EnsureRectTransform(controller->scrollRect->node()).canvasRect();
    std::string shown;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::Rect r = engine::EnsureRectTransform(buttons[i]->node()).canvasRect();
        EXPECT_NEAR(r.yMax(), view.yMax() - grid.top - static_cast<float>(i) * grid.spacingY, 1e-3)
            << "row " << i;
        // A hidden row is told by the alpha of its CanvasGroup. The button factory in Load() adds
        // none, so each row must have been given one by now, or this would dereference null.
        shown += buttons[i]->node().GetComponent<engine::CanvasGroup>()->alpha() > 0 ? '1' : '0';
    }
    EXPECT_EQ(shown, "11111110");
}

TEST_F(SelectionTest, LetterPreviewRepeatsTheWheelsFirstOrder) {
    Prefs::currentWorld(0);
    Prefs::currentSubWorld(2);
    root = std::make_unique<engine::Node>("Button");
    root->SetActive(false);
    root->AddComponent<engine::Button>();
    auto& b = root->AddComponent<LevelButton>();
    b.level = 14;
    b.centerPoint = &root->AddChild("Center");
    b.random = &random;
    GameLevel level;
    // The spaces around the word must not count: four letters are expected below, not six.
    level.word = U" كتاب ";
    b.gameLevel = level;
    root->SetActive(true);
    Frame();
    // Four letters and level 14 as the seed. The preview also stores this order, so that later
    // readers find the same arrangement.
    const std::vector<int> order = Pan::SeededOrder(4, 14);
    EXPECT_EQ(Prefs::GetPanWordIndexes(0, 2, 14), order);
    ASSERT_EQ(b.letterTexts.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Inverts the order: order[slot] is the letter standing in that slot, so letter i is
        // looked up by value and the place where it is found is its slot.
        const auto slot = std::find(order.begin(), order.end(), i) - order.begin();
        const engine::Vec3 p = b.letterTexts[static_cast<std::size_t>(i)]->node().localPosition();
        EXPECT_EQ(p, b.letterLocalPositions[static_cast<std::size_t>(slot)]);
        EXPECT_NEAR(std::hypot(p.x, p.y), LevelButton::RADIUS, 1e-3);
        const float tilt = b.letterTexts[static_cast<std::size_t>(i)]->node().localRotationZ();
        EXPECT_GE(tilt, -15);
        EXPECT_LE(tilt, 14);
        EXPECT_EQ(b.letterTexts[static_cast<std::size_t>(i)]->fontSize(), 8);
    }
    // A stored order of the right length is kept.
    Prefs::SetPanWordIndexes(0, 2, 14, {3, 2, 1, 0});
    b.Load();
    EXPECT_EQ(Prefs::GetPanWordIndexes(0, 2, 14), (std::vector<int>{3, 2, 1, 0}));
    // The stored order starts with 3, so letter 3 stands in slot 0.
    EXPECT_EQ(b.letterTexts[3]->node().localPosition(), b.letterLocalPositions[0]);
}

}  // namespace
