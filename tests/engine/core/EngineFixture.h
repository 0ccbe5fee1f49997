/*
 * Gives engine tests a fresh engine and a component that records its hooks. The fixture resets the
 * global clock, frame, scheduler and log state and installs its own scene manager as the global
 * instance. LoadNow then builds a scene without running a frame, so a test sees the creation hooks
 * first and steps frames itself. A derived fixture that overrides SetUp has to call this one
 * before it loads a scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

// A clean engine per test: clock at zero, empty queues, one scene manager.
class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        scenes = std::make_unique<engine::SceneManager>();
        // Only a plain pointer; the fixture keeps ownership.
        engine::SceneManager::instance = scenes.get();
    }
    void TearDown() override {
        // The instance still points at the manager while its scenes are destroyed. Scheduler and
        // frame state are cleared afterwards, so work queued during that destruction is dropped
        // too.
        scenes.reset();
        engine::SceneManager::instance = nullptr;
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::Time::Reset();
    }

    // Registers and loads a scene built by build, as the frame would at its end.
    engine::Scene& LoadNow(int index, std::function<void(engine::Scene&)> build) {
        scenes->RegisterScene(index, "Scene" + std::to_string(index), std::move(build));
        scenes->LoadScene(index);
        // Stands in for the end of a frame: Awake and OnEnable have run when this returns, Start
        // has not.
        scenes->ApplyPendingLoad();
        return *scenes->activeScene();
    }

    std::unique_ptr<engine::SceneManager> scenes;
};

// Writes "<tag>.<Hook>" for every hook into a shared journal.
class Recorder : public engine::Component {
  public:
    // The journal is held by reference and has to outlive the component, which still writes to it
    // when it is destroyed.
    Recorder(std::vector<std::string>& journal, std::string tag)
        : journal_(journal), tag_(std::move(tag)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so whatever the callback causes appears behind "Update" in the
        // journal.
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    std::function<void()> onUpdate;

  private:
    void Note(const char* hook) { journal_.push_back(tag_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string tag_;
};
