#pragma once

#include "engine/core/Component.h"

// Plays the loaded scene again (a replay button).
class LoadNextScene : public engine::Component {
  public:
    void loadNext();
    std::string TypeName() const override { return "LoadNextScene"; }
};
