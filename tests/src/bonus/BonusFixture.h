/*
 * Stands up one ExtraWord collector on a bare node tree, so tests can swipe words and read back
 * the list, balance and stored progress. SetUp() and TearDown() swap the process-wide services
 * (preferences, links, log, time, tweens) around each test, because the collector reaches them
 * globally. Make() wires the nodes and callbacks, then steps a frame so the collector starts.
 * After that a test feeds it words, passes time with Seconds() and checks the list through
 * Captions(), ListHeight() and ButtonDrops(). Stored preferences outlive a second Make(), while
 * the old screen's nodes do not.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bonus/ExtraWord.h"
#include "common/MonoUtils.h"
#include "common/Prefs.h"
#include "economy/CurrencyController.h"
#include "engine/anim/Tween.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Utf8.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

inline std::u32string U(std::string_view utf8) {
    return engine::Utf8::Decode(utf8);
}

// A collector with everything the game screen gives it, on a fresh in-memory store, outside
// any scene. Make() builds one; a second Make() is the screen entered again.
class BonusFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Time::Reset();
        auto opener = std::make_unique<engine::RecordingUrlOpener>();
        // Taken before the move: UrlOpener owns the recorder afterwards, and this pointer is good
        // only until TearDown() replaces the instance.
        urls = opener.get();
        engine::UrlOpener::SetInstance(std::move(opener));
        root = std::make_unique<engine::Node>("Root");
        utils = &root->AddChild("MonoUtils").AddComponent<MonoUtils>();
        utils->letter = [](engine::Node& parent) -> engine::Node& {
            engine::Node& n = parent.AddChild("Letter");
            n.AddComponent<engine::Label>();
            return n;
        };
        utils->textFlyTransform = &root->AddChild("TextFly");
        Prefs::currentWorld(1);
        Prefs::currentSubWorld(20);
        Prefs::currentLevel(3);
    }
    // The node tree goes first, while the store and the other services are still installed, so
    // whatever a component does on its way out still finds them.
    void TearDown() override {
        root.reset();
        engine::Tween::Clear();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::Time::Reset();
        engine::UrlOpener::SetInstance(nullptr);
        // A test's factory may capture its locals by reference, so it must not stay installed once
        // the test has ended.
        engine::WebRequest::SetFactory({});
        engine::PreferenceStore::SetInstance(nullptr);
    }

    // wordSet: the random level's or challenge's word set (unset: the controller's).
    ExtraWord& Make(std::function<int()> wordSet = {}) {
        // The pointers and references from the previous Make() are dead after this; only the store
        // carries over.
        if (screen) screen->Destroy();
        engine::Frame::Step();
        screen = &root->AddChild("Screen");
        auto& button = screen->AddChild("Button");
        // The button and the preview lie apart, so a word flying from one to the other has a
        // distance to cover.
        button.SetLocalPosition({2, -3, 0});
        auto& begin = screen->AddChild("Preview");
        begin.SetLocalPosition({0, 1, 0});
        message = &screen->AddChild("Message");
        auto& group = message->AddComponent<engine::CanvasGroup>();
        light = &screen->AddChild("Light");
        light->SetActive(false);
        open = &screen->AddChild("LightOpen");
        open->SetActive(false);
        list = &screen->AddChild("List");
        // The height starts at zero, so what ListHeight() reports later comes from the list having
        // been grown.
        engine::EnsureRectTransform(*list).SetSize({400, 0});
        auto& c = screen->AddChild("ExtraWord").AddComponent<ExtraWord>();
        c.existMessage = message;
        c.existMessageCG = &group;
        c.beginPoint = &begin;
        c.endPoint = &button;
        c.lightEffect = light;
        c.lightOpenEffect = open;
        c.Parent_image = list;
        c.dictionaryPage = "https://dict.example/wiki/";
        c.New_Button = [](engine::Node& parent) -> engine::Node& {
            engine::Node& n = parent.AddChild("WordButton");
            auto& rt = engine::EnsureRectTransform(n);
            // Anchored and pivoted at the top centre, a button keeps its distance from the list's
            // top edge when the list grows taller.
            rt.SetAnchors({0.5f, 1}, {0.5f, 1});
            rt.SetPivot({0.5f, 1});
            rt.SetSize({300, 40});
            n.AddComponent<engine::Button>();
            n.AddChild("Text").AddComponent<engine::Label>();
            return n;
        };
        // Must be set before the frame step below, since the start uses it to choose which stored
        // list to load.
        c.randomWordSet = std::move(wordSet);
        collector = &c;
        engine::Frame::Step();  // Start: the stored list
        return c;
    }

    // The captions of the list's buttons, in order.
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (const auto& b : list->children())
            out.push_back(b->GetComponentInChildren<engine::Label>(true)->text());
        return out;
    }
    float ListHeight() const { return list->GetComponent<engine::RectTransform>()->size().y; }
    // Each button's top edge below the list's top edge.
    std::vector<float> ButtonDrops() const {
        // Both rectangles are in the list's own space with y pointing up, so a lower button gives
        // a larger drop: a top edge at 0 and a button edge at -50 give 50.
        const float top = list->GetComponent<engine::RectTransform>()->rect().yMax();
        std::vector<float> out;
        for (const auto& b : list->children())
            out.push_back(top - b->GetComponent<engine::RectTransform>()->rectInParent().yMax());
        return out;
    }
    static int Counter() {
        return engine::PreferenceStore::Instance().GetInt("LevelAchievements", 0);
    }
    // Adding a half rounds to the nearest frame at 60 a second: 0.32 s is 19.2 frames and steps
    // 19, and 0.35 s steps 21.
    void Seconds(float s) { engine::Frame::Steps(static_cast<int>(s * 60.0f + 0.5f)); }

    // Owns the whole tree; the node and component pointers below only borrow from it.
    std::unique_ptr<engine::Node> root;
    MonoUtils* utils = nullptr;
    engine::Node* screen = nullptr;
    engine::Node* message = nullptr;
    engine::Node* light = nullptr;
    engine::Node* open = nullptr;
    engine::Node* list = nullptr;
    ExtraWord* collector = nullptr;
    engine::RecordingUrlOpener* urls = nullptr;
};
