/*
 * Gives home screen tests a clean set of the engine's global services and the means to step them
 * by hand. SetUp installs an empty store and resets clock, scheduler, input and log; TearDown
 * undoes this in an order that lets the node tree go first. Tests put their tree in root, run
 * frames, and read the outcome from preferences or from the loaded scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/CPlayerPrefs.h"
#include "common/PrefCatalog.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPreferenceStore.h"

// An in-memory store, a seeded random source, a fresh frame clock and a scene manager whose
// scenes are empty, so scene requests can be seen.
class HomeFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        CPlayerPrefs::useSecure = true;
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Time::Reset();
        engine::Input::Main().Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        random.Seed(11);
        scenes = std::make_unique<engine::SceneManager>();
        for (int i = 1; i <= 4; ++i)
            scenes->RegisterScene(i, "Scene" + std::to_string(i), [](engine::Scene&) {});
    }
    void TearDown() override {
        // The tree goes while scenes, scheduler, input and store still exist, so components can
        // still reach them as they are destroyed. The store is removed last.
        root.reset();
        scenes->UnloadAll();
        scenes.reset();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::Input::Main().Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }

    // One frame, with the input drained first as the application does.
    void Frame() {
        engine::Input::Main().BeginFrame();
        engine::Frame::Step();
        // Runs after the step, so a scene requested during a frame is loaded by the end of that
        // same frame.
        scenes->ApplyPendingLoad();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Gives -1 as long as no scene has been loaded.
    int LoadedIndex() const { return scenes->activeScene() ? scenes->activeSceneIndex() : -1; }

    static int Int(const PrefKey& key) { return PrefCatalog::GetInt(key); }
    static void Set(const PrefKey& key, int v) { PrefCatalog::SetInt(key, v); }
    // The number is joined to the key name, so challenge 3 is read from Daily3.
    static int Daily(int n) {
        return PrefCatalog::GetInt(PrefCatalog::DailyChallenge,
                                   PrefCatalog::Key(PrefCatalog::DailyChallenge, n));
    }

    // Components keep its address. Declared before root, it is also destroyed after it.
    engine::Random random;
    std::unique_ptr<engine::SceneManager> scenes;
    std::unique_ptr<engine::Node> root;
};
