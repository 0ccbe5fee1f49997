#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

// Shows, every frame, the plain preference value stored under "custom" (empty when absent).
class setmytext : public engine::Component {
  public:
    static constexpr const char* kKey = "custom";

    // Where the value comes from; the engine preference store unless a test sets another.
    std::function<std::string()> source;

    void Update() override;
    std::string TypeName() const override { return "setmytext"; }
};
