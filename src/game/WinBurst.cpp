/*
 * Throws the star images outwards from their laid-out places whenever the component is enabled,
 * fading them on the way. One tween per piece drives both position and alpha, and its completion
 * hides the piece and puts it back.
 */
#include "game/WinBurst.h"

#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"

void WinBurst::OnEnable() {
    // Places are read once and again only if the number of stars changes; reading them at each
    // enable could take a mid-flight position as home.
    if (homes_.size() != stars.size()) {
        homes_.clear();
        for (const Star& s : stars)
            homes_.push_back(s.image ? s.image->node().localPosition() : engine::Vec3{});
    }
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::Image* image = stars[i].image;
        if (!image) continue;
        engine::Node& n = image->node();
        engine::Tween::StopAll(n);
        const engine::Vec3 home = homes_[i];
        const engine::Vec2 by = stars[i].by;
        const engine::Color colour = stars[i].colour;
        n.SetLocalPosition(home);
        image->SetColor(colour);
        n.SetActive(true);
        engine::Weak<engine::Image> weak(*image);
        // Each piece keeps its size (one raster) and only moves and fades.
        engine::Tween::Value(
            n, 0, 1,
            [weak, home, by, colour](float t) {
                engine::Image* l = weak.get();
                if (!l) return;
                // Fast at first, then slowing: at t = 0.5 a piece has gone 0.75 of its way and its
                // alpha is about 0.83.
                const float e = 1 - (1 - t) * (1 - t);
                l->node().SetLocalPosition({home.x + by.x * e, home.y + by.y * e, home.z});
                l->SetColor(colour.WithAlpha(t < 0.4f ? 1.0f : (1 - t) / 0.6f));
            },
            seconds * (0.8f + 0.05f * static_cast<float>(i % 5)))
            .SetEase(engine::Ease::Linear)
            .SetDelay(0.03f * static_cast<float>(i))
            .OnComplete([weak, home] {
                if (engine::Image* l = weak.get()) {
                    l->node().SetActive(false);
                    l->node().SetLocalPosition(home);
                }
            });
    }
}
