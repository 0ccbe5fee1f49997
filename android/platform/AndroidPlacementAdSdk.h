#pragma once

#include <string>
#include <vector>

#include "engine/platform/PlacementAdSdk.h"

namespace harf::android {

// The placement network through HarfAds.java; its listener's calls come back through the
// On... members on the game thread and raise the interface's events.
class AndroidPlacementAdSdk : public engine::PlacementAdSdk {
  public:
    static AndroidPlacementAdSdk* instance;
    AndroidPlacementAdSdk();
    ~AndroidPlacementAdSdk() override;

    void Init(const std::string& appId, const std::vector<std::string>& placements) override;
    void LoadAd(const std::string& placement) override;
    void PlayAd(const std::string& placement, const Options& options = {}) override;
    bool IsAdvertAvailable(const std::string& placement) const override;

    // event: "initialize", "start", "finish" (flags: clicked, completed), "playable" (flag).
    void OnEvent(const std::string& event, const std::string& placement, bool first, bool second);
};

}  // namespace harf::android
