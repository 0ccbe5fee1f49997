/*
 * Gives dialog tests a scene of their own, built anew for each test. SetUp resets the shared
 * engine state, registers the scenes and loads the first, which runs Build and fills the raw
 * pointers at the end of the class; tests then show dialogs, step frames and read the journal. The
 * listeners refer to the fixture, so TearDown unloads the scenes while it is still whole. Once
 * another scene replaces the first, the pointers are stale until scene 1 is loaded again.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/CPlayerPrefs.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/Dialog.h"
#include "ui/DialogAnimation.h"
#include "ui/DialogController.h"
#include "ui/DialogOverlay.h"
#include "ui/OkDialog.h"
#include "ui/YesNoDialog.h"

// Runs a callback every frame.
class Probe : public engine::Component {
  public:
    // Empty means do nothing, so a test can switch the probe off by assigning nullptr.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// One small scene: a dialog controller, the dimmer, and dialog templates that write every
// event they raise into a journal ("opened:Pause", "closed:Pause", "complete:Pause"), next to
// the controller's own ("dialogs-opened", "dialogs-closed").
class DialogFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Time::Reset();
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Input::Main().Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        scenes = std::make_unique<engine::SceneManager>();
        // Set before the first load, so the manager can already be reached when Build runs.
        engine::SceneManager::instance = scenes.get();
        scenes->RegisterScene(1, "Main", [this](engine::Scene& s) { Build(s); });
        scenes->RegisterScene(2, "Other", [](engine::Scene& s) { s.CreateRoot("Empty"); });
        scenes->LoadScene(1);
        scenes->ApplyPendingLoad();
        Step();
    }
    void TearDown() override {
        // Scenes go first, with the scheduler and the store still in place for whatever components
        // do as they are destroyed; the store goes last.
        scenes->UnloadAll();
        scenes.reset();
        engine::SceneManager::instance = nullptr;
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::Time::Reset();
        engine::Input::Main().Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }

    void Build(engine::Scene& scene) {
        engine::Node& root = scene.CreateRoot("Services");
        controller = &root.AddComponent<DialogController>();
        engine::Node& dim = root.AddChild("Overlay");
        overlayImage = &dim.AddComponent<engine::Image>();
        // Starts off, so OverlayOn() is true only after something has switched the dimmer on.
        overlayImage->SetEnabled(false);
        overlay = &dim.AddComponent<DialogOverlay>();
        controller->onDialogsOpened.AddForever([this] { journal.push_back("dialogs-opened"); });
        controller->onDialogsClosed.AddForever([this] { journal.push_back("dialogs-closed"); });
        // These close with a hiding animation; About below does not. Win gets no template, which
        // one of the tests relies on.
        for (DialogType t :
             {DialogType::Pause, DialogType::Settings, DialogType::Shop, DialogType::HowtoPlay})
            controller->baseDialogs[static_cast<std::size_t>(t)] = Template<Dialog>(t, true);
        controller->baseDialogs[static_cast<std::size_t>(DialogType::About)] =
            Template<Dialog>(DialogType::About, false);
        controller->baseDialogs[static_cast<std::size_t>(DialogType::YesNo)] =
            Template<YesNoDialog>(DialogType::YesNo, true);
        controller->baseDialogs[static_cast<std::size_t>(DialogType::Ok)] =
            Template<OkDialog>(DialogType::Ok, true);
    }

    // A dialog with a panel, a title and a message label, the standard animator (without its
    // hiding state when animatedClose is false) and journal listeners.
    template <class D>
    engine::Template Template(DialogType type, bool animatedClose) {
        // Runs each time a dialog is made, long after Template has returned, hence the copies of
        // type and animatedClose. Each run builds a separate dialog with its own listeners.
        return [this, type, animatedClose](engine::Node& parent) -> engine::Node& {
            const std::string name(DialogTypeName(type));
            engine::Node& n = parent.AddChild(name);
            auto& d = n.AddComponent<D>();
            n.AddComponent<engine::Canvas>();  // each dialog is its own canvas, as in the game
            engine::Node& panel = n.AddChild("Panel");
            engine::Node& title = panel.AddChild("Title");
            title.AddComponent<engine::Label>();
            engine::Node& message = panel.AddChild("Message");
            message.AddComponent<engine::Label>();
            engine::EnsureRectTransform(message).SetSize({540, 160});
            d.title = &title;
            d.message = &message;
            DialogAnimation::Attach(d, panel);
            // Has to follow Attach, so that the animator's hiding state is not put back
            // afterwards; Close then has no animation to wait for.
            if (!animatedClose) d.hidingAnimation.clear();
            d.onDialogOpened.AddForever(
                [this, name](Dialog&) { journal.push_back("opened:" + name); });
            d.onDialogClosed.AddForever(
                [this, name](Dialog&) { journal.push_back("closed:" + name); });
            d.onDialogCompleteClosed.AddForever(
                [this, name] { journal.push_back("complete:" + name); });
            return n;
        };
    }

    Dialog* Show(DialogType type, DialogShow option) {
        // The pointer is returned even if the controller refuses the dialog. A refused one is
        // destroyed by the next frame and must not be used after that.
        Dialog* d = controller->GetDialog(type);
        controller->ShowDialog(d, option);
        return d;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }
    static void Step(int frames = 1) { engine::Frame::Steps(frames); }
    // Adding a half rounds to the nearest frame: 0.05 gives 3 and 0.5 gives 30. Without it, a
    // product just under a whole number would lose a frame.
    static void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // One frame in which the back key went down.
    static void BackKeyFrame() {
        // The first BeginFrame turns the injected key into a press that GetBackDown reports during
        // the Step; the second ends it, so later steps do not see it again.
        engine::Input::Main().InjectBack();
        engine::Input::Main().BeginFrame();
        Step();
        engine::Input::Main().BeginFrame();
    }
    // A copy with the bottom dialog first; later changes to the controller's stack do not reach
    // it.
    std::vector<Dialog*> Stack() const { return controller->dialogs(); }
    bool OverlayOn() const { return overlayImage->enabled(); }

    std::unique_ptr<engine::SceneManager> scenes;
    DialogController* controller = nullptr;
    DialogOverlay* overlay = nullptr;
    engine::Image* overlayImage = nullptr;
    std::vector<std::string> journal;
};
