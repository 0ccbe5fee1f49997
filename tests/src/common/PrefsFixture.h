#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "common/CPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"

// A fresh in-memory store as the game's store, the enciphering switch on, an empty log.
class PrefsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto s = std::make_unique<engine::MemoryPreferenceStore>();
        store = s.get();
        engine::PreferenceStore::SetInstance(std::move(s));
        CPlayerPrefs::useSecure = true;
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::PreferenceStore::SetInstance(nullptr);
        CPlayerPrefs::useSecure = true;
    }
    // The raw string the engine store holds under the key.
    std::string Raw(std::string_view key) const { return store->GetString(key); }
    static bool Logged(const std::string& line) {
        for (const auto& l : engine::Log::All())
            if (l == line) return true;
        return false;
    }

    engine::MemoryPreferenceStore* store = nullptr;
};
