/*
 * Plays one praise at a time: a request is dropped unless the animator rests in Idle, and an
 * accepted one sets the picture and word before the trigger.
 */
#include "game/Compliment.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

bool Compliment::IsAvailable2Show() const {
    return anim && anim->IsInState("Idle", 0);
}

void Compliment::ShowRandom() {
    if (!IsAvailable2Show() || sprites.empty()) return;
    engine::Random& r = random ? *random : engine::Random::Default();
    ShowIndex(r.Range(0, static_cast<int>(sprites.size())));
}

void Compliment::Show(Type type) {
    if (!IsAvailable2Show()) return;
    ShowIndex(static_cast<int>(type));
}

void Compliment::ShowIndex(int index) {
    // A Type without a sprite shows nothing: with three sprites, Great (3) is dropped.
    if (index < 0 || index >= static_cast<int>(sprites.size())) return;
    shown_ = index;
    if (sRenderer) sRenderer->SetSprite(sprites[index]);
    if (caption && index < static_cast<int>(captions.size())) caption->SetText(captions[index]);
    // Both callers have checked anim through IsAvailable2Show.
    anim->SetTrigger("show");
}

void Compliment::Describe(nlohmann::json& out) const {
    out["shown"] = shown_;
    out["state"] = anim ? anim->currentStateName() : "";
}
