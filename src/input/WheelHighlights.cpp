/*
 * Draws a disc and a copied letter over each wheel slot that the swipe has selected. Once a frame
 * the selection is compared with what is already shown, and only marks whose state changed are
 * touched. The marks are built hidden, one per slot position, and built anew when the number of
 * positions changes; `discs_`, `letters_` and `shown_` all use the slot as their index.
 */
#include "input/WheelHighlights.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/LineDrawer.h"
#include "input/Pan.h"

void WheelHighlights::Rebuild() {
    for (auto* d : discs_) d->Destroy();
    discs_.clear();
    letters_.clear();
    // Neighbouring marks keep a gap however many letters share the circle.
    const auto& slots = pan->letterLocalPositions;
    float size = discSize;
    // The first two slots stand for the spacing of the whole circle: 100 apart, they bring a
    // `discSize` of 96 down to 78. A lone slot keeps `discSize`.
    if (slots.size() >= 2)
        size = std::min(size, engine::Vec3::Distance(slots[0], slots[1]) * 0.78f);
    for (const auto& p : slots) {
        engine::Node& n = node().AddChild("Mark");
        engine::EnsureRectTransform(n).SetSizeDelta({size, size});
        n.SetLocalPosition(p);
        auto& image = n.AddComponent<engine::Image>();
        image.SetSprite(engine::Renderer::kCircle);
        image.SetColor(accent);
        image.SetRaycastTarget(false);
        engine::Node& letter = n.AddChild("Letter");
        engine::EnsureRectTransform(letter).SetSizeDelta({110, 110});
        auto& label = letter.AddComponent<engine::Label>();
        label.SetFont(engine::FontFace::ArabicBold);
        label.SetColor(selectedText);
        label.SetWrap(false);
        label.SetRaycastTarget(false);
        n.SetActive(false);
        discs_.push_back(&n);
        letters_.push_back(&label);
    }
    // Everything starts as not shown, so a slot that is already selected counts as changed in the
    // same LateUpdate and gets its letter at once.
    shown_.assign(discs_.size(), false);
}

void WheelHighlights::LateUpdate() {
    if (!pan) return;
    if (discs_.size() != pan->letterLocalPositions.size()) Rebuild();
    const LineDrawer* drawer = this->drawer.get();
    for (int s = 0; s < static_cast<int>(discs_.size()); ++s) {
        const bool on =
            drawer && std::find(drawer->currentIndexes.begin(), drawer->currentIndexes.end(), s) !=
                          drawer->currentIndexes.end();
        if (on == shown_[s]) continue;
        shown_[s] = on;
        discs_[s]->SetActive(on);
        if (!on || s >= static_cast<int>(pan->indexes.size())) continue;
        // The copy takes the letter as it stands on the wheel: its text, size, alignment and tilt.
        const int letter = pan->indexes[s];
        if (letter < 0 || letter >= static_cast<int>(pan->letterTexts.size())) continue;
        const engine::Label& source = *pan->letterTexts[letter];
        letters_[s]->SetText(source.text());
        letters_[s]->SetFontSize(source.fontSize());
        letters_[s]->SetAlignment(source.horizontalAlignment(), source.verticalAlignment());
        letters_[s]->node().SetLocalRotationZ(source.node().localRotationZ());
    }
}
