#pragma once

#include <functional>
#include <string>

namespace engine {

// The calls the game makes to the video-advert service: placements that are ready or not, and
// a show with a result callback (called on the main thread).
class VideoAdSdk {
  public:
    enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
    using ResultCallback = std::function<void(ShowResult)>;

    virtual ~VideoAdSdk() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // An empty placement is the service's default one.
    virtual bool IsReady(const std::string& placement) const = 0;
    // A placement that is not ready reports Failed.
    virtual void Show(const std::string& placement, ResultCallback callback) = 0;
    virtual bool isShowing() const = 0;
};

}  // namespace engine
