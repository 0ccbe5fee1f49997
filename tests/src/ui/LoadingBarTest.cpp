/*
 * Steps time forward to chosen moments and checks how far the loading bar has filled its image,
 * and that its routine ends.
 */
#include "ui/LoadingBar.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Frame.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

TEST(LoadingBar, FillsInGrowingStepsAndStopsAfterTheLastOne) {
    engine::Time::Reset();
    engine::Frame::Reset();
    engine::Scheduler::Clear();
    auto root = std::make_unique<engine::Node>("Loading");
    root->SetActive(false);
    auto& image = root->AddComponent<engine::Image>();
    image.SetType(engine::Image::Type::Filled);
    image.SetFillAmount(0);
    auto& bar = root->AddComponent<LoadingBar>();
    root->SetActive(true);

    // The small margin keeps float rounding in the summed time from costing an extra frame.
    auto at = [](float seconds) {
        while (engine::Time::time() < seconds - 1e-4f) engine::Frame::Step();
    };
    // Steps of 0, 0.01, 0.02...: 0.91 after fourteen, full at the fifteenth (0.7 s).
    at(0.67f);
    EXPECT_NEAR(image.fillAmount(), 0.91f, 1e-4f);
    at(0.72f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    // 101 steps in all: about five seconds.
    at(4.9f);
    // Steps are 0.05 s apart from time zero, so the 101st falls at 5.0 s: the routine still runs
    // at 4.9 and is gone by 5.2.
    EXPECT_EQ(engine::Scheduler::routineCount(bar), 1u);
    at(5.2f);
    EXPECT_EQ(engine::Scheduler::routineCount(bar), 0u);

    root.reset();
    engine::Scheduler::Clear();
    engine::Frame::Reset();
}
