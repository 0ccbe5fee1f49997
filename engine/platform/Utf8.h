#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 at the edges, code points inside. Malformed bytes decode to U+FFFD.
class Utf8 {
  public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t cp);
    // Code points in text (what "length" means for game strings).
    static size_t Length(std::string_view text);
};

}  // namespace engine
