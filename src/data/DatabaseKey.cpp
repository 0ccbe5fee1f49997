#include "data/DatabaseKey.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <map>
#include <mutex>

namespace {

// The cipher library's defaults for files it writes: 16 salt bytes at the start of the file,
// PBKDF2-HMAC-SHA1 with 64000 iterations to a 256-bit key.
constexpr int kSaltSize = 16;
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
};

Cache& KeyCache() {
    static Cache cache;
    return cache;
}

std::string Derive(const std::string& salt, std::string_view passPhrase) {
    std::array<unsigned char, kKeySize> key{};
    PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), kSaltSize,
                           kKdfIterations, kKeySize, key.data());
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

std::string DatabaseKey::KeyPragma(const std::string& path, std::string_view passPhrase) {
    std::optional<std::string> salt = ReadSalt(path);
    if (!salt) return PassPhrasePragma(passPhrase);
    CacheKey key{*salt, std::string(passPhrase)};
    Cache& cache = KeyCache();
    std::string hex;
    {
        std::lock_guard lock(cache.mutex);
        auto it = cache.rawKeys.find(key);
        if (it != cache.rawKeys.end()) hex = it->second;
    }
    if (hex.empty()) {
        hex = Derive(*salt, passPhrase);
        std::lock_guard lock(cache.mutex);
        cache.rawKeys.emplace(std::move(key), hex);
    }
    return "PRAGMA key = \"x'" + hex + "'\";";
}
