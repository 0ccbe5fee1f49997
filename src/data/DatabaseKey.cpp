#include "data/DatabaseKey.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <future>
#include <map>
#include <mutex>

namespace {

// The cipher library's defaults for files it writes: 16 salt bytes at the start of the file,
// PBKDF2-HMAC-SHA1 with 64000 iterations to a 256-bit key.
constexpr int kKdfIterations = 64000;
constexpr int kKeySize = 32;

struct CacheKey {
    std::string salt;
    std::string passPhrase;
    auto operator<=>(const CacheKey&) const = default;
};

struct Cache {
    std::mutex mutex;
    std::map<CacheKey, std::string> rawKeys;  // hex
    std::shared_future<void> pending;         // a derivation started ahead
};

Cache& KeyCache() {
    static Cache cache;
    return cache;
}

std::string Derive(const std::string& salt, std::string_view passPhrase) {
    std::array<unsigned char, kKeySize> key{};
    PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()),
                           static_cast<int>(DatabaseKey::kSaltSize), kKdfIterations, kKeySize,
                           key.data());
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char b : key) {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

std::string Quote(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c;
        if (c == '\'') quoted += '\'';
    }
    return quoted + "'";
}

}  // namespace

std::optional<std::string> DatabaseKey::ReadSalt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string salt(kSaltSize, '\0');
    if (!in.read(salt.data(), kSaltSize)) return std::nullopt;
    return salt;
}

std::string DatabaseKey::PassPhrasePragma(std::string_view passPhrase) {
    return "PRAGMA key = " + Quote(passPhrase) + ";";
}

std::string DatabaseKey::RawKey(const std::string& salt, std::string_view passPhrase) {
    CacheKey key{salt, std::string(passPhrase)};
    Cache& cache = KeyCache();
    {
        std::lock_guard lock(cache.mutex);
        auto it = cache.rawKeys.find(key);
        if (it != cache.rawKeys.end()) return it->second;
    }
    std::string hex = Derive(salt, passPhrase);
    std::lock_guard lock(cache.mutex);
    cache.rawKeys.emplace(std::move(key), hex);
    return hex;
}

void DatabaseKey::Prederive(std::function<std::optional<std::string>()> salt,
                            std::string passPhrase) {
    auto task = std::async(std::launch::async, [salt = std::move(salt),
                                                passPhrase = std::move(passPhrase)] {
                    try {
                        if (auto s = salt(); s && s->size() == kSaltSize) RawKey(*s, passPhrase);
                    } catch (...) {
                        // The open derives for itself and reports what is wrong.
                    }
                }).share();
    Cache& cache = KeyCache();
    std::lock_guard lock(cache.mutex);
    cache.pending = std::move(task);
}

void DatabaseKey::WaitForDerivation() {
    std::shared_future<void> pending;
    {
        Cache& cache = KeyCache();
        std::lock_guard lock(cache.mutex);
        pending = cache.pending;
    }
    if (pending.valid()) pending.wait();
}

std::string DatabaseKey::KeyPragma(const std::string& path, std::string_view passPhrase) {
    std::optional<std::string> salt = ReadSalt(path);
    if (!salt) return PassPhrasePragma(passPhrase);
    WaitForDerivation();
    return "PRAGMA key = \"x'" + RawKey(*salt, passPhrase) + "'\";";
}
