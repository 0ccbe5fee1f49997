/*
 * Builds the letter wheel in a small scene and checks its layering and its marks while a swipe is
 * under way. The fixture loads a level into the view's pan. The test then writes the swiped slots
 * into the line drawer's currentIndexes, steps one frame and inspects the highlight discs.
 * Layering is judged by sorting order, with the line no lower than the screen canvas and the marks
 * above the line.
 */
#include "scenes/WheelView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/GameLevel.h"
#include "engine/anim/Tween.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "input/LineDrawer.h"
#include "input/Pan.h"

namespace {

// Climbs to the topmost node and looks for a Canvas there alone. Canvases on nodes in between are
// passed over.
const engine::Canvas* RootCanvas(const engine::Node& node) {
    const engine::Node* n = &node;
    while (n->parent()) n = n->parent();
    return n->GetComponent<engine::Canvas>();
}

// The wheel on a screen canvas of its own scene, five letters loaded.
class WheelViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Frame::Reset();
        engine::Input::Main().Reset();
        scene = std::make_unique<engine::Scene>(4, "Game");
        screen = &scene->CreateRoot("Canvas");
        screen->AddComponent<engine::Canvas>();
        view = BuildWheelView(*screen);
        GameLevel level;
        // Five different letters, so a disc that copied the wrong slot's letter fails the text
        // comparison.
        level.word = U"كتابن";
        view.pan->Load(level);
        engine::Frame::Step();
    }
    void TearDown() override {
        // Nodes are destroyed and flushed while their scene still exists, and the preference store
        // goes last.
        scene->DestroyAll();
        engine::Frame::Flush();
        scene.reset();
        engine::Tween::Clear();
        engine::Frame::Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }

    std::unique_ptr<engine::Scene> scene;
    engine::Node* screen = nullptr;
    WheelView view;
};

// The marks of a swipe are drawn above the line, each with the letter of its own slot; the
// idle letters stay on the screen's canvas, under whatever panel that canvas lays over them.
TEST_F(WheelViewTest, MarksAboveTheLineIdleLettersOnTheScreenCanvas) {
    const engine::Canvas* screenCanvas = screen->GetComponent<engine::Canvas>();
    for (const engine::Label* letter : view.pan->letterTexts)
        EXPECT_EQ(RootCanvas(letter->node()), screenCanvas);

    // Neither complete nor in slot order: slots 2 and 4 must stay unlit.
    const std::vector<int> selected = {3, 0, 1};
    view.lineDrawer->currentIndexes = selected;
    engine::Frame::Step();

    engine::Node* highlights = scene->Find("WheelLetters/Wheel/Highlights");
    ASSERT_NE(highlights, nullptr);
    const engine::Canvas* marks = RootCanvas(*highlights);
    ASSERT_NE(marks, nullptr);
    EXPECT_GT(marks->sortingOrder(), view.lineRenderer->sortingOrder());
    EXPECT_GE(view.lineRenderer->sortingOrder(), screenCanvas->sortingOrder());

    const auto& discs = highlights->children();
    ASSERT_EQ(discs.size(), 5u);
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        const bool on = std::find(selected.begin(), selected.end(), s) != selected.end();
        EXPECT_EQ(discs[s]->activeSelf(), on);
        if (!on) continue;
        const auto* copy = discs[s]->GetComponentInChildren<engine::Label>(true);
        ASSERT_NE(copy, nullptr);
        // indexes maps a slot to the place of its letter in letterTexts, so slot s cannot be used
        // on letterTexts directly.
        const engine::Label& wheelLetter = *view.pan->letterTexts[view.pan->indexes[s]];
        EXPECT_EQ(copy->text(), wheelLetter.text());
        EXPECT_FALSE(copy->text().empty());
    }
}

}  // namespace
