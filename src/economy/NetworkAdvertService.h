#pragma once

#include "common/AdvertService.h"
#include "engine/core/Component.h"

// The screens' advert calls, handed to the live advert components. It lives on the persistent
// object, whose builder hands it to the dialog controller.
class NetworkAdvertService : public engine::Component, public AdvertService {
  public:
    ~NetworkAdvertService() override;
    void OnDestroy() override;

    void showRewardVideo() override;
    void showRewardVideoAdmob() override;
    void Destroy_Banner() override;
    void showAD() override;

  private:
    // No longer the dialog controller's adverts.
    void Withdraw();
};
