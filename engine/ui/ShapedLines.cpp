/*
 * Wraps text to a width and shapes it for drawing. Words are gathered greedily from the unshaped
 * text, and each finished line is then shaped on its own. The result joins the lines with '\n', so
 * a label showing it needs no wrapping of its own.
 */
#include "engine/ui/ShapedLines.h"

#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

std::string Shaped(std::string_view text) {
    return ArabicShaper::shape(text, true, false);
}

float Width(std::string_view text, FontFace face, int size) {
    // Measures the shaped form, because that is what gets drawn and its glyphs can differ in width
    // from the raw letters.
    return TextLayout::PreferredWidth(Utf8::Decode(Shaped(text)), face, size);
}

}  // namespace

std::string ShapedLines::Shape(std::string_view text, FontFace face, int size, float width) {
    std::string out;
    auto emit = [&](const std::string& line) {
        if (!out.empty()) out += '\n';
        out += Shaped(line);
    };
    std::size_t start = 0;
    // The <= lets empty text run once and gives a trailing '\n' its empty last line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t pos = 0;
        while (pos < paragraph.size()) {
            std::size_t next = paragraph.find(' ', pos);
            if (next == std::string_view::npos) next = paragraph.size();
            const std::string_view word = paragraph.substr(pos, next - pos);
            pos = next + 1;
            // Skips the gaps left by repeated spaces, so a run of them becomes a single space.
            if (word.empty()) continue;
            std::string candidate =
                line.empty() ? std::string(word) : line + " " + std::string(word);
            // A word too wide by itself is kept whole on its own line, since an empty line accepts
            // any word. A width of zero or less turns wrapping off.
            if (!line.empty() && width > 0 && Width(candidate, face, size) > width) {
                emit(line);
                line = std::string(word);
            } else {
                line = std::move(candidate);
            }
        }
        // Writes the paragraph's last line, or an empty one for a blank paragraph.
        emit(line);
        start = end + 1;
    }
    return out;
}

}  // namespace engine
