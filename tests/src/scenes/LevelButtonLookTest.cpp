#include <gtest/gtest.h>

#include <cmath>

#include "scenes/LevelButtonLook.h"

// Every letter of a level's preview stays on its disc, turned as it may be, and clear of the
// letters beside it, for every wheel size.
TEST(LevelButtonLook, PreviewLettersStayOnTheDiscAndApart) {
    constexpr float kPi = 3.14159265f;
    for (float disc : {110.0f, 80.0f}) {
        for (int count = 3; count <= 8; ++count) {
            SCOPED_TRACE(testing::Message() << count << " letters on " << disc);
            const LevelButtonLook::Ring ring = LevelButtonLook::PreviewRing(count, disc);
            const float half = static_cast<float>(ring.letterSize) / 2;
            EXPECT_LE(ring.radius + half * std::sqrt(2.0f), disc / 2 + 0.01f) << "past the rim";
            EXPECT_GE(2 * ring.radius * std::sin(kPi / static_cast<float>(count)),
                      static_cast<float>(ring.letterSize) - 0.01f)
                << "into a neighbour";
            EXPECT_GE(ring.letterSize, count <= 7 ? 20 : 16) << "too small to read";
        }
    }
}
