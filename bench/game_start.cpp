// Start of the game screen on the full level database, to its first interactive frame (the
// scene built, the controller's queries, the wheel and the grid loaded), on a first launch
// (the database deployed, the preference store empty) and a later one; and the answer check
// of a swiped word that the corpus holds and of one that it does not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Utf8.h"
#include "game/MainController.h"
#include "game/WordRegion.h"
#include "scenes/GameScene.h"
#include "scenes/GameSession.h"

namespace fs = std::filesystem;

namespace {

const char* kName = "DictionaryDB2.db";

struct Setup {
    fs::path data;
    GameSession session;
    engine::SceneManager scenes;
    Setup() {
        std::random_device rd;
        data = fs::temp_directory_path() / ("harf-bench-game-" + std::to_string(rd()));
        fs::create_directories(data);
        engine::Log::SetEcho(std::getenv("HARF_BENCH_LOG") != nullptr);
        engine::Paths::SetAssetsPath(HARF_BUILD_ASSETS);
        engine::Paths::SetPersistentDataPath(data.string());
        scenes.RegisterScene(kGameSceneIndex, kGameSceneName,
                             [this](engine::Scene& scene) { BuildGameScene(scene, session); });
    }
    ~Setup() {
        scenes.UnloadAll();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

Setup& Folders() {
    static Setup setup;
    return setup;
}

// A player at a level of the middle group, as a continuing player would be.
void FreshPlayer() {
    engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
    Prefs::currentWorld(1);
    Prefs::currentSubWorld(20);
    Prefs::currentLevel(161);
}

// Loads the game scene and runs its first frame (every Start, so the level is on screen).
void StartGameScene(Setup& s) {
    s.scenes.LoadScene(kGameSceneIndex);
    s.scenes.ApplyPendingLoad();
    engine::Frame::Step();
    if (!MainController::instance || !WordRegion::instance || WordRegion::instance->lines.empty())
        throw std::runtime_error("game scene did not start a level");
}

// The very first start of a process on a fresh installation: fonts, key, deployment, all cold.
// Registered first so that nothing before it warmed a cache.
void BM_GameStartColdProcess(benchmark::State& state) {
    Setup& s = Folders();
    for (auto _ : state) {
        fs::remove(s.data / kName);
        FreshPlayer();
        StartGameScene(s);
    }
}
BENCHMARK(BM_GameStartColdProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GameStartFirstLaunch(benchmark::State& state) {
    Setup& s = Folders();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(s.data / kName);
        FreshPlayer();
        state.ResumeTiming();
        StartGameScene(s);
    }
}
BENCHMARK(BM_GameStartFirstLaunch)->Unit(benchmark::kMillisecond);

void BM_GameStartLaterLaunch(benchmark::State& state) {
    Setup& s = Folders();
    FreshPlayer();
    StartGameScene(s);  // deploys the database once
    for (auto _ : state) StartGameScene(s);
}
BENCHMARK(BM_GameStartLaterLaunch)->Unit(benchmark::kMillisecond);

// A later start of a level whose stored bonus list holds n words, as a player who keeps
// coming back to one level finds it: the start must not grow with the list.
void BM_GameStartStoredBonusWords(benchmark::State& state) {
    Setup& s = Folders();
    FreshPlayer();
    StartGameScene(s);
    static const std::u32string letters = engine::Utf8::Decode("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    std::vector<std::string> words;
    for (int i = 0; i < state.range(0); ++i) {
        std::u32string w;
        for (int k = 0, n = i; k < 4; ++k, n /= static_cast<int>(letters.size()))
            w += letters[n % letters.size()];
        words.push_back(engine::Utf8::Encode(w));
    }
    if (!words.empty())
        Prefs::SetExtraWords(Prefs::currentWorld(), Prefs::currentSubWorld(), Prefs::currentLevel(),
                             words);
    for (auto _ : state) StartGameScene(s);
}
BENCHMARK(BM_GameStartStoredBonusWords)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// Words of the level being played: the corpus holds them, and an answer already shown only
// changes the preview colour, so every iteration runs the same full corpus look-up path.
void CheckAnswer(benchmark::State& state, bool inCorpus) {
    Setup& s = Folders();
    FreshPlayer();
    StartGameScene(s);
    WordRegion& grid = *WordRegion::instance;
    // Not an answer of this level: a miss goes to the corpus and fades; a corpus word of an
    // answer's length is a bonus candidate as well.
    std::u32string word = U"ققق";
    if (inCorpus) {
        const auto& answers = MainController::instance->gameLevel.answers;
        for (const char* candidate : {"كتب", "قلم", "بيت", "حرف", "فرح", "سماء", "شمس", "ماء"}) {
            const std::u32string w = engine::Utf8::Decode(candidate);
            if (std::find(answers.begin(), answers.end(), w) != answers.end()) continue;
            if (MainController::instance->CheckWordinCorpus(candidate)) {
                word = w;
                break;
            }
        }
        if (word == U"ققق") throw std::runtime_error("no corpus word to check");
    }
    for (auto _ : state) {
        grid.CheckAnswer(word);
        benchmark::DoNotOptimize(&grid);
    }
}

void BM_CheckAnswerCorpusWord(benchmark::State& state) {
    CheckAnswer(state, true);
}
BENCHMARK(BM_CheckAnswerCorpusWord)->Unit(benchmark::kMicrosecond);

void BM_CheckAnswerMiss(benchmark::State& state) {
    CheckAnswer(state, false);
}
BENCHMARK(BM_CheckAnswerMiss)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
