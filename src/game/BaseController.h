#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "ui/Music.h"

// Base of the scene controllers: keeps the one persistent object alive, counts how often the
// scene was entered and flushes the preference store at the moments a player may leave.
class BaseController : public engine::Component {
  public:
    // Scene settings.
    engine::Template donotDestroyOnLoad;  // the object that persists across scenes
    std::string sceneName;
    Music::Type music = Music::Type::None;  // track of the scene
    int numofEnterScene = 0;

    // Name of the root that carries the persistent object.
    static constexpr const char* kPersistentRoot = "DontDestroyOnLoad";

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    std::string TypeName() const override { return "BaseController"; }
};
