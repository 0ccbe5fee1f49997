// Fuzzes the stored start of the daily period (CoinInitialTime, a plain text the player can
// edit): any text reads as nothing or as a moment whose stored form reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "progress/StoredTime.h"

namespace {
void Check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto t = StoredTime::Parse(text);
    if (!t) return 0;
    const std::string stored = StoredTime::Format(*t);
    const auto back = StoredTime::Parse(stored);
    Check(back && *back == *t);
    Check(StoredTime::Format(*back) == stored);
    return 0;
}
