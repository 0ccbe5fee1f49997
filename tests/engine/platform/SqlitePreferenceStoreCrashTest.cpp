/*
 * Forks a child that saves to one SQLite file without end, kills it after a random delay, then
 * reopens the file in the parent and checks that it holds one whole generation. The file lives on
 * from round to round, so each child carries on from the generation the parent has just read, and
 * that number must not go backwards.
 */
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace engine {
namespace {

constexpr int kKeys = 300;

// The 0 to 39 dots vary the length: Text(3, 41) is "gen 3 key 41.".
std::string Text(int generation, int key) {
    return "gen " + std::to_string(generation) + " key " + std::to_string(key) +
           std::string(static_cast<size_t>(key % 40), '.');
}

// Saves forever; every save moves each key to the next generation.
[[noreturn]] void SaveInALoop(const std::string& path) {
    // Without this, a child whose parent dies before the kill would go on saving.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Log::SetEcho(false);
    auto store = SqlitePreferenceStore::Open(path);
    for (int g = store->GetInt("generation") + 1;; ++g) {
        for (int k = 0; k < kKeys; ++k) {
            store->SetInt("i" + std::to_string(k), g);
            store->SetString("s" + std::to_string(k), Text(g, k));
        }
        // Keys that come and go with the generation.
        if (g % 2)
            store->SetInt("odd", g);
        else
            store->DeleteKey("odd");
        // Goes into the same save as the keys, so the parent can work out from it what they must
        // hold.
        store->SetInt("generation", g);
        store->Save();
    }
}

// Every key must hold one single generation: the last one committed before the kill.
TEST(SqlitePreferenceStoreCrash, KilledSavesLeaveTheOldOrTheNewState) {
    Log::SetEcho(false);
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayUs(500, 40000);
    int last = 0, advanced = 0;
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveInALoop(path);
        usleep(static_cast<useconds_t>(delayUs(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A normal exit would mean the child had stopped saving by itself.
        ASSERT_TRUE(WIFSIGNALED(status));

        Log::Clear();
        auto store = SqlitePreferenceStore::Open(path);
        ASSERT_FALSE(Log::Contains("damaged")) << "round " << round;
        const int g = store->GetInt("generation");
        // Equal is fine: the kill may come before this round's first commit.
        ASSERT_GE(g, last) << "a committed save was lost";
        if (g > last) ++advanced;
        last = g;
        if (g == 0) {
            EXPECT_LE(store->All().size(), 0u) << "nothing committed yet, nothing stored";
            continue;
        }
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(store->GetInt("i" + std::to_string(k)), g)
                << "round " << round << " key " << k;
            ASSERT_EQ(store->GetString("s" + std::to_string(k)), Text(g, k));
        }
        ASSERT_EQ(store->HasKey("odd"), g % 2 == 1);
        // 300 numbers, 300 strings and the generation make 601, and "odd" makes 602 in odd
        // generations.
        ASSERT_EQ(store->All().size(), 2u * kKeys + 1 + (g % 2));
    }
    EXPECT_GT(advanced, 10) << "too few rounds got to commit anything";
}

}  // namespace
}  // namespace engine
