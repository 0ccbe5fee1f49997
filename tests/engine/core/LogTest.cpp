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

    // Long lines are clipped before they are kept, so they take no more room than others.
    Log::Clear();
    const std::string big(300 * 1024, 'x');
    for (int i = 0; i < 3; ++i) Log::Info(big);
    EXPECT_EQ(Log::All().size(), 3u);
    for (const auto& line : Log::All()) EXPECT_LT(line.size(), Log::kMaxLineBytes + 40);
    Log::Clear();
}

// A line made of a stored value of any length is cut to a bounded size, never inside a
// character, and tells what was left out.
TEST(LogTest, LongLinesAreClippedAtACharacter) {
    Log::SetEcho(false);
    Log::Clear();
    const std::string value(100000, 'x');
    Log::Warning("Preference custom holds " + value);
    std::string arabic;
    for (int i = 0; i < 3000; ++i) arabic += "ح";  // two bytes each
    Log::Info("a" + arabic);
    const auto lines = Log::All();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(lines[0].size(), Log::kMaxLineBytes + 40);
    EXPECT_EQ(lines[0].rfind("Preference custom holds xxx", 0), 0u);
    EXPECT_NE(lines[0].find("more bytes)"), std::string::npos);
    const std::size_t kept = lines[1].find("…");
    ASSERT_NE(kept, std::string::npos);
    EXPECT_EQ(kept % 2, 1u) << "cut inside a letter";
    Log::Info("short");
    EXPECT_EQ(Log::All().back(), "short");
    Log::Clear();
}

}  // namespace
}  // namespace engine
