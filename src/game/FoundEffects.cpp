/*
 * Plays the short show over an answer row once its letters have landed. RowFound only schedules;
 * after the delay Land counts the row, makes it hop and chooses between a small burst and the
 * full-wheel show of glow, wide sparks, stars and sound. Each spark, star or glow is a child of
 * this component's node, made by Piece and handed to Fly, which moves it, fades it and destroys it
 * at the end. Positions taken from the row are used unconverted for these children, so both must
 * keep one origin.
 */
#include "game/FoundEffects.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Cell.h"
#include "game/LineWord.h"
#include "ui/Palette.h"

namespace {

constexpr float kPi = 3.1415927f;

// A node of the effects layer at a point of it, of a fixed size: its raster is made once and
// it only moves and fades.
engine::Node& Piece(engine::Node& layer, const char* name, engine::Vec2 at, engine::Vec2 size) {
    engine::Node& n = layer.AddChild(name);
    auto& rt = engine::EnsureRectTransform(n);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSize(size);
    n.SetLocalPosition({at.x, at.y, 0});
    return n;
}

// Flies from `from` by `by` over `seconds`, fading over its second half (all along: `fadeAll`),
// then is destroyed.
void Fly(engine::Node& n, engine::Color color, engine::Vec2 from, engine::Vec2 by, float seconds,
         std::function<void(engine::Color)> paint, bool fadeAll = false) {
    // The callbacks can run after the node is gone, so they hold it weakly. `paint` carries a bare
    // image pointer and is therefore called only once the node has proved alive.
    engine::Weak<engine::Node> weak(n);
    engine::Tween::Value(
        n, 0, 1,
        [weak, color, from, by, paint, fadeAll](float t) {
            engine::Node* self = weak.get();
            if (!self) return;
            const float e = 1 - (1 - t) * (1 - t);  // out quad: quick off the row, then drifting
            self->SetLocalPosition({from.x + by.x * e, from.y + by.y * e, 0});
            // At t = 0.75 the default fade leaves 0.5 of the opacity, `fadeAll` 0.25. It
            // multiplies the colour's own alpha, so a half-transparent piece starts at half, not
            // full.
            const float left = fadeAll ? 1 - t : (t < 0.5f ? 1.0f : (1 - t) * 2);
            paint(color.WithAlpha(color.a * left));
        },
        seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([weak] {
            if (engine::Node* self = weak.get()) self->Destroy();
        });
}

}  // namespace

// The last letter starts 0.1 s after each one before it, then needs its flight: five letters give
// 0.4 s plus kFlightTime. Zero letters count as one, so the delay never drops below a flight.
float FoundEffects::LandingTime(int letters) {
    return 0.1f * static_cast<float>(std::max(letters - 1, 0)) + Cell::kFlightTime;
}

void FoundEffects::RowFound(LineWord& row, bool fullWheel, float landsIn) {
    // The row may be destroyed during the delay; then nothing plays and neither counter moves.
    engine::Weak<LineWord> weak(row);
    Invoke(landsIn, [this, weak, fullWheel] {
        if (LineWord* r = weak.get()) Land(*r, fullWheel);
    });
}

void FoundEffects::Land(LineWord& row, bool fullWheel) {
    ++landed_;
    const engine::Vec3 origin = row.node().localPosition();
    const float width = row.lineWidth, height = row.cellSize;
    // The row's local position is its lower-left corner, so half its width and height lead to the
    // middle.
    const engine::Vec2 centre{origin.x + width / 2, origin.y + height / 2};
    Hop(row.node());
    if (!fullWheel) {
        Sparks(centre, width, height, kSparks, false);
        return;
    }
    ++fullWheelLanded_;
    // Reaches 14 units past the row on every side. It is added before the sparks and stars, so
    // they come later among the children and lie above it.
    Glow(centre, {width + 28, height + 28});
    Sparks(centre, width, height, kFullWheelSparks, true);
    Stars(centre, width);
    if (playFullWheel) playFullWheel();
}

void FoundEffects::Hop(engine::Node& row) {
    engine::Tween::StopAll(row);
    const engine::Vec3 base = row.localPosition();
    engine::Weak<engine::Node> weak(row);
    // Up, a little below its place and back, dying away: a spring let go.
    engine::Tween::Value(
        row, 0, 1,
        [weak, base](float t) {
            if (engine::Node* r = weak.get()) {
                // With a height of 12, t = 0.2 gives about 7.7 up and t = 0.6 about 1.9 below. The
                // squared factor is zero at t = 1, so the row ends exactly on `base`.
                const float y = kHopHeight * std::sin(2.5f * kPi * t) * (1 - t) * (1 - t);
                r->SetLocalPosition({base.x, base.y + y, base.z});
            }
        },
        kHopTime)
        .SetEase(engine::Ease::Linear);
}

void FoundEffects::Sparks(engine::Vec2 centre, float width, float height, int count, bool wide) {
    const engine::Color colours[] = {Palette::Accent, Palette::Cream, Palette::Accent,
                                     Palette::Ruby};
    for (int i = 0; i < count; ++i) {
        // Spread along the row, thrown up and down in turn, the outer ones outwards.
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        const float side = i % 2 ? -1.0f : 1.0f;
        const engine::Vec2 from{centre.x + along * width * 0.9f, centre.y + side * height * 0.3f};
        const float reach = wide ? 90.0f : 45.0f;
        // The `i % 3` term varies the throw so the sparks don't move as one line: with a reach of
        // 45 they travel 31.5, 45 or 58.5 units vertically.
        const engine::Vec2 by{along * reach * 1.6f, side * (reach * (0.7f + 0.3f * (i % 3)))};
        const float size = wide ? 16.0f : 12.0f;
        engine::Node& spark = Piece(node(), "Spark", from, {size, size});
        auto& image = spark.AddComponent<engine::Image>();
        image.SetSprite("@circle");
        image.SetRaycastTarget(false);
        const engine::Color colour = colours[i % 4];
        image.SetColor(colour);
        // The image belongs to the spark's node, so the pointer holds for as long as Fly finds
        // that node alive.
        engine::Image* painted = &image;
        Fly(spark, colour, from, by, kSparkTime * (wide ? 1.4f : 1.0f),
            [painted](engine::Color c) { painted->SetColor(c); });
    }
}

void FoundEffects::Stars(engine::Vec2 centre, float width) {
    for (int i = 0; i < kFullWheelStars; ++i) {
        // Fans the stars evenly from 27 to 153 degrees, 25.2 apart for six, so all of them rise.
        // The divisor needs at least two stars.
        const float angle = kPi * (0.15f + 0.7f * static_cast<float>(i) / (kFullWheelStars - 1));
        const engine::Vec2 from{centre.x + std::cos(angle) * width * 0.3f, centre.y};
        const engine::Vec2 by{std::cos(angle) * 120.0f, std::sin(angle) * 110.0f};
        // Chips and discs, not text: pieces of light, as a burst has them.
        const engine::Vec2 size = i % 2 ? engine::Vec2{14, 30} : engine::Vec2{24, 24};
        engine::Node& star = Piece(node(), "Star", from, size);
        auto& image = star.AddComponent<engine::Image>();
        image.SetSprite(i % 2 ? "@rounded:5" : "@circle");
        image.SetRaycastTarget(false);
        const engine::Color colour = i % 3 == 1 ? Palette::Ruby
                                     : i % 2    ? Palette::Cream
                                                : Palette::Accent;
        image.SetColor(colour);
        engine::Image* painted = &image;
        // At 0.9 s the stars outlast the wide sparks (0.7 s) and the glow (0.8 s).
        Fly(star, colour, from, by, kSparkTime * 1.8f,
            [painted](engine::Color c) { painted->SetColor(c); });
    }
}

// Stays in place, with no travel, and fades from its first moment, starting at half opacity.
void FoundEffects::Glow(engine::Vec2 centre, engine::Vec2 size) {
    engine::Node& glow = Piece(node(), "Glow", centre, size);
    auto& image = glow.AddComponent<engine::Image>();
    image.SetSprite("@rounded:22");
    image.SetRaycastTarget(false);
    const engine::Color colour = Palette::Accent.WithAlpha(0.5f);
    image.SetColor(colour);
    engine::Image* painted = &image;
    Fly(
        glow, colour, centre, {0, 0}, kGlowTime,
        [painted](engine::Color c) { painted->SetColor(c); }, true);
}
