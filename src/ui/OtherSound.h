/*
 * Holds clip names as data for other code to read; it plays nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// The scene's other effect clips.
class OtherSound : public engine::Component {
  public:
    std::vector<std::string> audioClips;
    std::string TypeName() const override { return "OtherSound"; }
};
