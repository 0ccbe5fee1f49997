#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 {
  public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Strict: the length a multiple of 4, only alphabet characters, padding only at the end.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
