#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// Base of the scene controllers: keeps the one persistent object alive, counts how often the
// scene was entered and flushes the preference store at the moments a player may leave.
class BaseController : public engine::Component {
  public:
    // Scene settings.
    engine::Template donotDestroyOnLoad;  // the object that persists across scenes
    std::string sceneName;
    std::string music;  // track of the scene
    int numofEnterScene = 0;

    // Plays a music track; the scene builder links the music player (none: nothing plays).
    std::function<void(const std::string& track)> playMusic;

    // Name of the root that carries the persistent object.
    static constexpr const char* kPersistentRoot = "DontDestroyOnLoad";

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    std::string TypeName() const override { return "BaseController"; }
};
