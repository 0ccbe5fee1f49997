#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/CPlayerPrefs.h"
#include "common/CryptoPlayerPrefsX.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace {

// A save with one changed key in a store of 20 or 2,000 keys (enciphered values as stored), to
// a synchronous file: the cost must not grow with the store.
void BM_SaveOneChangedKey(benchmark::State& state) {
    engine::Log::SetEcho(false);
    std::string dir = (std::filesystem::temp_directory_path() / "harf-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return state.SkipWithError("no temp folder");
    auto store = engine::SqlitePreferenceStore::Open(dir + "/prefs.sqlite");
    engine::PreferenceStore& s = *store;
    for (int k = 0; k < state.range(0); ++k) {
        if (k % 2)
            s.SetInt("numhint_used_0_" + std::to_string(k), k);
        else
            s.SetString("extra_words_0_0_" + std::to_string(k),
                        "nYcP0r1mQq4y2Zb9b3vV8mYc5oVQ2m0hJb6x1w7kzQk=");
    }
    if (!s.Save()) return state.SkipWithError("first save failed");
    int n = 0;
    for (auto _ : state) {
        s.SetInt("coins", ++n);  // something changed, so the save writes
        if (!s.Save()) state.SkipWithError("save failed");
    }
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOneChangedKey)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Reading a 50-word bonus list: decipher, then decode.
void BM_GetStringArray50Words(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
    const std::vector<std::string> stems{"كتب", "مكتبة", "قلم", "باب", "سماء"};
    std::vector<std::string> words;
    for (int i = 0; i < 50; ++i) words.push_back(stems[i % 5] + std::string(i % 3, 'a'));
    CryptoPlayerPrefsX::SetStringArray("extra_words_0_0_1", words);
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptoPlayerPrefsX::GetStringArray("extra_words_0_0_1"));
    engine::PreferenceStore::SetInstance(nullptr);
}
BENCHMARK(BM_GetStringArray50Words)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
