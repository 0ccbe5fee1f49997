/*
 * Drives the button's countdown display: ShowTimerText reveals the holder, sets the seconds and
 * starts the clock, and the timer's completion event, subscribed in Start, hides the holder again.
 */
#include "economy/RewardedButton.h"

#include "economy/TimerText.h"
#include "engine/core/Node.h"
#include "ui/Sound.h"

void RewardedButton::Start() {
    if (timerText)
        countDown_ = timerText->onCountDownComplete.Add([this] { OnCountDownComplete(); });
}

void RewardedButton::OnClick() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

void RewardedButton::ShowTimerText(int time) {
    // Without a holder the timer is not touched either.
    if (!adAvailableTextHolder) return;
    adAvailableTextHolder->SetActive(true);
    if (!timerText) return;
    timerText->SetTime(time);
    // Does nothing if the clock is already running; the new time then simply replaces the old one.
    timerText->Run();
}

void RewardedButton::OnCountDownComplete() {
    if (adAvailableTextHolder) adAvailableTextHolder->SetActive(false);
}
