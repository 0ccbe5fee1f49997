/*
 * Turns typed values into text, enciphers it under a password made from the key and the salt, and
 * hands it to the engine store; reading runs the same path backwards. Booleans travel as integers
 * and integers as strings, so SetString and Decipher carry the enciphered traffic. Doubles bypass
 * the cipher whatever useSecure says. With useSecure off, integers and strings go straight to the
 * store.
 */
#include "common/CPlayerPrefs.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PrefsCipher.h"

namespace {

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Instance();
}

// The salt is an integer written in decimal. A build setting that is not a decimal integer is
// folded into one (the first four bytes of its MD5), so any text can serve as the setting.
int32_t SaltFromSetting(std::string_view setting) {
    int32_t value = 0;
    const char* end = setting.data() + setting.size();
    auto [ptr, ec] = std::from_chars(setting.data(), end, value);
    // The whole text must be one number in range: "12" gives 12, while "12a" or "3000000000" falls
    // through to the hash.
    if (ec == std::errc() && ptr == end && !setting.empty()) return value;
    const std::string hex = engine::PrefsCipher::Md5Hex(setting);
    uint32_t folded = 0;
    std::from_chars(hex.data(), hex.data() + 8, folded, 16);
    int32_t out;
    // Copies the bits unchanged, so a fold of ffffffff becomes -1 and the upper half of the range
    // needs no narrowing conversion.
    std::memcpy(&out, &folded, sizeof out);
    return out;
}

std::optional<int> ParseInt(std::string_view text) {
    // std::from_chars rejects a leading plus, so it is dropped first: "+7" reads as 7, and a lone
    // "+" ends up empty and is refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Each password depends on this value, so values stored under one setting cannot be read back
// under another.
const int32_t CPlayerPrefs::salt = SaltFromSetting(HARF_PREFS_SALT);

bool CPlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void CPlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void CPlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void CPlayerPrefs::Save() {
    Store().RequestSave();
}

// The reference taken here ensures that the destructor releases the same store it held, on an
// early return too.
CPlayerPrefs::Batch::Batch() : store_(Store()) {
    store_.HoldSaves();
}

CPlayerPrefs::Batch::~Batch() {
    store_.ReleaseSaves();
}

std::string CPlayerPrefs::Password(std::string_view key) {
    // With key "coins" and salt 12 the hashed text is "coins12"; the key's part gives equal values
    // under different keys different passwords.
    return engine::PrefsCipher::Md5Hex(std::string(key) + std::to_string(salt));
}

std::optional<std::string> CPlayerPrefs::Decipher(std::string_view key) {
    if (!Store().HasKey(key)) return std::nullopt;
    return engine::PrefsCipher::Decipher(Store().GetString(key), Password(key));
}

void CPlayerPrefs::SetInt(std::string_view key, int val) {
    if (!useSecure) return Store().SetInt(key, val);
    SetString(key, std::to_string(val));
}

int CPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    if (!useSecure) return Store().GetInt(key, defaultValue);
    // Decipher returns nothing both for an absent key and for a failure, so absence is tested
    // first and only the failure is logged.
    if (!Store().HasKey(key)) return defaultValue;
    const auto text = Decipher(key);
    if (!text) {
        engine::Log::Error("Preference " + std::string(key) + " cannot be deciphered");
        return defaultValue;
    }
    const auto value = ParseInt(*text);
    if (!value) {
        engine::Log::Error("Preference " + std::string(key) + " does not hold an integer");
        return defaultValue;
    }
    return *value;
}

void CPlayerPrefs::SetString(std::string_view key, std::string_view val) {
    if (!useSecure) return Store().SetString(key, val);
    Store().SetString(key, engine::PrefsCipher::Encipher(val, Password(key)));
}

std::string CPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (!useSecure) return Store().GetString(key, defaultValue);
    if (!Store().HasKey(key)) return std::string(defaultValue);
    auto text = Decipher(key);
    if (!text) {
        engine::Log::Error("Preference " + std::string(key) + " cannot be deciphered");
        return std::string(defaultValue);
    }
    return std::move(*text);
}

void CPlayerPrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool CPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    if (!HasKey(key)) return defaultValue;
    // Only a stored 1 is true. A present but unreadable value becomes GetInt's 0 and so false, not
    // defaultValue.
    return GetInt(key) == 1;
}

void CPlayerPrefs::SetDouble(std::string_view key, double value) {
    // The shortest form of a double needs at most 24 characters, as in -2.2250738585072014e-308,
    // so the buffer suffices and ec needs no check.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    Store().SetString(key, std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

double CPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    if (!HasKey(key)) return defaultValue;
    const std::string text = Store().GetString(key);
    // A present but empty text counts as 0, whereas malformed text such as "1.5x" is logged and
    // gives the default.
    if (text.empty()) return 0;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        engine::Log::Error("Preference " + std::string(key) + " does not hold a number");
        return defaultValue;
    }
    return value;
}
