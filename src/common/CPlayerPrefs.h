#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

// The typed preference layer over the engine store. Integers and strings are stored as text
// enciphered with a password derived from the key, so values can be neither read nor edited in
// the file. A value that does not decipher or parse is logged and read as the default.
class CPlayerPrefs {
  public:
    // The enciphering switch; on from start-up, and the game never turns it off. When off,
    // SetInt/GetInt and SetString/GetString use the engine's own values unchanged.
    static inline bool useSecure = true;
    // The fixed salt of the password derivation, from the HARF_PREFS_SALT build setting.
    static const int32_t salt;

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Flushes the store to disk; inside a Batch the flush waits for the batch's end.
    static void Save();

    // What one action changes (a win's reward, advance and cleared record; a hint's price and
    // letter) reaches the disk in one flush, at the end of the outermost batch, and only when
    // something inside asked for a save. The store must outlive the batch.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        engine::PreferenceStore& store_;
    };

    static void SetInt(std::string_view key, int val);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetString(std::string_view key, std::string_view val);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);
    // Plain text in the engine store, shortest form that reads back to the same value.
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue);

    // MD5 of key + salt in decimal, as 32 lower-case hexadecimal digits.
    static std::string Password(std::string_view key);
    // The deciphered text under the key; empty when the key is absent or does not decipher.
    static std::optional<std::string> Decipher(std::string_view key);
};
