#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CPlayerPrefs.h"
#include "engine/anim/Tween.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/AnswerCheck.h"
#include "input/TextPreview.h"

// Keeps every word the swipe handler hands on.
struct RecordedChecks : AnswerCheck {
    std::vector<std::u32string>* into = nullptr;
    void CheckAnswer(const std::u32string& w) override { into->push_back(w); }
};

// A root canvas with a word preview on it, an in-memory preference store and fresh engine
// clocks; pointer frames are injected through the process's input as the backend would.
class InputRig : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        auto s = std::make_unique<engine::MemoryPreferenceStore>();
        // Taken before the move, which leaves s empty.
        store = s.get();
        engine::PreferenceStore::SetInstance(std::move(s));
        CPlayerPrefs::useSecure = true;
        engine::Frame::Reset();
        engine::Tween::Clear();
        engine::Time::Reset();
        engine::Input::Main().Reset();

        root = std::make_unique<engine::Node>("Canvas");
        root->AddComponent<engine::Canvas>();
        engine::Node& p = root->AddChild("TextPreview");
        engine::Node& content = p.AddChild("Content");
        content.AddComponent<engine::CanvasGroup>();
        engine::Node& plate = content.AddChild("Plate");
        engine::EnsureRectTransform(plate).SetSizeDelta({150, 76});
        plate.AddComponent<engine::Image>();
        engine::Node& text = content.AddChild("Text");
        engine::EnsureRectTransform(text).SetSizeDelta({600, 76});
        engine::Node& shown = content.AddChild("ConectText");
        engine::EnsureRectTransform(shown).SetSizeDelta({600, 76});
        preview = &p.AddComponent<TextPreview>();
        // The preview's references are wired by hand to the nodes built above, the part a loaded
        // scene would otherwise play.
        preview->content = &content;
        preview->backgroundRT = plate.GetComponent<engine::RectTransform>();
        preview->textRT = text.GetComponent<engine::RectTransform>();
        preview->text = &text.AddComponent<engine::Label>();
        preview->ConectText = &shown.AddComponent<engine::Label>();
        // Hidden last, once everything is wired. The preview's own node stays active; only its
        // content is switched.
        content.SetActive(false);
    }
    void TearDown() override {
        // Destroyed the engine's way, so the components' instance pointers are let go.
        root->Destroy();
        // Flushed before root.reset(), so the engine is done with the nodes when the owning
        // pointer lets go.
        engine::Frame::Flush();
        root.reset();
        engine::Tween::Clear();
        engine::Frame::Reset();
        engine::Input::Main().Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }

    // Canvas units (origin bottom-left) to the world plane.
    static engine::Vec3 World(engine::Vec2 canvas) { return engine::Canvas::CanvasToWorld(canvas); }

    // One frame with the pointer event at a canvas point.
    enum class Ptr { Down, Move, Up, None };
    // The point is given from the bottom-left and flipped to the top-left origin that the input
    // expects. BeginFrame must stand between injection and Step, or the step would run without the
    // event. With None the point is ignored.
    void FrameWith(Ptr kind, engine::Vec2 canvas = {}) {
        auto& in = engine::Input::Main();
        const engine::Vec2 screen = engine::Canvas::ToTopLeft(canvas);
        if (kind == Ptr::Down) in.InjectPointerDown(screen);
        if (kind == Ptr::Move) in.InjectPointerMove(screen);
        if (kind == Ptr::Up) in.InjectPointerUp(screen);
        in.BeginFrame();
        engine::Frame::Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameWith(Ptr::None);
    }

    // Not owned: the store belongs to PreferenceStore and is gone after TearDown.
    engine::MemoryPreferenceStore* store = nullptr;
    std::unique_ptr<engine::Node> root;
    // Owned by the tree under root.
    TextPreview* preview = nullptr;
};
