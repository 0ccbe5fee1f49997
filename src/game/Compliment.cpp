/*
 * Shows one praise at a time, as a picture, a caption or both. The public Show methods first check
 * that the animator rests in Idle, so a request made during a running praise is dropped, not
 * queued. They then pick an index and hand it to ShowIndex, which sets the content before firing
 * the animation.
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

// Four letters give Fourhit and the three plain praises; six give the plain ones, Excellent and
// Awesome. The list is never empty, so ShowFor can index it without a check.
std::vector<Compliment::Type> Compliment::Fitting(int letters, bool fullWheel) {
    if (fullWheel) return {Type::Excellent, Type::Awesome};
    std::vector<Type> out;
    if (letters == 3) out.push_back(Type::Threehit);
    if (letters == 4) out.push_back(Type::Fourhit);
    for (Type plain : {Type::GoodJob, Type::Great, Type::Welldone}) out.push_back(plain);
    if (letters >= 5) {
        out.push_back(Type::Excellent);
        out.push_back(Type::Awesome);
    }
    return out;
}

void Compliment::ShowFor(int letters, bool fullWheel) {
    if (!IsAvailable2Show()) return;
    const std::vector<Type> fitting = Fitting(letters, fullWheel);
    engine::Random& r = random ? *random : engine::Random::Default();
    ShowIndex(static_cast<int>(
        fitting[static_cast<std::size_t>(r.Range(0, static_cast<int>(fitting.size())))]));
}

void Compliment::Show(Type type) {
    if (!IsAvailable2Show()) return;
    ShowIndex(static_cast<int>(type));
}

// An index without a sprite entry shows nothing, even if it has a caption. anim is used unchecked
// because the callers have passed IsAvailable2Show.
void Compliment::ShowIndex(int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return;
    shown_ = index;
    if (sRenderer) sRenderer->SetSprite(sprites[index]);
    if (caption && index < static_cast<int>(captions.size())) caption->SetText(captions[index]);
    anim->SetTrigger("show");
}
