#pragma once

namespace engine {
class Node;
}

// Fills the object that outlives scene loads with the shared services: the dialog controller
// with its templates and the dimmer, the sound player and the music player. Call it on the
// persistent object's node when that object is first made.
void BuildPersistentServices(engine::Node& persistent);

// The template a scene's controller makes the persistent object from: a "Services" child of
// parent, filled by BuildPersistentServices.
engine::Node& PersistentServicesObject(engine::Node& parent);

// The persistent object with its services, made now when no scene controller has made it yet
// (the driver, screenshots, scenes without a controller).
engine::Node& EnsurePersistentServices();
