#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A long session must not keep its whole log: the newest lines stay, the driver's reader is
// told how many it missed, and what it had not yet read comes next.
TEST(LogTest, KeepsOnlyTheNewestLinesAndSaysHowManyWereDropped) {
    Log::SetEcho(false);
    Log::Clear();
    for (int i = 0; i < 10; ++i) Log::Info("early " + std::to_string(i));
    EXPECT_EQ(Log::TakeNew().size(), 10u);
    for (int i = 0; i < 50000; ++i) Log::Info("line " + std::to_string(i));
    const auto kept = Log::All();
    ASSERT_LT(kept.size(), 50000u);
    EXPECT_GT(kept.size(), 100u);
    EXPECT_EQ(kept.back(), "line 49999");
    EXPECT_TRUE(Log::Contains("line 49999"));
    EXPECT_FALSE(Log::Contains("early"));

    const auto taken = Log::TakeNew();
    ASSERT_EQ(taken.size(), kept.size() + 1);
    EXPECT_EQ(taken.front(),
              "(" + std::to_string(50000 - kept.size()) + " older log lines dropped)");
    EXPECT_EQ(taken[1], kept.front());
    Log::Info("after");
    EXPECT_EQ(Log::TakeNew(), std::vector<std::string>{"after"});

    // Long lines are bounded by their size as well, and the newest one always stays.
    Log::Clear();
    const std::string big(300 * 1024, 'x');
    for (int i = 0; i < 3; ++i) Log::Info(big);
    EXPECT_EQ(Log::All().size(), 1u);
    Log::Clear();
}

}  // namespace
}  // namespace engine
