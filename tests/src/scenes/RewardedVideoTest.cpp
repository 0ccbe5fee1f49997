/*
 * Tests the rewarded-video dialog's payout and the countdown behind the rewarded button, driving
 * the engine by hand. The fixture swaps in an in-memory preference store and resets the engine's
 * global clock, frames, scheduler and input, so that no test inherits state from the one before.
 * The dialog tests open the dialog through a DialogController and compare CurrencyController's
 * balance before and after it closes. The timer tests set a value or let simulated frames pass,
 * then read the text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CPlayerPrefs.h"
#include "economy/CurrencyController.h"
#include "economy/RewardedButton.h"
#include "economy/RewardedVideoDialog.h"
#include "economy/TimerText.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/ui/Label.h"
#include "scenes/dialogs/RewardedDialogs.h"
#include "ui/DialogController.h"
#include "ui/Sound.h"

class RewardedVideoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        CPlayerPrefs::useSecure = true;
        engine::Time::Reset();
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Input::Main().Reset();
        engine::Log::SetEcho(false);
        // Other tests free their sound player without a destroy.
        Sound::instance = nullptr;
    }
    void TearDown() override {
        // The nodes go first, while the scheduler, input and preference store they may use on the
        // way out are still in place.
        root.reset();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::Input::Main().Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }
    // Rounds to the nearest frame at 60 frames a second. The added half keeps a product just below
    // a whole number from losing a frame.
    static void Seconds(float s) { engine::Frame::Steps(static_cast<int>(s * 60.0f + 0.5f)); }

    // The rewarded-video dialog from its template, open.
    RewardedVideoDialog& OpenDialog() {
        root = std::make_unique<engine::Node>("Services");
        // The tree stays inactive until the template is registered, so the controller first goes
        // live with it in place.
        root->SetActive(false);
        controller = &root->AddChild("DialogController").AddComponent<DialogController>();
        controller->baseDialogs[static_cast<std::size_t>(DialogType::RewardedVideo)] =
            BuildRewardedVideoDialog;
        root->SetActive(true);
        engine::Frame::Step();
        controller->ShowDialog(DialogType::RewardedVideo, DialogShow::REPLACE_CURRENT);
        auto* dialog = dynamic_cast<RewardedVideoDialog*>(controller->current());
        EXPECT_NE(dialog, nullptr);
        // Lets the opening finish, because a dialog closed while still opening may go at once and
        // skip the closing phase.
        Seconds(1);
        return *dialog;
    }

    std::unique_ptr<engine::Node> root;
    DialogController* controller = nullptr;
};

TEST_F(RewardedVideoTest, DialogShowsTheAmountAndPaysItOnceHoweverItCloses) {
    RewardedVideoDialog& dialog = OpenDialog();
    dialog.SetAmount(50);
    EXPECT_EQ(dialog.amountText->text(), "50");
    EXPECT_EQ(dialog.messageText->text(),
              engine::ArabicShaper::shape("شكراً على المشاهدة! لك 50 ياقوتة", true, false));
    dialog.SetAmount(70);  // the message has no place for an amount any more
    EXPECT_EQ(dialog.amountText->text(), "70");
    EXPECT_NE(dialog.messageText->text().find("50"), std::string::npos);

    // Taking the difference makes the starting balance irrelevant. Three ways of closing overlap
    // below, yet the gain is 70 once, the last amount set, not 140 or 210.
    const int before = CurrencyController::GetBalance();
    dialog.Claim();
    dialog.Close();  // a second close in the same frame
    // The back key while the dialog plays its closing animation.
    engine::Input::Main().InjectBack();
    // Begins the input frame by hand so that the injected key is down for the one step that
    // follows. The second BeginFrame ends the press.
    engine::Input::Main().BeginFrame();
    engine::Frame::Step();
    engine::Input::Main().BeginFrame();
    Seconds(1);
    EXPECT_EQ(CurrencyController::GetBalance(), before + 70);
    EXPECT_EQ(controller->current(), nullptr);
}

TEST_F(RewardedVideoTest, DialogWithoutANumberPaysNothing) {
    RewardedVideoDialog& dialog = OpenDialog();
    // Writes the label directly instead of calling SetAmount, so the dialog closes on a text that
    // holds no number.
    dialog.amountText->SetText("lots");
    const int before = CurrencyController::GetBalance();
    dialog.Close();
    Seconds(1);
    EXPECT_EQ(CurrencyController::GetBalance(), before);
}

TEST(TimerTextFormat, TimeSpans) {
    // 3725 is 1 h 2 min 5 s. Hiding the hour drops it instead of turning it into minutes, hence
    // 02:05 and not 62:05. A negative time counts as zero, and with all three flags off the text
    // falls back to minutes and seconds.
    struct Case {
        int value;
        bool hour, minute, second;
        std::string text;
    } cases[] = {
        {-5, true, true, true, "00:00:00"},    {3725, true, true, true, "01:02:05"},
        {3725, true, true, false, "01:02"},    {3725, false, true, true, "02:05"},
        {90061, true, true, true, "01:01:01"},  // a day and a bit: hours within the day
        {59, false, false, false, "00:59"},
    };
    for (const Case& c : cases) {
        engine::Node n("Timer");
        auto& t = n.AddComponent<TimerText>();
        t.showHour = c.hour;
        t.showMinute = c.minute;
        t.showSecond = c.second;
        t.timeValue = 1;
        t.SetTime(c.value);
        EXPECT_EQ(t.Text(), c.text) << c.value;
    }
}

TEST_F(RewardedVideoTest, CountdownShowsEverySecondThenCompletesOnceASecondAfterZero) {
    root = std::make_unique<engine::Node>("Button");
    root->SetActive(false);
    auto& button = root->AddComponent<RewardedButton>();
    engine::Node& holder = root->AddChild("Holder");
    auto& label = holder.AddComponent<engine::Label>();
    auto& timer = holder.AddComponent<TimerText>();
    holder.SetActive(false);
    button.adAvailableTextHolder = &holder;
    button.timerText = &timer;
    int completions = 0;
    auto sub = timer.onCountDownComplete.Add([&completions] { ++completions; });
    root->SetActive(true);
    engine::Frame::Step();

    button.ShowTimerText(2);
    EXPECT_TRUE(holder.activeSelf());
    timer.Run();  // already running: no second clock
    std::vector<std::string> shown{label.text()};
    for (int i = 0; i < 4; ++i) {
        Seconds(1);
        shown.push_back(label.text());
    }
    // Zero stays up for a full second before the countdown completes and hides the holder. A
    // second clock started by Run would have dropped the value by two a second.
    EXPECT_EQ(shown, (std::vector<std::string>{"00:02", "00:01", "00:00", "00:00", "00:00"}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_FALSE(timer.isRunning);

    // Stopped mid-count: one more count, no redraw, then the clock ends.
    holder.SetActive(true);
    timer.countUp = true;
    timer.SetTime(10);
    timer.Run();
    Seconds(0.5f);
    timer.Stop();
    Seconds(3);
    // A clock that kept going would have reached 13 by now. Only the tick pending when Stop was
    // called still lands, taking 10 to 11.
    EXPECT_EQ(timer.timeValue, 11);
    EXPECT_EQ(label.text(), "00:10");
}
