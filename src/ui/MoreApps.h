#pragma once

#include <string>

#include "engine/core/Component.h"
#include "ui/LinkSettings.h"

// Opens the maker's page in the store.
class MoreApps : public engine::Component {
  public:
    std::string developerPage{LinkSettings::kPlayStoreDeveloperPage};

    void More_Apps();
    std::string TypeName() const override { return "MoreApps"; }
};
