/*
 * Turns reward progress into text: 7 words against 5 give "5/5", 12 give "5/5 ×2", and a target of
 * 0 leaves the bare count.
 */
#include "bonus/ExtraProgress.h"

#include <algorithm>

std::string ExtraProgress::Count(int current, int target) {
    current = std::max(current, 0);
    if (target <= 0) return std::to_string(current);
    return std::to_string(std::min(current, target)) + "/" + std::to_string(target);
}

std::string ExtraProgress::Caption(int current, int target) {
    const int rewards = Waiting(current, target);
    const std::string shown = Count(current, target);
    return rewards > 1 ? shown + " \u00d7" + std::to_string(rewards) : shown;
}
