#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/AdSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Label;
}

// Controller of the placement network: three placements, the third one rewarded. Kept
// across scenes.
class VungleController : public engine::Component {
  public:
    static inline VungleController* instance = nullptr;
    engine::Label* rewardtext = nullptr;
    std::string VungleAppID;
    std::string PlacementID_1_DEFAULT;
    std::string PlacementID_2_INTERSTITIAL;
    std::string PlacementID_3_REWARD;
    static inline std::string PlacementID1;
    static inline std::string PlacementID2;
    static inline std::string PlacementID3;
    std::string iOSAppID = AdSettings::kPlacementAppId;
    std::string androidAppID = AdSettings::kPlacementAppId;
    std::string windowsAppID = AdSettings::kPlacementAppId;
    std::map<std::string, bool> placements;
    std::vector<std::string> placementIdList;
    bool adInited = false;

    void onInitButton();
    void onPlayPlacement1();
    void onLoadPlacement2();
    void onPlayPlacement2();
    void onLoadPlacement3();
    void onPlayPlacement3();
    bool isVungle_default_Available();
    bool isVungle_interstitial_Available();
    bool isVungle_Reward_Available();

    // Log lines of this network carry a tag and the date.
    static void DebugLog(const std::string& message);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~VungleController() override;
    std::string TypeName() const override { return "VungleController"; }

  private:
    // The placement at position i of the list, or empty when the list is short.
    std::string PlacementAt(std::size_t i) const;
    std::vector<engine::Subscription> handlers_;
};
