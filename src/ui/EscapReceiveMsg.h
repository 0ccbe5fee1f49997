#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "ui/LinkSettings.h"

// On a panel (the home screen's, the game screen's dictionary): the back key closes the panel
// instead of doing what the screen does with it (quitting, pausing).
class EscapReceiveMsg : public engine::Component {
  public:
    // True while a panel carrying this component is shown.
    static inline bool EscapeRecieve = false;
    // The dictionary site's home page, opened by WebsiteLink.
    std::string websiteUrl{LinkSettings::kDictionarySite};

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::string TypeName() const override { return "EscapReceiveMsg"; }

    void WebsiteLink();

    ~EscapReceiveMsg() override;

  private:
    void Forget();
    // Panels shown now: one panel closing leaves the flag on while another is open.
    static inline std::vector<const EscapReceiveMsg*> shown_;
};
