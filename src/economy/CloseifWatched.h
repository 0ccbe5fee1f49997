#pragma once

#include "engine/core/Component.h"

// Closes the dialog on its own object (a button's action).
class CloseifWatched : public engine::Component {
  public:
    void Close();
    std::string TypeName() const override { return "CloseifWatched"; }
};
