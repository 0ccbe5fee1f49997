#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"

// A test of the shared services under root: an empty in-memory store, time and frames from
// zero, nothing scheduled; root goes before the store does.
class ServicesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Time::Reset();
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        root.reset();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }

    std::unique_ptr<engine::Node> root;
};
