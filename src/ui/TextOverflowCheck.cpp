/*
 * Reads how the label was wrapped, stores each line's reversed pieces in strArray, then joins the
 * lines from last to first and writes the result back. For example, the lines "ab-cd" and "ef"
 * become "ef", "cd", "ab", each ended by a newline.
 */
#include "ui/TextOverflowCheck.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Label.h"

void TextOverflowCheck::Start() {
    // The delay lets the label be laid out first, since test works from its wrapped lines.
    Invoke(0.1f, [this] { test(); });
}

void TextOverflowCheck::test() {
    mytext = node().GetComponent<engine::Label>();
    if (!mytext) return;
    const std::vector<engine::TextLine> lines = mytext->lines();
    const std::u32string text = engine::Utf8::Decode(mytext->text());
    loopcount = static_cast<int>(lines.size());
    strArray.assign(lines.size(), std::string());
    engine::Log::Info(std::to_string(loopcount));

    for (int k = 0; k < loopcount; ++k) {
        // Clamped to the decoded length, because substr throws when its start lies past the end.
        const size_t start = std::min<size_t>(lines[k].firstChar, text.size());
        const size_t end =
            k + 1 < loopcount ? std::min<size_t>(lines[k + 1].firstChar, text.size()) : text.size();
        const std::u32string line = text.substr(start, end > start ? end - start : 0);

        // One empty piece to begin with, so back() is valid before any hyphen is met.
        std::vector<std::u32string> pieces(1);
        for (char32_t c : line) {
            if (c == U'-')
                pieces.emplace_back();
            else
                pieces.back().push_back(c);
        }
        std::string reversed;
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
            reversed += engine::Utf8::Encode(*it) + "\n";
        strArray[k] = std::move(reversed);
    }
    test2();
}

void TextOverflowCheck::test2() {
    std::string text;
    for (int k = loopcount - 1; k >= 0; --k) text += strArray[k];
    std::erase(text, '|');
    mytext->SetText(std::move(text));
}
