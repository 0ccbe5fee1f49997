/*
 * Runs a one-second clock as a coroutine and writes its value to the label on the same node. Run
 * starts Clock unless it is already running, and Stop only clears the flag that Clock tests at the
 * top of its loop. SetTime and AddTime may change the value while the clock waits; the next step
 * counts on from there.
 */
#include "economy/TimerText.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Node.h"
#include "engine/ui/Label.h"

namespace {

// Two digits at least, with the sign in front of a negative part.
std::string D2(long value) {
    char buffer[24];
    // The sign is written separately so that it takes no place from the padding: 5 gives "05" and
    // -5 gives "-05".
    std::snprintf(buffer, sizeof buffer, value < 0 ? "-%02ld" : "%02ld", std::labs(value));
    return buffer;
}

}  // namespace

void TimerText::Start() {
    UpdateText();
    if (runOnStart) Run();
}

void TimerText::SetTime(int value) {
    timeValue = value < 0 ? 0 : value;
    UpdateText();
}

void TimerText::AddTime(int value) {
    timeValue += value;
    UpdateText();
}

void TimerText::Run() {
    if (isRunning) return;
    isRunning = true;
    StartRoutine(Clock());
}

void TimerText::Stop() {
    isRunning = false;
}

std::string TimerText::Text() const {
    // The parts of a time span: hours within the day, minutes within the hour.
    const long total = timeValue;
    // Whole days are dropped: 90061 seconds is 25 h 1 min 1 s, which yields 1, 1 and 1.
    const long hours = total / 3600 % 24;
    const long minutes = total / 60 % 60;
    const long seconds = total % 60;
    if (showHour && showMinute)
        return showSecond ? D2(hours) + ":" + D2(minutes) + ":" + D2(seconds)
                          : D2(hours) + ":" + D2(minutes);
    return D2(minutes) + ":" + D2(seconds);
}

void TimerText::UpdateText() {
    if (auto* label = node().GetComponent<engine::Label>()) label->SetText(Text());
}

engine::Routine TimerText::Clock() {
    while (isRunning) {
        UpdateText();
        co_await engine::Wait(1.0f);
        if (countUp) {
            ++timeValue;
        } else if (timeValue > 0) {
            --timeValue;
        } else {
            // Reached one step after zero was drawn. Starting from 2, the label shows 2, 1 and 0
            // for a second each, and the event comes three seconds after Run.
            onCountDownComplete.Raise();
            isRunning = false;
        }
    }
}
