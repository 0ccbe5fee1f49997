/*
 * Paints one entry of the level list and launches its level. Start takes the pack from the
 * preferences, but level must already be set by whoever made the button, as SelectLevelController
 * does. It then compares both with the active group's furthest point to pick the look and whether
 * clicks work. With a gameLevel, Load also draws the word's letters as a small copy of the game's
 * letter pan. A click stores the choice in the preferences and requests the game scene.
 */
#include "progress/LevelButton.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/Pan.h"
#include "progress/CenterToObjectLevel.h"
#include "progress/WorldController.h"
#include "ui/DialogController.h"
#include "ui/SceneRequests.h"
#include "ui/Sound.h"

namespace PC = PrefCatalog;

namespace {

constexpr const char* kScrollViewName = "Scroll View";

// Depth first, testing the node itself before its children, so the first match in tree order wins.
engine::Node* FindNamed(engine::Node& from, std::string_view name) {
    if (from.name() == name) return &from;
    for (const auto& child : from.children())
        if (engine::Node* found = FindNamed(*child, name)) return found;
    return nullptr;
}

// Null when the node is in no scene, no node has that name, or the first one that has it lacks the
// component; the search does not go on to a second match.
CenterToObjectLevel* SceneLevelScroll(const engine::Node& node) {
    const engine::Scene* scene = node.scene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (engine::Node* found = FindNamed(*root, kScrollViewName))
            return found->GetComponent<CenterToObjectLevel>();
    return nullptr;
}

// A string of blanks only ends with b equal to e and gives an empty result, which Load treats as
// having no word.
std::u32string Trimmed(const std::u32string& s) {
    const auto blank = [](char32_t c) {
        return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
    };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

}  // namespace

// Compares group, then pack, then level. With group 1 and furthest point pack 2, level 5: all of
// world 0 is solved, so is world 1 pack 1 level 9; pack 2 level 5 is current, pack 2 level 6 and
// all of world 2 are locked.
LevelButton::State LevelButton::StateOf(int world, int subWorld, int level, int group,
                                        int furthestSubWorld, int furthestLevel) {
    if (world < group ||
        (world == group &&
         (subWorld < furthestSubWorld || (subWorld <= furthestSubWorld && level < furthestLevel))))
        return State::Solved;
    if (world == group && subWorld == furthestSubWorld && level == furthestLevel)
        return State::Current;
    return State::Locked;
}

void LevelButton::Start() {
    world = Prefs::currentWorld();
    subWorld = Prefs::currentSubWorld();
    if (levelText)
        levelText->SetText(
            engine::ArabicShaper::shape("مستوى - " + std::to_string(level), true, false));
    // Resolved before the listener is added, and kept for the Locked case below, which switches
    // the same button off.
    if (!button) button = node().GetComponent<engine::Button>();
    if (button) button->onClick.AddForever([this] { OnButtonClick(); });
    if (gameLevel) Load();

    const int group = PC::GetInt(PC::activeWorld);
    // A missing value counts as 0, so in the active group a level numbered 1 or higher is then
    // locked.
    const int furthestLevel = WorldController::UnlockedLevelOf(group).value_or(0);
    const int furthestSub = WorldController::UnlockedSubWorldOf(group).value_or(0);
    state_ = StateOf(world, subWorld, level, group, furthestSub, furthestLevel);
    switch (state_) {
        case State::Solved:
            if (background) {
                background->SetSprite(solvedSprite);
                background->SetColor(solvedColor);
            }
            // Each solved button adds one. SelectLevelController sets ind to 0 in its Start and
            // calls scrolltoindex 0.01 s later, so the count has to be built up in between.
            if (CenterToObjectLevel* scroll = SceneLevelScroll(node())) ++scroll->ind;
            break;
        case State::Current:
            if (background) {
                background->SetSprite(currentSprite);
                background->SetColor(currentColor);
            }
            break;
        case State::Locked:
            if (background) {
                background->SetSprite(lockedSprite);
                background->SetColor(lockedColor);
            }
            // OnButtonClick does not look at state_, so this is what keeps a locked level from
            // starting.
            if (button) button->SetInteractable(false);
            break;
    }
}

void LevelButton::Load() {
    if (!gameLevel || !centerPoint) return;
    const std::u32string letters = Trimmed(gameLevel->word);
    const int count = static_cast<int>(letters.size());
    if (count == 0) return;
    letterLocalPositions.clear();
    // Scales the pan's slots to the preview: a point at distance Pan::RADIUS from the centre lands
    // at 40.
    for (const engine::Vec3& p : Pan::SlotLocalPositions(count))
        letterLocalPositions.push_back(p * (RADIUS / Pan::RADIUS));

    // A stored order is reused. Otherwise one is made from the level number and saved, so later
    // loads find the same arrangement.
    std::vector<int> order = Prefs::GetLetterOrder(world, subWorld, level, count);
    if (order.empty()) {
        order = Pan::SeededOrder(count, static_cast<std::uint64_t>(level));
        Prefs::SetPanWordIndexes(world, subWorld, level, order);
    }
    engine::Random& rng = random ? *random : engine::Random::Default();
    for (auto* label : letterTexts)
        if (label) label->node().Destroy();
    letterTexts.clear();
    for (int i = 0; i < count; ++i) {
        engine::Label* label = nullptr;
        if (letterTemplate) {
            engine::Node& made = engine::Instantiate(letterTemplate, *centerPoint);
            label = made.GetComponentInChildren<engine::Label>(true);
            if (!label) label = &made.AddComponent<engine::Label>();
        } else {
            engine::Node& made = centerPoint->AddChild("Letter");
            engine::EnsureRectTransform(made).SetSizeDelta({24, 24});
            label = &made.AddComponent<engine::Label>();
            label->SetFont(engine::FontFace::ArabicBold);
        }
        label->SetFontSize(8);
        // Each letter is shaped as a string of its own, so it takes its isolated form instead of
        // joining its neighbours in the word.
        label->SetText(engine::ArabicShaper::shape(
            engine::Utf8::Encode(std::u32string(1, letters[static_cast<std::size_t>(i)])), true,
            false));
        engine::Node& n = label->node();
        n.SetLocalScale({1, 1, 1});
        // The tilt is drawn anew on every load, unlike the order, which is stored.
        n.SetLocalRotationZ(static_cast<float>(rng.Range(-15, 15)));
        // order maps slot to letter, so the letter's slot is found by searching. With order {2, 0,
        // 1}, letter 0 goes to slot 1 and letter 2 to slot 0. An index absent from a full-length
        // order gives count, and the label stays where it was made.
        const auto slot = std::find(order.begin(), order.end(), i) - order.begin();
        if (slot < count) n.SetLocalPosition(letterLocalPositions[static_cast<std::size_t>(slot)]);
        letterTexts.push_back(label);
    }
}

void LevelButton::OnButtonClick() {
    Prefs::currentWorld(world);
    Prefs::currentSubWorld(subWorld);
    Prefs::currentLevel(level);
    PC::SetInt(PC::CameFromPrevious, 0);
    // A level of the list is a campaign level, whatever mode was played last.
    PC::SetInt(PC::RandomLevels, 0);
    PC::SetInt(PC::Daily, 0);
    if (NewPlayer()) PC::SetInt(PC::howto_pending, 1);
    if (DialogController::instance)
        DialogController::instance->ShowDialog(DialogType::LoadingScreen, DialogShow::STACK);
    // Requests build index 4, as LoadScene adds one.
    LoadScene(3);
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

// Both 0 and 1 count as nothing unlocked, since SelectLevelController raises a 0 to 1 when the
// list opens.
bool LevelButton::NewPlayer() {
    return PC::GetInt(PC::levels_won) == 0 && Prefs::unlockedLevel() <= 1;
}

void LevelButton::LoadScene(int i) {
    SceneRequests::LoadAfterLoadingDelay(*this, i + 1);
}
