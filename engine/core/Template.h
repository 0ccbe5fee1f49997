#pragma once

#include <functional>

#include "engine/core/Node.h"

namespace engine {

// A template builds a node subtree under parent and returns its top node.
using Template = std::function<Node&(Node& parent)>;

// Builds the template; the Awake/OnEnable hooks of the whole new subtree run after it is
// complete (so components see their siblings), Start on the next frame.
Node& Instantiate(const Template& templ, Node& parent);

}  // namespace engine
