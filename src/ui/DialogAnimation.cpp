#include "ui/DialogAnimation.h"

#include <memory>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/Dialog.h"

namespace {

// Past its place and back: the card settles rather than stops.
float OutBack(float t) {
    const float c1 = 1.2f, c3 = c1 + 1, u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

// Slid rather than grown or faded: a software renderer draws a panel that moves from the
// textures it already has at full speed, while every step of a size or an opacity is a new
// raster or a modulated blend of the whole card (3 to 4 ms a frame at 720 x 1280).
struct Slide {
    engine::Node* panel;
    engine::CanvasGroup* group;
    std::optional<engine::Vec3> home;

    void Pose(float offset, bool shown) {
        if (!home) home = panel->localPosition();
        panel->SetLocalPosition({home->x, home->y + offset, home->z});
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
};

}  // namespace

engine::Animator& DialogAnimation::Attach(Dialog& dialog, engine::Node& panel, float showSeconds,
                                          float hideSeconds) {
    auto* group = panel.GetComponent<engine::CanvasGroup>();
    if (!group) group = &panel.AddComponent<engine::CanvasGroup>();
    auto& anim = dialog.node().AddComponent<engine::Animator>();
    auto slide = std::make_shared<Slide>(Slide{&panel, group, std::nullopt});

    anim.AddState(Dialog::kIdleState, 0).sample = [slide](float) { slide->Pose(0, true); };
    anim.AddState(kShowState, showSeconds, Dialog::kIdleState).sample = [slide](float t) {
        const float e = OutBack(t);
        slide->Pose(-kRise * (1 - e), true);
    };
    // The dimmer goes as the closing starts, so the whole screen is drawn again then; the card
    // goes with it rather than sliding over a screen that is being redrawn around it.
    anim.AddState(kHideState, hideSeconds).sample = [slide](float) { slide->Pose(0, false); };
    anim.AddTransition(Dialog::kIdleState, Dialog::kShowTrigger, kShowState);
    anim.AddTransition({}, Dialog::kHideTrigger, kHideState);

    dialog.anim = &anim;
    dialog.hidingAnimation = kHideState;
    return anim;
}
