/*
 * Gives each test that derives from it clean global engine state and a generator seeded with 7, so
 * runs repeat. A test calls Controller() once SetUp has run, then advances frames with Seconds()
 * and reads or writes preferences through the static helpers. TearDown destroys the node tree
 * before it clears the globals.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../data/DataTestSupport.h"
#include "common/CPlayerPrefs.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "data/LevelDatabase.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "game/MainController.h"

// A game screen controller on the fixture database, with an in-memory store, a seeded random
// source and the dialogs it opens recorded.
class GameScreenFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        CPlayerPrefs::useSecure = true;
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Time::Reset();
        engine::Log::Clear();
        random.Seed(7);
    }
    void TearDown() override {
        // The nodes go first, while the scheduler and the store still exist for whatever their
        // destruction touches.
        root.reset();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }

    // The controller, awake (database open) but not started.
    MainController& Controller() {
        root = std::make_unique<engine::Node>("GameScene");
        // Inactive until the pointers and the dialog hook are set, because activation wakes the
        // controller and waking uses the database.
        root->SetActive(false);
        MainController& c = root->AddComponent<MainController>();
        c.database = &database;
        c.random = &random;
        c.showDialog = [this](DialogType type, DialogShow) { dialogs.push_back(type); };
        root->SetActive(true);
        return c;
    }

    static int Int(const PrefKey& key) { return PrefCatalog::GetInt(key); }
    static void Set(const PrefKey& key, int v) { PrefCatalog::SetInt(key, v); }
    static void Campaign(int world, int subWorld, int level) {
        Prefs::currentWorld(world);
        Prefs::currentSubWorld(subWorld);
        Prefs::currentLevel(level);
    }
    // Counts 60 frames to a second, rounded to the nearest: 0.6 s gives 36.
    static void Seconds(float s) { engine::Frame::Steps(static_cast<int>(s * 60.0f + 0.5f)); }

    datatest::Folders folders;
    // The controller points to the database and the random source, so both are declared before
    // root and outlive it.
    LevelDatabase database;
    engine::Random random;
    std::unique_ptr<engine::Node> root;
    std::vector<DialogType> dialogs;
};
