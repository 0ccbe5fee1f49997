#pragma once

// Advert identifiers of the build. They name nobody's account: these are the simulated test
// network's identifiers; a release build sets its own here.
struct AdSettings {
    static constexpr const char* kAdmobAppId = "ca-app-pub-0000000000000000~0000000001";
    static constexpr const char* kAdmobBannerId = "ca-app-pub-0000000000000000/0000000002";
    static constexpr const char* kAdmobInterstitialId = "ca-app-pub-0000000000000000/0000000003";
    static constexpr const char* kAdmobRewardedId = "ca-app-pub-0000000000000000/0000000004";
    // The video service's game id.
    static constexpr const char* kVideoGameId = "1000001";
    static constexpr const char* kPlacementAppId = "000000000000000000000001";
    static constexpr const char* kPlacementDefault = "DEFAULT-0000001";
    static constexpr const char* kPlacementInterstitial = "INTERSTITIAL-0000002";
    static constexpr const char* kPlacementReward = "REWARD-0000003";
};
