#pragma once

#include <map>
#include <string>

#include "engine/platform/VideoAdSdk.h"

namespace harf::android {

// The video-advert service through HarfAds.java: readiness is asked of the service each time,
// and a show's result comes back once through OnResult on the game thread.
class AndroidVideoAdSdk : public engine::VideoAdSdk {
  public:
    static AndroidVideoAdSdk* instance;
    AndroidVideoAdSdk();
    ~AndroidVideoAdSdk() override;

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, ResultCallback callback) override;
    bool isShowing() const override { return showing_; }

    // result: 0 failed, 1 skipped, 2 finished (ShowResult's values).
    void OnResult(const std::string& placement, int result);

  private:
    bool showing_ = false;
    std::map<std::string, ResultCallback> pending_;
};

}  // namespace harf::android
