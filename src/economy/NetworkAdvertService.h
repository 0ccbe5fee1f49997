#pragma once

#include "common/AdvertService.h"
#include "engine/core/Component.h"

// The screens' advert calls, handed to the live advert components. On the persistent object
// it is the advert service while it lives.
class NetworkAdvertService : public engine::Component, public AdvertService {
  public:
    ~NetworkAdvertService() override;
    void Awake() override;
    void OnDestroy() override;

    void showRewardVideo() override;
    void showRewardVideoAdmob() override;
    void Destroy_Banner() override;
    void showAD() override;
};
