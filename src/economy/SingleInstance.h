#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

// The advert components are single-instance: the first copy registers, a later copy removes
// its own object. True when self is (now) the registered one.
template <class T>
bool RegisterSingle(T*& instance, T& self) {
    if (instance && instance != &self) {
        self.node().Destroy();
        return false;
    }
    instance = &self;
    return true;
}

template <class T>
void UnregisterSingle(T*& instance, T& self) {
    if (instance == &self) instance = nullptr;
}

// Moves the component's object to the objects that outlive scene loads, unless it is there.
inline void KeepAcrossScenes(engine::Component& self) {
    auto* scenes = engine::SceneManager::instance;
    if (scenes && self.node().scene() && self.node().scene() != &scenes->persistentScene())
        scenes->DontDestroyOnLoad(self.node());
}
