/*
 * Hashes text to hex and turns text into a password-locked string and back. Encipher fills one
 * buffer with IV, ciphertext and tag and encodes it; Decipher cuts the decoded bytes at the same
 * offsets, so the layout must change in both together. Both derive the key through KeyOf, so equal
 * passwords give equal keys. Encipher throws on failure, while Decipher returns nullopt. Only the
 * fetched algorithm objects outlive a call.
 */
#include "engine/platform/PrefsCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/platform/Base64.h"

namespace engine {
namespace {

constexpr size_t kIvSize = 12;
constexpr size_t kTagSize = 16;

// Lets the smart pointer release the context on each way out, including the throw in Encipher.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Fetched once: the library's implicit fetch behind EVP_md5() and the like looks the
// algorithm up again at every call, which costs more than hashing a key name. Never freed;
// the library owns them until it is torn down at exit.
const EVP_MD* Md5() {
    static const EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    // A failed fetch leaves the static null for good, so every later call takes this fallback too.
    return md ? md : EVP_md5();
}

const EVP_MD* Sha256() {
    static const EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return md ? md : EVP_sha256();
}

const EVP_CIPHER* Aes256Gcm() {
    static const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    return cipher ? cipher : EVP_aes_256_gcm();
}

std::array<uint8_t, 32> KeyOf(std::string_view password) {
    // A SHA-256 digest is 32 bytes, exactly an AES-256 key, so it is used whole.
    std::array<uint8_t, 32> key{};
    unsigned int size = 0;
    EVP_Digest(password.data(), password.size(), key.data(), &size, Sha256(), nullptr);
    return key;
}

}  // namespace

void PrefsCipher::SkipTeardownAtExit() {
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

std::string PrefsCipher::Md5Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), digest, &size, Md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * size);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: the byte 0xAF gives index 10, 'a', then index 15, 'f'.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::string PrefsCipher::Encipher(std::string_view text, std::string_view password) {
    const auto key = KeyOf(password);
    // GCM ciphertext is as long as its text: 5 characters need 12 + 5 + 16 = 33 bytes before
    // Base64.
    std::vector<uint8_t> out(kIvSize + text.size() + kTagSize);
    // Without fresh randomness the same IV could repeat under one key, which breaks GCM.
    if (RAND_bytes(out.data(), static_cast<int>(kIvSize)) != 1)
        throw std::runtime_error("no random bytes for the preference cipher");
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), Aes256Gcm(), nullptr, key.data(), out.data()) == 1;
    ok = ok && EVP_EncryptUpdate(ctx.get(), out.data() + kIvSize, &len,
                                 reinterpret_cast<const uint8_t*>(text.data()),
                                 static_cast<int>(text.size())) == 1;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), out.data() + kIvSize + len, &len) == 1;
    // The tag exists only after the final step, and goes right behind the ciphertext.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                                   out.data() + kIvSize + text.size()) == 1;
    if (!ok) throw std::runtime_error("preference cipher failed");
    return Base64::Encode(out);
}

std::optional<std::string> PrefsCipher::Decipher(std::string_view enciphered,
                                                 std::string_view password) {
    auto bytes = Base64::Decode(enciphered);
    // Keeps the subtraction below from wrapping around: 28 bytes is the least accepted and leaves
    // a textSize of 0.
    if (!bytes || bytes->size() < kIvSize + kTagSize) return std::nullopt;
    const size_t textSize = bytes->size() - kIvSize - kTagSize;
    const auto key = KeyOf(password);
    std::string text(textSize, '\0');
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), Aes256Gcm(), nullptr, key.data(), bytes->data()) == 1;
    ok = ok && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<uint8_t*>(text.data()), &len,
                                 bytes->data() + kIvSize, static_cast<int>(textSize)) == 1;
    // The expected tag must be set before the final step, which compares it with the computed one.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                                   bytes->data() + kIvSize + textSize) == 1;
    ok = ok &&
         EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<uint8_t*>(text.data()) + len, &len) == 1;
    // The update step has already written unverified text by now, so it is dropped when the tag
    // does not match.
    if (!ok) return std::nullopt;
    return text;
}

}  // namespace engine
