/*
 * Keeps one OpenSSL digest context behind a private struct: the constructor starts it, Update
 * feeds it in order and Hex finishes it, so an object yields one digest and takes no bytes
 * afterwards. OfFile runs that sequence over a file.
 */
#include "data/PackageDigest.h"

#include <openssl/evp.h>

#include <fstream>

struct PackageDigest::Context {
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(md); }
};

PackageDigest::PackageDigest() : context_(std::make_unique<Context>()) {
    EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr);
}

PackageDigest::~PackageDigest() = default;

void PackageDigest::Update(const std::uint8_t* data, std::size_t size) {
    EVP_DigestUpdate(context_->md, data, size);
}

std::string PackageDigest::Hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(context_->md, digest, &size);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // High nibble first: the byte 0x3f becomes "3f".
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

std::string PackageDigest::OfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    PackageDigest digest;
    char buffer[65536];
    // A short last read fails the stream yet still delivers bytes, which gcount reports: 70000
    // bytes arrive as 65536, then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        digest.Update(reinterpret_cast<const std::uint8_t*>(buffer),
                      static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    return in.bad() ? std::string() : digest.Hex();
}
