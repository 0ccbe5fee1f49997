/*
 * Joins the words of a shape command into one text, peels its trailing flags off and returns the
 * shaped text as JSON.
 */
#include "engine/render/RenderCommands.h"

#include <stdexcept>

#include "engine/platform/ArabicShaper.h"

namespace engine {

nlohmann::json RenderCommands::Shape(const Args& args) {
    size_t end = args.size();
    bool plain = false, hindu = false;
    // Stops at the first word, so "shape plain" shapes the word itself.
    while (end > 1 && (args[end - 1] == "plain" || args[end - 1] == "hindu")) {
        (args[end - 1] == "plain" ? plain : hindu) = true;
        --end;
    }
    if (end == 0) throw std::invalid_argument("usage: shape TEXT [plain] [hindu]");
    std::string text;
    for (size_t i = 0; i < end; ++i) text += (i ? " " : "") + args[i];
    return {{"text", ArabicShaper::shape(text, !plain, hindu)}};
}

}  // namespace engine
