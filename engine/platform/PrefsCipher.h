#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The encrypted-preference facility: MD5 digests and password-keyed encipher/decipher of text.
// Enciphered text is Base64 of a random 12-byte IV, the AES-256-GCM ciphertext and its 16-byte
// tag, the key being SHA-256 of the password; any edit to it makes Decipher fail.
class PrefsCipher {
  public:
    // 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view data);
    static std::string Encipher(std::string_view text, std::string_view password);
    // Empty when the text is not Base64, too short, or fails authentication under the password.
    static std::optional<std::string> Decipher(std::string_view enciphered,
                                               std::string_view password);
    // For a process that ends straight after its last use: the library's teardown at exit
    // (every table it built, freed one by one) is left out, the system frees it all at once.
    // Called before the library's first use.
    static void SkipTeardownAtExit();
};

}  // namespace engine
