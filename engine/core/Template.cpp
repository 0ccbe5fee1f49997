/*
 * Runs a template inside a Frame::BuildScope, which stays open until the template has returned its
 * top node.
 */
#include "engine/core/Template.h"

#include "engine/core/Frame.h"

namespace engine {

Node& Instantiate(const Template& templ, Node& parent) {
    Frame::BuildScope scope;
    return templ(parent);
}

}  // namespace engine
