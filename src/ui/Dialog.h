#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "ui/DialogType.h"
#include "ui/LinkSettings.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

// A pop-up: created from a template by the dialog controller, shown with its animator's
// "show" trigger, closed with "hide" (the close waits for the hiding state's length), then
// destroyed. The animator of every dialog template starts in "Idle".
class Dialog : public engine::Component {
  public:
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kShowTrigger = "show";
    static constexpr const char* kHideTrigger = "hide";

    engine::Animator* anim = nullptr;  // the own node's animator when not set
    // The animator state played on "hide"; its length is the close delay. Empty: none.
    std::string hidingAnimation;
    engine::Node* title = nullptr;    // carries the title label (may be absent)
    engine::Node* message = nullptr;  // carries the message label (may be absent)

    engine::Event<Dialog&> onDialogOpened;
    engine::Event<Dialog&> onDialogClosed;
    engine::Event<> onDialogCompleteClosed;
    engine::Event<Dialog&> onButtonCloseClicked;

    DialogType dialogType = DialogType::PromoteQuit;
    bool enableAd = true;
    std::string email{LinkSettings::kContactEmail};
    std::string playStorePage{LinkSettings::kPlayStoreDeveloperPage};
    std::string appStorePage{LinkSettings::kAppStoreDeveloperPage};
    std::string rateUsPage{LinkSettings::kPlayStoreGamePage};
    std::string info;  // the animator state last read by IsIdle
    bool isShowing = false;

    virtual void Show();
    virtual void Close();
    // Destroys the dialog's object, then raises onDialogCompleteClosed.
    void DoClose();
    // Deactivates the object without any event (the dialog waits on the stack).
    void Hide();
    bool IsIdle();
    bool IsShowing() const { return isShowing; }
    // Runs once the dialog's object is on its way out.
    virtual void OnDialogCompleteClosed();

    // ---- handlers shared by the buttons of many dialogs ----
    void PlayButton();
    void HomeBtn();
    void GotoRandomMenu();
    void GotoDailyMenu();
    void LevelsBtn();
    // The home screen's continue dialog; the home scene hands over what the answers do.
    void yesBtnFirstScreen();
    void gotolevelsBtnFirstScreen();
    std::function<void()> onContinue, onPickGroup;
    void FacebookShare() {}
    void AboutUs();
    void PlayStore();
    void AppStore();
    void showRewardVideo();
    void RateUs();

    // Puts text (Arabic shaped for display) on the label of node, when both exist.
    static void SetText(engine::Node* node, std::string_view text);

    void Awake() override;
    void Start() override;
    void Update() override;
    std::string TypeName() const override { return "Dialog"; }

  private:
    void GoHome(int showMode, int showRandom, int dailyMenu);

    engine::Subscription completeClosed_;
    bool closeDone_ = false;
    // The frame in which the dialog became visible: the back key of that frame was meant for
    // whatever opened it.
    std::int64_t visibleFrame_ = -1;
};
