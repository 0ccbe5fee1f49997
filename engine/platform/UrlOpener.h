#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens a link (web page, store page, mail) in the device's handler for it. Only http, https,
// mailto and market links without control characters or blanks are handed on; anything else
// is refused and logged, so a setting can never smuggle a command line through.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;

    // True when the link was handed to the system.
    bool Open(std::string_view url);
    static bool IsAcceptable(std::string_view url);

    // The process's opener: the desktop one unless another was installed.
    static UrlOpener& Instance();
    static void SetInstance(std::unique_ptr<UrlOpener> opener);

  protected:
    virtual bool OpenAccepted(const std::string& url) = 0;
};

// Hands links to the desktop (SDL_OpenURL: xdg-open started directly, no shell).
class DesktopUrlOpener : public UrlOpener {
  protected:
    bool OpenAccepted(const std::string& url) override;
};

// Keeps the links instead of opening them: tests and headless runs.
class RecordingUrlOpener : public UrlOpener {
  public:
    const std::vector<std::string>& opened() const { return opened_; }
    void Clear() { opened_.clear(); }

  protected:
    bool OpenAccepted(const std::string& url) override;

  private:
    std::vector<std::string> opened_;
};

}  // namespace engine
