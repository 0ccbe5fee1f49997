// Fuzzes the Arabic shaper (FriBidi underneath) with any bytes as text, in its four modes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool plain = data[0] & 1, hindu = data[0] & 2;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string shaped = engine::ArabicShaper::shape(text, plain, hindu);
    // Whatever came in, what goes to the text layout decodes again.
    (void)engine::Utf8::Decode(shaped);
    return 0;
}
