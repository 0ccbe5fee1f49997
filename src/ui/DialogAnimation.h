#pragma once

namespace engine {
class Animator;
class Node;
}  // namespace engine

class Dialog;

// The animator every dialog template carries: "Idle" at rest, "show" plays the opening and
// returns to "Idle", "hide" plays the closing, whose length is the dialog's close delay.
// The panel rises into place with a little overshoot, and is gone as the closing starts.
struct DialogAnimation {
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kHideState = "Hide";
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kHideSeconds = 0.2f;
    // Canvas units the panel rises from below its place.
    static constexpr float kRise = 90;

    // Adds the animator to dialog's node, animating panel (a child with a CanvasGroup added
    // when missing), and names the hiding state on the dialog.
    static engine::Animator& Attach(Dialog& dialog, engine::Node& panel,
                                    float showSeconds = kShowSeconds,
                                    float hideSeconds = kHideSeconds);
};
