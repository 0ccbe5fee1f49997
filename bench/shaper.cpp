/*
 * Measures the time ArabicShaper::shape takes for single words, one of them with vowel marks, and
 * for a whole sentence.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/platform/ArabicShaper.h"

namespace {

const std::vector<std::string> kWords = {"كتب",    "مكتبة",   "سلام", "مُحَمَّدٌ",  "قلم",
                                         "الطالب", "استخراج", "وردة", "مدرسة", "لاعب"};

void BM_ShapeWord(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        // Takes the ten words in turn, so the result is an average over them.
        benchmark::DoNotOptimize(
            engine::ArabicShaper::shape(kWords[i++ % kWords.size()], true, false));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShapeWord);

void BM_ShapeSentence(benchmark::State& state) {
    const std::string sentence = "ذهب الطالب إلى المدرسة صباحاً ومعه ٣ كتب وقلمان";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ArabicShaper::shape(sentence, true, false));
    // An item here is a whole sentence, not a word.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShapeSentence);

}  // namespace

BENCHMARK_MAIN();
