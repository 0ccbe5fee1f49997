// Fuzzes the level database's kept key file (DictionaryDB2.db-key, beside the working copy in
// the data folder): any text either gives a raw key of 64 hexadecimal digits or nothing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/DatabaseKey.h"

namespace {
void Check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string salt(DatabaseKey::kSaltSize, '\x11');
    const auto key = DatabaseKey::DecipherKey(text, salt, "fuzz pass phrase");
    if (key) {
        Check(key->size() == 64);
        Check(key->find_first_not_of("0123456789ABCDEF") == std::string::npos);
    }
    return 0;
}
