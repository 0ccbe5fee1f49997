#pragma once

namespace engine {
class Scene;
}

// A scene to look at the whole presentation path: Arabic labels with and without vowel marks,
// a wrapped paragraph put back in reading order, a shaped word on a rounded plate, letter
// circles joined by a polyline, a fill bar, a faded group and a button with a click sound.
void BuildPresentationDemo(engine::Scene& scene);
