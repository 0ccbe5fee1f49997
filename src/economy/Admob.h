#pragma once

#include <string>

// Ad-unit ids by platform, kept for the scenes; nothing reads them.
struct Admob {
    std::string androidInterstitial;
    std::string iosInterstitial;
    std::string androidBanner;
    std::string iosBanner;
    std::string androidRewarded;
    std::string iosRewarded;
};
