/*
 * Runs the cover's opacity animation and, beside it, timers of the same DURATION that report when
 * a fade is over. GotoScene chains the steps: FadeOut, the scene load in its callback, then
 * OnSceneLoaded, which starts FadeIn. The first fader to wake holds the static instance, and only
 * that one listens for scene loads.
 */
#include "ui/ScreenFader.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "ui/Timer.h"

void ScreenFader::AddStates(engine::Animator& animator, engine::Image& image) {
    // The image's colour at this moment is the full cover; states scale its alpha. A base alpha of
    // 0.8 halfway through a fade gives 0.4.
    const engine::Color base = image.color();
    engine::Image* target = &image;
    auto opacity = [target, base](float a) { target->SetColor(base.WithAlpha(base.a * a)); };
    // The first state is the one the animator rests in.
    animator.AddState(kIdleState, 0).sample = [opacity](float) { opacity(0); };
    // Unlike the in state, this one names no state to follow it; OnSceneLoaded relies on finding
    // the animator still here after the load.
    animator.AddState(kOutState, DURATION).sample = [opacity](float t) { opacity(t); };
    animator.AddState(kInState, DURATION, kIdleState).sample = [opacity](float t) {
        opacity(1 - t);
    };
    animator.AddTransition({}, kFadeOutTrigger, kOutState);
    animator.AddTransition({}, kFadeInTrigger, kInState);
}

void ScreenFader::Awake() {
    if (instance && instance != this) {
        // The persistent object keeps the first fader; a second one has no role.
        engine::Log::Warning("A second screen fader is ignored");
        return;
    }
    instance = this;
    if (!anim) anim = node().GetComponent<engine::Animator>();
    if (cover) cover->SetEnabled(false);
    if (circle) circle->SetActive(false);
}

void ScreenFader::OnEnable() {
    if (instance != this || !engine::SceneManager::instance) return;
    sceneLoaded_ =
        engine::SceneManager::instance->sceneLoaded.Add([this](int) { OnSceneLoaded(); });
}

void ScreenFader::OnDisable() {
    sceneLoaded_.Reset();
}

void ScreenFader::OnDestroy() {
    sceneLoaded_.Reset();
    if (instance == this) instance = nullptr;
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
    if (anim) {
        // A fade-in trigger left unconsumed could otherwise undo the cover just requested.
        anim->ResetTrigger(kFadeInTrigger);
        anim->SetTrigger(kFadeOutTrigger);
    }
    if (cover) cover->SetEnabled(true);
    if (circle) circle->SetActive(true);
    // The callback hangs on this timer, not on the animation, so it also comes when there is no
    // animator.
    Timer::Schedule(*this, DURATION, [done = std::move(onComplete)] {
        if (done) done();
    });
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
    if (anim) {
        anim->ResetTrigger(kFadeOutTrigger);
        anim->SetTrigger(kFadeInTrigger);
    }
    Timer::Schedule(*this, DURATION, [this, done = std::move(onComplete)] {
        // Switched off only after the fade, so the cover takes touches until it is fully clear.
        if (cover) cover->SetEnabled(false);
        if (circle) circle->SetActive(false);
        if (done) done();
    });
}

void ScreenFader::GotoScene(int sceneIndex) {
    FadeOut([sceneIndex] {
        if (engine::SceneManager* scenes = engine::SceneManager::instance) {
            // An index that is not registered is logged by the manager; uncover again then.
            if (!scenes->LoadScene(sceneIndex) && instance) instance->FadeIn();
        }
    });
}

bool ScreenFader::covered() const {
    return cover && cover->enabled();
}

void ScreenFader::OnSceneLoaded() {
    // Scenes loaded without a fade-out find another state here and are left alone.
    if (anim && anim->IsInState(kOutState)) FadeIn();
}
