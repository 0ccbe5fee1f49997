#include "engine/platform/ScreenCapture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace engine {

namespace {

class NoScreenCapture : public ScreenCapture {
  public:
    bool ReadScreen(std::string& error) override {
        error = "no screen to capture";
        return false;
    }
    bool EncodePng(const std::string&, std::string& error) override {
        error = "no screen was captured";
        return false;
    }
};

std::unique_ptr<ScreenCapture>& Slot() {
    static std::unique_ptr<ScreenCapture> capture;
    if (!capture) capture = std::make_unique<NoScreenCapture>();
    return capture;
}

}  // namespace

ScreenCapture& ScreenCapture::Instance() {
    return *Slot();
}

void ScreenCapture::SetInstance(std::unique_ptr<ScreenCapture> capture) {
    Slot() = std::move(capture);
}

bool PngScreenCapture::ReadScreen(std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path scratch =
        fs::temp_directory_path(ec) / ("harf-capture-" + std::to_string(::getpid()) + ".png");
    if (!writer_ || !writer_(scratch.string(), error)) return false;
    std::ifstream in(scratch, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    fs::remove(scratch, ec);
    if (!in) {
        error = "cannot read the captured frame";
        return false;
    }
    png_ = bytes.str();
    return true;
}

bool PngScreenCapture::EncodePng(const std::string& path, std::string& error) {
    if (png_.empty()) {
        error = "no screen was captured";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(png_.data(), static_cast<std::streamsize>(png_.size()));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
