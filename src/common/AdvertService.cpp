/*
 * Answers advert calls with a log line and shows nothing. Logging() builds one shared instance on
 * first use, which inherits showAD from the base, so interstitials are logged as well.
 */
#include "common/AdvertService.h"

#include "engine/core/Log.h"

namespace {

class LoggingAdvertService : public AdvertService {
  public:
    void showRewardVideo() override { engine::Log::Info("Adverts: no rewarded video service"); }
    void showRewardVideoAdmob() override {
        engine::Log::Info("Adverts: no rewarded video service");
    }
    void Destroy_Banner() override { engine::Log::Info("Adverts: no banner service"); }
};

}  // namespace

void AdvertService::showAD() {
    engine::Log::Info("Adverts: no interstitial service");
}

AdvertService& AdvertService::Logging() {
    static LoggingAdvertService logging;
    return logging;
}
