#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Integer lists and string lists as single enciphered values.
// Integer list: Base64 of tag 1 then each value as 4 bytes, least significant first.
// String list: Base64 of tag 3 then each string's length in characters (one byte each), "|",
// then the strings joined with no separator.
class CryptoPlayerPrefsX {
  public:
    // False, logged and nothing stored when the list is empty.
    static bool SetIntArray(std::string_view key, const std::vector<int>& intArray);
    // Empty when the key is absent or the value is malformed (logged).
    static std::vector<int> GetIntArray(std::string_view key);

    // False, logged and nothing stored when the list is empty, holds a null entry, a string
    // that is not UTF-8 text or a string longer than 255 characters.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
    static bool SetStringArray(std::string_view key,
                               const std::vector<std::optional<std::string>>& stringArray);
    static std::vector<std::string> GetStringArray(std::string_view key);

    // The encodings themselves, on the text that is enciphered; the getters log with the key.
    static std::string EncodeIntArray(const std::vector<int>& intArray);
    static std::optional<std::vector<int>> DecodeIntArray(std::string_view key,
                                                          std::string_view text);
    static std::optional<std::vector<std::string>> DecodeStringArray(std::string_view key,
                                                                     std::string_view text);
};
