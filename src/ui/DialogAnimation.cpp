/*
 * Builds a three-state animator whose samplers pose the panel by scale and alpha. Show ends at
 * scale 1 and alpha 1, the Idle pose, and Hide begins there, so the states join without a jump.
 * Attach also hands the animator and the hiding state's name to the dialog, because Dialog::Close
 * looks up the closing length by that name.
 */
#include "ui/DialogAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/Dialog.h"

namespace {

void Pose(engine::Node& panel, engine::CanvasGroup& group, float scale, float alpha) {
    panel.SetLocalScale({scale, scale, 1});
    group.SetAlpha(alpha);
}

}  // namespace

engine::Animator& DialogAnimation::Attach(Dialog& dialog, engine::Node& panel, float showSeconds,
                                          float hideSeconds) {
    auto* group = panel.GetComponent<engine::CanvasGroup>();
    if (!group) group = &panel.AddComponent<engine::CanvasGroup>();
    auto& anim = dialog.node().AddComponent<engine::Animator>();
    engine::Node* p = &panel;

    anim.AddState(Dialog::kIdleState, 0).sample = [p, group](float) { Pose(*p, *group, 1, 1); };
    anim.AddState(kShowState, showSeconds, Dialog::kIdleState).sample = [p, group](float t) {
        const float e = engine::ApplyEase(engine::Ease::OutSine, t);
        // Halfway, e is about 0.71, which gives a scale of about 0.956 at alpha 0.5.
        Pose(*p, *group, 0.85f + 0.15f * e, t);
    };
    anim.AddState(kHideState, hideSeconds).sample = [p, group](float t) {
        const float e = engine::ApplyEase(engine::Ease::OutSine, t);
        Pose(*p, *group, 1.0f - 0.1f * e, 1.0f - t);
    };
    anim.AddTransition(Dialog::kIdleState, Dialog::kShowTrigger, kShowState);
    anim.AddTransition({}, Dialog::kHideTrigger, kHideState);

    dialog.anim = &anim;
    dialog.hidingAnimation = kHideState;
    return anim;
}
