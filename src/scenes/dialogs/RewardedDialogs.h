#pragma once

namespace engine {
class Node;
}

// The rewarded-video dialog: the rubies on offer, a claim button (any close pays), and a
// button for one more video with its countdown.
engine::Node& BuildRewardedVideoDialog(engine::Node& parent);
