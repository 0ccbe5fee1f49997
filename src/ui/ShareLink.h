#pragma once

#include <string>

#include "engine/core/Component.h"
#include "ui/LinkSettings.h"

// Shares the game's store link as text.
class ShareLink : public engine::Component {
  public:
    bool isProcessing = false;
    std::string link{LinkSettings::kPlayStoreGamePage};

    // Starts a share unless one runs.
    void ButtonShare();
    engine::Routine ShareScreenshot();
    std::string TypeName() const override { return "ShareLink"; }
};
