#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The calls the game makes to the placement-based advert network: placements are loaded,
// report when their playable state changes, and play with options. Events on the main thread.
class PlacementAdSdk {
  public:
    using Options = std::vector<std::pair<std::string, std::string>>;

    virtual ~PlacementAdSdk() = default;

    virtual void Init(const std::string& appId, const std::vector<std::string>& placements) = 0;
    virtual void LoadAd(const std::string& placement) = 0;
    virtual void PlayAd(const std::string& placement, const Options& options = {}) = 0;
    virtual bool IsAdvertAvailable(const std::string& placement) const = 0;

    Event<std::string> onAdStart;
    // placement, call to action clicked, completed view.
    Event<std::string, bool, bool> onAdFinish;
    Event<std::string, bool> onAdPlayableChanged;
    Event<> onInitialize;
};

}  // namespace engine
