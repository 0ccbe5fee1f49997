#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a share hands to another application: an action, a content type and extras (text,
// subject, a file address under "EXTRA_STREAM").
struct Intent {
    std::string action;
    std::string type;
    std::map<std::string, std::string> extras;

    static constexpr const char* ACTION_SEND = "ACTION_SEND";
    static constexpr const char* EXTRA_STREAM = "EXTRA_STREAM";
    static constexpr const char* EXTRA_TEXT = "EXTRA_TEXT";
    static constexpr const char* EXTRA_SUBJECT = "EXTRA_SUBJECT";
};

// Starts share intents on the device.
class ShareIntent {
  public:
    virtual ~ShareIntent() = default;

    // True when some application took the intent.
    virtual bool Start(const Intent& intent) = 0;

    // The process's share target: the desktop one unless another was installed.
    static ShareIntent& Instance();
    static void SetInstance(std::unique_ptr<ShareIntent> share);
};

// The desktop has no share sheet: the shared item is kept in the "shared" folder of the data
// folder (a shared file copied there, every intent appended to shares.jsonl) and logged.
class DesktopShareIntent : public ShareIntent {
  public:
    bool Start(const Intent& intent) override;
    // Where shared items go.
    static std::string Folder();
};

// Keeps the intents; for tests.
class RecordingShareIntent : public ShareIntent {
  public:
    bool accept = true;
    const std::vector<Intent>& started() const { return started_; }
    bool Start(const Intent& intent) override {
        started_.push_back(intent);
        return accept;
    }

  private:
    std::vector<Intent> started_;
};

}  // namespace engine
