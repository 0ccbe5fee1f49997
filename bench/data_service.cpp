// Level database costs: opening, the corpus look-up of every swiped word, a level's answers,
// and generating the whole database.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "data/DataService.h"
#include "data/LevelDatabase.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

namespace {

const char* kName = "DictionaryDB2.db";

struct Setup {
    fs::path data;
    LevelDatabase database;  // the process's, as the game keeps one
    Setup() {
        std::random_device rd;
        data = fs::temp_directory_path() / ("harf-bench-" + std::to_string(rd()));
        fs::create_directories(data);
        engine::Log::SetEcho(false);
        engine::Paths::SetAssetsPath(HARF_BUILD_ASSETS);
        engine::Paths::SetPersistentDataPath(data.string());
    }
    ~Setup() {
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

Setup& Folders() {
    static Setup setup;
    return setup;
}

DataService& Service() {
    static DataService service(Folders().database);
    return service;
}

// The very first open of a process on a fresh installation: copy, derive the key, open.
void BM_ColdFirstStart(benchmark::State& state) {
    Setup& s = Folders();
    for (auto _ : state) {
        fs::remove(s.data / kName);
        LevelDatabase fresh;
        DataService ds(fresh);
        benchmark::DoNotOptimize(&ds);
    }
}
BENCHMARK(BM_ColdFirstStart)->Unit(benchmark::kMillisecond)->Iterations(1);

// A first start after the key is known in the process: copy out of the package, then open.
void BM_DeployAndOpen(benchmark::State& state) {
    Setup& s = Folders();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(s.data / kName);
        state.ResumeTiming();
        DataService ds(s.database);
        benchmark::DoNotOptimize(&ds);
    }
}
BENCHMARK(BM_DeployAndOpen)->Unit(benchmark::kMillisecond);

// What every open would cost with the pass phrase alone: the key derivation.
void BM_OpenWithPassPhrase(benchmark::State& state) {
    Service();
    const std::string path = DataService::WorkingPath(kName);
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, 6, nullptr);
        sqlite3_exec(db, "PRAGMA key = '" HARF_DB_PASSPHRASE "';", nullptr, nullptr, nullptr);
        int rc = sqlite3_exec(db, "select count(*) from sqlite_master;", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(rc);
        sqlite3_close(db);
    }
}
BENCHMARK(BM_OpenWithPassPhrase)->Unit(benchmark::kMillisecond);

// A later open in the process: the working copy exists, the raw key is known.
void BM_DataServiceConstruction(benchmark::State& state) {
    Service();
    for (auto _ : state) {
        DataService ds(Folders().database);
        benchmark::DoNotOptimize(&ds);
    }
}
BENCHMARK(BM_DataServiceConstruction)->Unit(benchmark::kMicrosecond);

void BM_SearchValueinCorpus_Hit(benchmark::State& state) {
    DataService& ds = Service();
    const std::string word = "ارتفع";
    if (!ds.SearchValueinCorpus(word)) state.SkipWithError("word missing");
    for (auto _ : state) benchmark::DoNotOptimize(ds.SearchValueinCorpus(word));
}
BENCHMARK(BM_SearchValueinCorpus_Hit)->Unit(benchmark::kMicrosecond);

// A bare alef swiped for the word's hamza seat, among the spellings of one folded key.
void BM_SearchValueinCorpus_Seat(benchmark::State& state) {
    DataService& ds = Service();
    const std::string word = "امر";
    if (ds.SearchValueinCorpus(word) != "أمر") state.SkipWithError("word missing");
    for (auto _ : state) benchmark::DoNotOptimize(ds.SearchValueinCorpus(word));
}
BENCHMARK(BM_SearchValueinCorpus_Seat)->Unit(benchmark::kMicrosecond);

void BM_SearchValueinCorpus_Miss(benchmark::State& state) {
    DataService& ds = Service();
    const std::string word = "ظظظظظ";
    for (auto _ : state) benchmark::DoNotOptimize(ds.SearchValueinCorpus(word));
}
BENCHMARK(BM_SearchValueinCorpus_Miss)->Unit(benchmark::kMicrosecond);

void BM_SelectAnswers_Group3(benchmark::State& state) {
    DataService& ds = Service();
    const int level = ds.Get_level_number(3, 144).at(0);
    for (auto _ : state) benchmark::DoNotOptimize(ds.SelectAnswers(3, 144, level));
}
BENCHMARK(BM_SelectAnswers_Group3)->Unit(benchmark::kMicrosecond);

void BM_GenerateDatabase(benchmark::State& state) {
    Setup& s = Folders();
    const std::string command =
        std::string(HARF_LEVELGEN) + " --out " + (s.data / "generated.db").string() + " >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("levelgen failed");
    }
}
BENCHMARK(BM_GenerateDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
