#pragma once

#include "common/AdvertService.h"

// The screens' advert calls, handed to the live advert components.
class NetworkAdvertService : public AdvertService {
  public:
    void showRewardVideo() override;
    void showRewardVideoAdmob() override;
    void Destroy_Banner() override;
    void showAD() override;
};
