#pragma once

namespace engine {
class Node;
}
class ScreenFader;

// Sorting order of the fader's canvas: above every screen and dialog.
inline constexpr int kScreenFaderSortingOrder = 1000;

// The screen fader under parent (the persistent object): a canvas above everything, the
// covering image that also takes every touch while the screen is covered, a circle in the
// middle and the fader's animator.
ScreenFader& BuildScreenFader(engine::Node& parent);
