/*
 * Packs a list into one text value that CPlayerPrefs enciphers under a single key. The first byte
 * of the decoded data tells integer lists from string lists, and each decoder checks it before
 * reading on. Setters validate the entire list before they store, so a refused list leaves the
 * previous value in place. Getters turn a missing key and a malformed value alike into an empty
 * list, logging the malformed one.
 */
#include "common/CryptoPlayerPrefsX.h"

#include <cstdint>

#include "common/CPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Utf8.h"

namespace {

constexpr uint8_t kIntArrayTag = 1;
constexpr uint8_t kStringArrayTag = 3;
constexpr size_t kMaxStringLength = 255;

void Error(std::string text) {
    engine::Log::Error(text);
}

// Code points of the text; empty when it is not well-formed UTF-8 (the decoder would have put
// replacement characters in, so the text does not encode back to itself).
std::optional<std::u32string> Characters(std::string_view text) {
    std::u32string chars = engine::Utf8::Decode(text);
    // Comparing with the input also lets through a text that really contains the replacement
    // character, since that one encodes back to itself.
    if (engine::Utf8::Encode(chars) != text) return std::nullopt;
    return chars;
}

// Takes pointers so that both SetStringArray overloads share it, a null pointer marking a missing
// entry. The strings stay owned by the caller's vector, which outlives the call.
bool StoreStrings(std::string_view key, const std::vector<const std::string*>& entries) {
    const std::string k(key);
    if (entries.empty()) {
        Error("The string array cannot have 0 entries when setting " + k);
        return false;
    }
    std::vector<uint8_t> header;
    header.reserve(entries.size() + 1);
    header.push_back(kStringArrayTag);
    std::string joined;
    for (const std::string* entry : entries) {
        if (!entry) {
            Error("Can't save null entries in the string array when setting " + k);
            return false;
        }
        const auto chars = Characters(*entry);
        if (!chars) {
            Error("Strings must be UTF-8 text when setting " + k);
            return false;
        }
        // Counted in code points, not bytes: a two-letter Arabic word has length 2 although it
        // fills 4 bytes. The decoder slices by the same unit. The limit of 255 is what one header
        // byte can hold.
        const size_t length = chars->size();
        if (length > kMaxStringLength) {
            Error("Strings cannot be longer than 255 characters when setting " + k);
            return false;
        }
        header.push_back(static_cast<uint8_t>(length));
        joined += *entry;
    }
    // For "ab" and "c" the header bytes are 3, 2, 1, which encode to "AwIB", so the stored text is
    // "AwIB|abc".
    CPlayerPrefs::SetString(key, engine::Base64::Encode(header) + "|" + joined);
    return true;
}

}  // namespace

std::string CryptoPlayerPrefsX::EncodeIntArray(const std::vector<int>& intArray) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + 4 * intArray.size());
    bytes.push_back(kIntArrayTag);
    for (int v : intArray) {
        // Going through unsigned makes the shifts well defined for negative values. The low byte
        // comes first: 258 is written as 2, 1, 0, 0, and -1 as four bytes of 255.
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(u >> shift));
    }
    return engine::Base64::Encode(bytes);
}

bool CryptoPlayerPrefsX::SetIntArray(std::string_view key, const std::vector<int>& intArray) {
    if (intArray.empty()) {
        Error("The Int32 array cannot have 0 entries when setting " + std::string(key));
        return false;
    }
    CPlayerPrefs::SetString(key, EncodeIntArray(intArray));
    return true;
}

std::optional<std::vector<int>> CryptoPlayerPrefsX::DecodeIntArray(std::string_view key,
                                                                   std::string_view text) {
    const auto bytes = engine::Base64::Decode(text);
    // A valid size is 1 + 4n bytes: 9 bytes hold two values, while 8 are refused. The tag alone
    // passes and gives an empty list, though SetIntArray never stores one.
    if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        Error("Corrupt preference file for " + std::string(key));
        return std::nullopt;
    }
    if ((*bytes)[0] != kIntArrayTag) {
        Error(std::string(key) + " is not a Int32 array");
        return std::nullopt;
    }
    std::vector<int> values((bytes->size() - 1) / 4);
    for (size_t i = 0; i < values.size(); ++i) {
        uint32_t u = 0;
        // Runs from the highest byte down, undoing the encoder's order: 2, 1, 0, 0 builds up 0, 0,
        // 1 and then 1 * 256 + 2 = 258.
        for (int b = 3; b >= 0; --b) u = (u << 8) | (*bytes)[1 + 4 * i + static_cast<size_t>(b)];
        values[i] = static_cast<int>(u);
    }
    return values;
}

std::vector<int> CryptoPlayerPrefsX::GetIntArray(std::string_view key) {
    if (!CPlayerPrefs::HasKey(key)) return {};
    auto values = DecodeIntArray(key, CPlayerPrefs::GetString(key));
    return values ? std::move(*values) : std::vector<int>{};
}

bool CryptoPlayerPrefsX::SetStringArray(std::string_view key,
                                        const std::vector<std::string>& stringArray) {
    std::vector<const std::string*> entries;
    entries.reserve(stringArray.size());
    for (const auto& s : stringArray) entries.push_back(&s);
    return StoreStrings(key, entries);
}

bool CryptoPlayerPrefsX::SetStringArray(
    std::string_view key, const std::vector<std::optional<std::string>>& stringArray) {
    std::vector<const std::string*> entries;
    entries.reserve(stringArray.size());
    for (const auto& s : stringArray) entries.push_back(s ? &*s : nullptr);
    return StoreStrings(key, entries);
}

std::optional<std::vector<std::string>> CryptoPlayerPrefsX::DecodeStringArray(
    std::string_view key, std::string_view text) {
    const std::string k(key);
    // Base64 has no "|" in its alphabet, so the first one ends the header, and the strings may
    // contain the character themselves. Padded Base64 of even one byte takes four characters,
    // hence a bar at index 3 or earlier is refused.
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos || bar <= 3) {
        Error("Corrupt preference file for " + k);
        return std::nullopt;
    }
    const auto header = engine::Base64::Decode(text.substr(0, bar));
    if (!header || header->empty()) {
        Error("Corrupt preference file for " + k);
        return std::nullopt;
    }
    if ((*header)[0] != kStringArrayTag) {
        Error(k + " is not a string array");
        return std::nullopt;
    }
    // Decoded to code points before slicing, because the header lengths count characters; cutting
    // the raw bytes would split multi-byte letters.
    const auto body = Characters(text.substr(bar + 1));
    if (!body) {
        Error("Corrupt preference file for " + k);
        return std::nullopt;
    }
    std::vector<std::string> strings;
    strings.reserve(header->size() - 1);
    size_t at = 0;
    for (size_t i = 1; i < header->size(); ++i) {
        const size_t length = (*header)[i];
        // Keeps the slice inside the body when the lengths add up to more than the text: lengths 2
        // and 1 need three characters, so "AwIB|ab" fails at the second string.
        if (at + length > body->size()) {
            Error("Corrupt preference file for " + k);
            return std::nullopt;
        }
        strings.push_back(engine::Utf8::Encode(std::u32string_view(*body).substr(at, length)));
        at += length;
    }
    return strings;
}

std::vector<std::string> CryptoPlayerPrefsX::GetStringArray(std::string_view key) {
    if (!CPlayerPrefs::HasKey(key)) return {};
    auto strings = DecodeStringArray(key, CPlayerPrefs::GetString(key));
    return strings ? std::move(*strings) : std::vector<std::string>{};
}
