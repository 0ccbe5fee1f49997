#include "data/DatabaseKey.h"

#include <openssl/evp.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/PrefsCipher.h"

namespace {

// The cipher library's defaults for files it writes: 16 salt bytes at the start of the file,
// PBKDF2-HMAC-SHA1 with 64000 iterations to a 256-bit key.
constexpr int kKdfIterations = 64000;
constexpr int kKeySize = 32;

// Reads kSaltSize bytes from salt whatever its length, so a shorter string must not get here.
std::string Derive(const std::string& salt, std::string_view passPhrase) {
    std::array<unsigned char, kKeySize> key{};
    PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()),
                           static_cast<int>(DatabaseKey::kSaltSize), kKdfIterations, kKeySize,
                           key.data());
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    // High half first, two digits a byte: 0x3F becomes "3F", and 32 bytes become 64 digits.
    // DecipherKey accepts just these upper-case digits.
    for (unsigned char b : key) {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

// Makes an SQL string literal by doubling each quote inside: it's becomes 'it''s'. Without that, a
// quote in the pass phrase would end the literal early.
std::string Quote(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c;
        if (c == '\'') quoted += '\'';
    }
    return quoted + "'";
}

}  // namespace

namespace {

// Only a file is read: a pipe or a device planted at the name would be waited on or read forever.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// The salt is the first kSaltSize bytes of the database file; a shorter file has none.
std::optional<std::string> DatabaseKey::ReadSalt(const std::string& path) {
    if (!IsFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string salt(kSaltSize, '\0');
    if (!in.read(salt.data(), kSaltSize)) return std::nullopt;
    return salt;
}

std::string DatabaseKey::PassPhrasePragma(std::string_view passPhrase) {
    return "PRAGMA key = " + Quote(passPhrase) + ";";
}

// The thread started by Prederive keeps its result in this object, so it must finish before the
// members go.
DatabaseKey::~DatabaseKey() {
    WaitForDerivation();
}

// Derives outside the lock so that other threads are not held up meanwhile. Two callers may then
// derive the same key at once; both get the same digits, and emplace keeps the entry that came
// first.
std::string DatabaseKey::RawKey(const std::string& salt, std::string_view passPhrase) {
    {
        std::lock_guard lock(mutex_);
        auto it = rawKeys_.find(CacheKey{salt, std::string(passPhrase)});
        if (it != rawKeys_.end()) return it->second;
    }
    std::string hex = Derive(salt, passPhrase);
    Keep(salt, passPhrase, hex);
    return hex;
}

void DatabaseKey::Keep(const std::string& salt, std::string_view passPhrase,
                       const std::string& hex) {
    std::lock_guard lock(mutex_);
    rawKeys_.emplace(CacheKey{salt, std::string(passPhrase)}, hex);
}

std::optional<std::string> DatabaseKey::ReadKeyFile(const std::string& keyFile,
                                                    const std::string& salt,
                                                    std::string_view passPhrase) {
    if (!IsFile(keyFile)) return std::nullopt;
    std::ifstream in(keyFile, std::ios::binary);
    return DecipherKey(std::string{std::istreambuf_iterator<char>(in), {}}, salt, passPhrase);
}

std::optional<std::string> DatabaseKey::DecipherKey(const std::string& text,
                                                    const std::string& salt,
                                                    std::string_view passPhrase) {
    // The text is enciphered under a digest of salt and pass phrase, which ties a key file to one
    // database and one phrase.
    auto hex = engine::PrefsCipher::Decipher(
        text, engine::PrefsCipher::Md5Hex(salt + std::string(passPhrase)));
    // KeyPragma puts this text into SQL as it stands, so anything but exactly 64 hex digits is
    // refused and the caller falls back to deriving.
    if (!hex || hex->size() != 2 * kKeySize ||
        hex->find_first_not_of("0123456789ABCDEF") != std::string::npos)
        return std::nullopt;
    return hex;
}

bool DatabaseKey::WriteKeyFile(const std::string& keyFile, const std::string& salt,
                               std::string_view passPhrase, const std::string& hex) {
    return WriteKeyText(keyFile,
                        engine::PrefsCipher::Encipher(
                            hex, engine::PrefsCipher::Md5Hex(salt + std::string(passPhrase))));
}

// Writes under a unique name in the same folder and renames it into place, so a reader finds the
// old file or the whole new one, not half of it.
bool DatabaseKey::WriteKeyText(const std::string& keyFile, const std::string& text) {
    std::string scratch = keyFile + ".XXXXXX";
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) return false;  // only a cost: the next launch derives again
    // A short write counts as a failure.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close comes first in the condition so that the descriptor is released even after a failed
    // write.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(scratch.c_str(), keyFile.c_str()) == 0;
    if (!ok) ::unlink(scratch.c_str());
    return ok;
}

bool DatabaseKey::WriteKeyFor(const std::string& path, std::string_view passPhrase,
                              const std::string& keyFile) {
    const auto salt = ReadSalt(path);
    // Derives directly, without looking into the map or adding to it. A database without a
    // readable salt gives false and writes nothing.
    return salt && WriteKeyFile(keyFile, *salt, passPhrase, Derive(*salt, passPhrase));
}

void DatabaseKey::Forget(const std::string& keyFile) {
    ::unlink(keyFile.c_str());
}

void DatabaseKey::Prederive(std::function<std::optional<std::string>()> salt,
                            std::string passPhrase, std::string keyFile,
                            std::function<std::optional<std::string>()> shipped) {
    // One derivation ahead at a time: the thread keeps into this object.
    WaitForDerivation();
    // Everything the thread needs is moved into the task, so the caller's arguments may go at
    // once. A shared future lets several callers wait for the same run.
    auto task =
        std::async(std::launch::async, [this, salt = std::move(salt),
                                        passPhrase = std::move(passPhrase),
                                        keyFile = std::move(keyFile),
                                        shipped = std::move(shipped)] {
            try {
                const auto s = salt();
                if (!s || s->size() != kSaltSize) return;
                const auto known = [&](const std::string& hex) { Keep(*s, passPhrase, hex); };
                // An empty keyFile means that nothing is read from or written to the disk; the key
                // is kept in memory only.
                if (!keyFile.empty()) {
                    if (auto hex = ReadKeyFile(keyFile, *s, passPhrase)) return known(*hex);
                }
                // Only a shipped key for this very salt deciphers (a working copy from an older
                // package has another one).
                if (const auto text = shipped ? shipped() : std::nullopt) {
                    if (auto hex = DecipherKey(*text, *s, passPhrase)) {
                        known(*hex);
                        // The shipped text already deciphers with this salt and pass phrase, so it
                        // is stored unchanged, and the next launch finds it in ReadKeyFile.
                        if (!keyFile.empty()) WriteKeyText(keyFile, *text);
                        return;
                    }
                }
                const std::string hex = RawKey(*s, passPhrase);
                if (!keyFile.empty()) WriteKeyFile(keyFile, *s, passPhrase, hex);
            } catch (...) {
                // The open derives for itself and reports what is wrong.
            }
        }).share();
    // The future being replaced has finished, thanks to the wait at the top. Dropping the last
    // reference to a running async task blocks, and doing that under mutex_ would deadlock with
    // the task's own Keep.
    std::lock_guard lock(mutex_);
    pending_ = std::move(task);
}

// Copies the future under the lock but waits without it, because the running task needs mutex_ to
// store its key. If nothing was started, the future is not valid and there is nothing to wait for.
void DatabaseKey::WaitForDerivation() {
    std::shared_future<void> pending;
    {
        std::lock_guard lock(mutex_);
        pending = pending_;
    }
    if (pending.valid()) pending.wait();
}

std::string DatabaseKey::KeyPragma(const std::string& path, std::string_view passPhrase) {
    std::optional<std::string> salt = ReadSalt(path);
    // Without a salt there is nothing to derive from, so the cipher library gets the pass phrase
    // itself.
    if (!salt) return PassPhrasePragma(passPhrase);
    // Waiting before the lookup lets RawKey find the key in the map instead of deriving it a
    // second time.
    WaitForDerivation();
    // The x'...' form hands over the finished key, so the library skips its own derivation.
    return "PRAGMA key = \"x'" + RawKey(*salt, passPhrase) + "'\";";
}
