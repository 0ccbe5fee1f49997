#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Reads the drawn screen into an image held here, and writes that image as a PNG. The frame
// passes through a private file in the data folder; a PNG appears whole under its name.
class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;

    // Takes the last drawn frame; false (with the reason) when there is no screen to read.
    virtual bool ReadScreen(std::string& error) = 0;
    // The frame last read, as a PNG file.
    virtual bool EncodePng(const std::string& path, std::string& error) = 0;

    // The process's capture; one that always fails until the rendering side installs one.
    static ScreenCapture& Instance();
    static void SetInstance(std::unique_ptr<ScreenCapture> capture);
};

// A capture over a function that writes the current frame to a PNG file (a rendering
// backend's screenshot): the frame read is kept as a PNG in memory.
class PngScreenCapture : public ScreenCapture {
  public:
    using Writer = std::function<bool(const std::string& path, std::string& error)>;
    explicit PngScreenCapture(Writer writer) : writer_(std::move(writer)) {}

    bool ReadScreen(std::string& error) override;
    bool EncodePng(const std::string& path, std::string& error) override;
    const std::string& png() const { return png_; }

  private:
    Writer writer_;
    std::string png_;
};

}  // namespace engine
