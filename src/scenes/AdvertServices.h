#pragma once

namespace engine {
class Node;
}  // namespace engine

// The advert components (facade, the three network controllers, the rewarded video), the
// network clock, the advert overlay of the simulated network, the sharing components and the
// rewarded-video dialog template, under the persistent object. Installs the screens' advert
// calls. Call it once, from the persistent services.
void BuildAdvertServices(engine::Node& persistent);
