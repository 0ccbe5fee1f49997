/*
 * Keeps one process-wide list of shown layers in the order shown or raised; the destructor hides a
 * layer, so no dangling pointer stays listed.
 */
#include "engine/render/Layer.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Layer*>& shownLayers() {
    static std::vector<Layer*> list;
    return list;
}

}  // namespace

Layer::~Layer() {
    Hide();
}

const std::vector<Layer*>& Layer::Shown() {
    return shownLayers();
}

void Layer::Show() {
    shownLayers().push_back(this);
}

void Layer::Hide() {
    std::erase(shownLayers(), this);
}

void Layer::Raise() {
    auto& list = shownLayers();
    const auto it = std::find(list.begin(), list.end(), this);
    // A hidden layer stays hidden: raising never lists it.
    if (it == list.end()) return;
    list.erase(it);
    list.push_back(this);
}

}  // namespace engine
