#include "ui/Dialog.h"

#include <nlohmann/json.hpp>

#include "common/AdvertService.h"
#include "common/PrefCatalog.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapedLines.h"
#include "ui/DialogController.h"
#include "ui/SceneRequests.h"
#include "ui/Sound.h"
#include "ui/Timer.h"

void Dialog::Awake() {
    if (!anim) anim = node().GetComponent<engine::Animator>();
    // Subscribed on creation rather than at the first frame, so a dialog closed in the frame
    // that made it still runs its completion.
    completeClosed_ = onDialogCompleteClosed.Add([this] { OnDialogCompleteClosed(); });
    // Covers a dialog that is active from creation, for which Show skips its own frame stamp.
    visibleFrame_ = engine::Time::frameCount();
}

void Dialog::Start() {}

void Dialog::Update() {
    if (engine::Input::Main().GetBackDown() && engine::Time::frameCount() != visibleFrame_) Close();
}

bool Dialog::IsIdle() {
    if (!anim) return false;
    info = anim->currentStateName();
    return info == kIdleState;
}

void Dialog::Show() {
    if (!node().activeSelf()) {
        visibleFrame_ = engine::Time::frameCount();
        node().SetActive(true);
    }
    // Made before a replaced dialog brought back the one under it: the shown one goes on top.
    if (auto* canvas = node().GetComponent<engine::Canvas>()) canvas->BringToFront();
    if (anim && IsIdle()) {
        isShowing = true;
        anim->ResetTrigger(kHideTrigger);
        anim->SetTrigger(kShowTrigger);
        onDialogOpened.Raise(*this);
    }
}

void Dialog::Close() {
    if (!isShowing) return;
    // Cleared first, so a second Close during the hiding animation does nothing.
    isShowing = false;
    // Hiding is animated only from Idle; during the opening, or without such a state, the dialog
    // goes at once.
    if (anim && IsIdle() && !hidingAnimation.empty() && anim->HasState(hidingAnimation)) {
        anim->ResetTrigger(kShowTrigger);
        anim->SetTrigger(kHideTrigger);
        Timer::Schedule(*this, anim->StateDuration(hidingAnimation), [this] { DoClose(); });
    } else {
        DoClose();
    }
    // Raised while the hiding may still be playing, so the controller can bring back the dialog
    // beneath without delay.
    onDialogClosed.Raise(*this);
}

void Dialog::DoClose() {
    // Keeps destruction and the completion event to one run, even when DoClose is called again.
    if (closeDone_) return;
    closeDone_ = true;
    // Out of sight now; the node itself goes at the end of the frame.
    node().SetActive(false);
    node().Destroy();
    onDialogCompleteClosed.Raise();
}

// Since isShowing turns false, Close has no effect until Show runs again, and Show in turn needs
// the idle state restored here.
void Dialog::Hide() {
    // Back to rest, so the dialog comes back idle even when hidden in mid-animation.
    if (anim && anim->HasState(kIdleState)) {
        anim->ResetTrigger(kShowTrigger);
        anim->Play(kIdleState);
    }
    node().SetActive(false);
    isShowing = false;
}

void Dialog::OnDialogCompleteClosed() {
    completeClosed_.Reset();
}

void Dialog::SetText(engine::Node* node, std::string_view text) {
    if (!node) return;
    auto* label = node->GetComponent<engine::Label>();
    if (!label) return;
    // Kept inside the card: broken into lines at the label's width before shaping.
    const auto* rt = node->GetComponent<engine::RectTransform>();
    label->SetText(
        engine::ShapedLines::Shape(text, label->font(), label->fontSize(), rt ? rt->size().x : 0));
}

// ---- shared button handlers ----

void Dialog::PlayButton() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

// All three keys are written each time, so HomeBtn's zeros clear a 1 left by GotoRandomMenu or
// GotoDailyMenu.
void Dialog::GoHome(int showMode, int showRandom, int dailyMenu) {
    SceneRequests::Load("Home");
    PrefCatalog::SetInt(PrefCatalog::ShowMode, showMode);
    PrefCatalog::SetInt(PrefCatalog::ShowRandom, showRandom);
    PrefCatalog::SetInt(PrefCatalog::DailyMenu, dailyMenu);
    Close();
}

void Dialog::HomeBtn() {
    GoHome(0, 0, 0);
}

void Dialog::GotoRandomMenu() {
    GoHome(0, 1, 0);
}

void Dialog::GotoDailyMenu() {
    GoHome(0, 0, 1);
}

void Dialog::LevelsBtn() {
    SceneRequests::Load("SelectWorld");
    Close();
}

void Dialog::yesBtnFirstScreen() {
    if (onContinue) onContinue();
}

void Dialog::gotolevelsBtnFirstScreen() {
    if (onPickGroup) onPickGroup();
}

void Dialog::AboutUs() {
    engine::UrlOpener::Instance().Open(LinkSettings::MailTo(email));
}

void Dialog::PlayStore() {
    engine::UrlOpener::Instance().Open(playStorePage);
}

void Dialog::AppStore() {
    engine::UrlOpener::Instance().Open(appStorePage);
}

void Dialog::showRewardVideo() {
    DialogController::Adverts().showRewardVideo();
}

void Dialog::RateUs() {
    engine::UrlOpener::Instance().Open(rateUsPage);
    PrefCatalog::SetInt(PrefCatalog::Rated, 1);
}
