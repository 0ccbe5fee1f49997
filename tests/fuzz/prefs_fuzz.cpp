// Fuzzes the list decoders and the decipher path with stored text an attacker could edit.
// First byte: which reader; the rest: the stored text.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "common/CPlayerPrefs.h"
#include "common/CryptoPlayerPrefsX.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PrefsCipher.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// A list that decodes must encode back to text that decodes to the same list.
void IntList(std::string_view text) {
    auto values = CryptoPlayerPrefsX::DecodeIntArray("k", text);
    if (!values) return;
    Check(CryptoPlayerPrefsX::DecodeIntArray("k", CryptoPlayerPrefsX::EncodeIntArray(*values)) ==
          values);
}

void StringList(std::string_view text) {
    auto strings = CryptoPlayerPrefsX::DecodeStringArray("k", text);
    if (!strings || strings->empty()) return;
    CPlayerPrefs::useSecure = false;
    Check(CryptoPlayerPrefsX::SetStringArray("k", *strings));
    Check(CryptoPlayerPrefsX::GetStringArray("k") == *strings);
}

void Decipher(std::string_view text) {
    auto plain = engine::PrefsCipher::Decipher(text, "0123456789abcdef0123456789abcdef");
    if (plain)
        Check(engine::PrefsCipher::Decipher(engine::PrefsCipher::Encipher(*plain, "pw"), "pw") ==
              plain);
}

// The whole read path of the game: the engine store holds the edited text under the key.
void StoredValue(std::string_view text) {
    CPlayerPrefs::useSecure = true;
    engine::PreferenceStore::Instance().SetString("k", text);
    (void)CPlayerPrefs::GetInt("k", 7);
    (void)CPlayerPrefs::GetString("k", "d");
    (void)CPlayerPrefs::GetBool("k", true);
    (void)CryptoPlayerPrefsX::GetIntArray("k");
    (void)CryptoPlayerPrefsX::GetStringArray("k");
    (void)CPlayerPrefs::GetDouble("k", 1.5);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            IntList(text);
            break;
        case 1:
            StringList(text);
            break;
        case 2:
            Decipher(text);
            break;
        default:
            StoredValue(text);
            break;
    }
    engine::PreferenceStore::Instance().DeleteAll();
    engine::Log::Clear();  // the log keeps every line; a long run must not grow it
    return 0;
}
