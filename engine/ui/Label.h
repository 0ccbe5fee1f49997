#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/FontRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// Text drawn in the node's rectangle. The text is drawn as given (left to right, no joining):
// Arabic goes through the shaper first. Layout is lazy and works without a window; the
// renderer re-rasterises only when renderVersion() changes (text, font, size or width).
class Label : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    FontFace font() const { return font_; }
    void SetFont(FontFace face);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    HAlign horizontalAlignment() const { return hAlign_; }
    VAlign verticalAlignment() const { return vAlign_; }
    void SetAlignment(HAlign h, VAlign v);
    // Wrap at the rectangle's width (else only '\n' breaks lines).
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    // Between lines, in font sizes (TextLayout::Build); 0 is the font's own line skip.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    // Lays the text out now, for the rectangle as it is.
    void ForceMeshUpdate();
    // The laid-out lines, each with the index of its first character (code points).
    const std::vector<TextLine>& lines();
    int lineCount() { return static_cast<int>(lines().size()); }
    // Width of the text on one line per '\n'.
    float preferredWidth();
    float preferredHeight();
    const TextLayout& layout();

    // Changes whenever the rasterised text would differ.
    std::uint64_t renderVersion();

    std::string TypeName() const override { return "Label"; }
    void Describe(nlohmann::json& out) const override;

  private:
    float RectWidth() const;
    void Invalidate() { dirty_ = true; }

    std::string text_;
    FontFace font_ = FontFace::ArabicUi;
    int fontSize_ = 36;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Middle;
    bool wrap_ = true;
    float lineSpacing_ = TextLayout::kLineSpacing;

    bool dirty_ = true;
    float laidOutWidth_ = -1;
    std::uint64_t version_ = 0;
    TextLayout layout_;
};

}  // namespace engine
