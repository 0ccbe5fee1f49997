#pragma once

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// The raw cipher key of a level database file, derived from the pass phrase and the file's
// salt exactly as the cipher library does by default. Deriving is the whole cost of opening a
// database, so the keys derived are kept and later opens hand the raw key over.
class DatabaseKey {
  public:
    DatabaseKey() = default;
    // Waits for a derivation started ahead.
    ~DatabaseKey();
    DatabaseKey(const DatabaseKey&) = delete;
    DatabaseKey& operator=(const DatabaseKey&) = delete;

    // The "PRAGMA key" statement for the file at path: the raw-key form when the file carries
    // a salt, the pass phrase form otherwise (a new or empty file). The derivation depends only
    // on salt and pass phrase, so it is kept whether or not the key fits the file.
    std::string KeyPragma(const std::string& path, std::string_view passPhrase);
    static std::string PassPhrasePragma(std::string_view passPhrase);

    // Starts deriving on a thread of its own, for the salt that salt() yields there, so that a
    // launch pays for the derivation while the window, fonts and audio start; KeyPragma waits
    // for it rather than deriving the same key twice.
    // With a keyFile, a key derived before is read from it instead (enciphered under the pass
    // phrase and the salt, so a copy for another file or pass phrase reads as none), and a
    // fresh derivation is written to it.
    // Without one, a key file shipped with the package (shipped() hands its text over) is
    // tried next: made when the database was built, it spares a first launch the derivation.
    void Prederive(std::function<std::optional<std::string>()> salt, std::string passPhrase,
                   std::string keyFile = {},
                   std::function<std::optional<std::string>()> shipped = {});
    // Derives the key of the database at path and writes it to keyFile, as a launch keeps it;
    // false when the file has no salt or keyFile cannot be written.
    static bool WriteKeyFor(const std::string& path, std::string_view passPhrase,
                            const std::string& keyFile);
    // For a key file whose key did not open the database: no later launch trusts it.
    static void Forget(const std::string& keyFile);
    // Waits for a derivation started ahead: before the process exits, which would otherwise
    // tear the crypto library down under the deriving thread.
    void WaitForDerivation();
    // The file's first bytes, where the cipher library keeps the salt; none for a short file.
    static std::optional<std::string> ReadSalt(const std::string& path);
    static constexpr std::size_t kSaltSize = 16;
    // A kept or shipped key file's text, for the database of this salt: the raw key in
    // hexadecimal, or nothing when the text is not one (damaged, edited, another salt's).
    static std::optional<std::string> ReadKeyFile(const std::string& keyFile,
                                                  const std::string& salt,
                                                  std::string_view passPhrase);
    static std::optional<std::string> DecipherKey(const std::string& text, const std::string& salt,
                                                  std::string_view passPhrase);

  private:
    // The key of salt and pass phrase: kept, or derived now and kept.
    std::string RawKey(const std::string& salt, std::string_view passPhrase);
    void Keep(const std::string& salt, std::string_view passPhrase, const std::string& hex);
    static bool WriteKeyFile(const std::string& keyFile, const std::string& salt,
                             std::string_view passPhrase, const std::string& hex);
    // Owner-only, through a private file renamed into place.
    static bool WriteKeyText(const std::string& keyFile, const std::string& text);

    struct CacheKey {
        std::string salt;
        std::string passPhrase;
        auto operator<=>(const CacheKey&) const = default;
    };
    std::mutex mutex_;
    std::map<CacheKey, std::string> rawKeys_;  // hex
    std::shared_future<void> pending_;         // a derivation started ahead
};
