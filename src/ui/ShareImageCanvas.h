#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

// Shares a screenshot of the game with a short message.
class ShareImageCanvas : public engine::Component {
  public:
    bool isProcessing = false;
    engine::Image* buttonShare = nullptr;
    std::string mensaje;
    // Local time of the file name; the clock by default.
    std::function<std::tm()> now;

    void ButtonShare() {}
    // Starts the capture routine.
    void shareSceenshot();
    // Captures the screen, writes it as a PNG in the data folder and shares it.
    engine::Routine ShareScreenshot();
    // Only captures the screen.
    engine::Routine ShareScreenshot_take();

    // "yyyy-MM-dd-HHmmss.png".
    static std::string FileName(const std::tm& local);
    // The file of the last share, empty before one.
    const std::string& lastFile() const { return lastFile_; }

    std::string TypeName() const override { return "ShareImageCanvas"; }

  private:
    std::tm LocalNow() const;
    std::string lastFile_;
};
