/*
 * Gives game code one place to find its object templates. Awake publishes the component through
 * the static pointer, and OnDestroy or the destructor withdraws it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class Node;
}

// The game screen's holder of object templates; every field is set by the scene builder.
class MonoUtils : public engine::Component {
  public:
    static MonoUtils* instance;

    engine::Template letter;
    engine::Template cell;
    engine::Template lineWord;
    engine::Node* textFlyTransform = nullptr;
    engine::Template rubyFly;
    engine::Template levelButton;
    engine::Template WordWithHarakat_Button;
    engine::Template HintBtn;
    engine::Template AddcoinEffect;

    ~MonoUtils() override {
        // Clears the pointer only if it is still this object's, because a newer holder may have
        // replaced it in Awake.
        if (instance == this) instance = nullptr;
    }
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    std::string TypeName() const override { return "MonoUtils"; }
};
