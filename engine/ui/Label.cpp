/*
 * Holds a label's text settings and lays the text out lazily. Setters that change a value call
 * Invalidate, and the next call to layout() rebuilds through ForceMeshUpdate, which also raises
 * the version. Setting an equal value returns early and so costs no rebuild.
 */
#include "engine/ui/Label.h"

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Label::SetFont(FontFace face) {
    if (face == font_) return;
    font_ = face;
    Invalidate();
}

void Label::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Label::SetAlignment(HAlign h, VAlign v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    Invalidate();
}

void Label::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    Invalidate();
}

void Label::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Invalidate();
}

float Label::RectWidth() const {
    const auto* rect = node().GetComponent<RectTransform>();
    return rect ? rect->size().x : 0;
}

void Label::ForceMeshUpdate() {
    // Remembered so that layout() can notice a later change of the rectangle's width.
    laidOutWidth_ = RectWidth();
    layout_.Build(Utf8::Decode(text_), font_, fontSize_, laidOutWidth_, wrap_, lineSpacing_);
    dirty_ = false;
    ++version_;
}

const TextLayout& Label::layout() {
    // Width matters only when wrapping: a wrapped label laid out at 300 and now 280 wide is
    // rebuilt, an unwrapped one is not.
    if (dirty_ || (wrap_ && RectWidth() != laidOutWidth_)) ForceMeshUpdate();
    return layout_;
}

const std::vector<TextLine>& Label::lines() {
    return layout().lines();
}

float Label::preferredWidth() {
    // Measured afresh on each call, without the stored layout or the wrap setting.
    return TextLayout::PreferredWidth(Utf8::Decode(text_), font_, fontSize_);
}

float Label::preferredHeight() {
    return layout().height();
}

std::uint64_t Label::renderVersion() {
    layout();
    return version_;
}

void Label::Describe(nlohmann::json& out) const {
    Graphic::Describe(out);
    out["text"] = text_;
    out["fontSize"] = fontSize_;
    // A const method cannot rebuild the layout, so a stale line count is left out.
    if (!dirty_) out["lines"] = layout_.lines().size();
}

}  // namespace engine
