/*
 * Keeps clips as a plain list of strings on a component, without playing them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// The scene's button clips.
class ButtonSound : public engine::Component {
  public:
    std::vector<std::string> audioClips;
    std::string TypeName() const override { return "ButtonSound"; }
};
