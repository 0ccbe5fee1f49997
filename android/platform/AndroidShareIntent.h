#pragma once

#include "engine/platform/ShareIntent.h"

namespace harf::android {

// The system share sheet: ACTION_SEND with text, or with a file of the files folder handed out
// through the app's FileProvider (HarfActivity.share).
class AndroidShareIntent : public engine::ShareIntent {
  public:
    bool Start(const engine::Intent& intent) override;
};

}  // namespace harf::android
