#pragma once

#include <string>

#include "engine/core/Component.h"
#include "ui/DialogShow.h"
#include "ui/DialogType.h"

namespace engine {
class Label;
class Node;
class Random;
}  // namespace engine

// The home screen: which panel is open on arrival, the daily panel's state, and the buttons
// that store the chosen mode and start the game screen.
class FirstSceneController : public engine::Component {
  public:
    engine::Node* Daily_Play_btn = nullptr;
    static inline FirstSceneController* instance = nullptr;
    DialogType Loading_dialogType = DialogType::LoadingScreen;
    DialogType playBtnDialogTyp = DialogType::PlayBtnDialog;
    DialogShow Loading_dialogShow = DialogShow::STACK;
    DialogShow PlayBtnDialog = DialogShow::REPLACE_CURRENT;
    engine::Label* dailyText = nullptr;
    engine::Label* ChallengNumber = nullptr;
    engine::Node* DL_Available = nullptr;
    engine::Node* DL_NotAvailable = nullptr;
    engine::Label* ChallengeValue = nullptr;
    engine::Node* P1 = nullptr;
    engine::Node* P2 = nullptr;
    engine::Node* P3 = nullptr;
    engine::Node* P4 = nullptr;
    engine::Node* P5 = nullptr;
    bool useScreenFader = false;
    engine::Node* Mode = nullptr;
    engine::Node* RandomMenu = nullptr;
    engine::Node* DailyMenu = nullptr;
    // The home screen's line under the daily button: which challenge waits, or the day done.
    engine::Label* dailyState = nullptr;

    // Source of the challenge draws; unset: the process's shared source.
    engine::Random* random = nullptr;

    // Build index (minus one) that continue, random and daily play reach: the game screen.
    static constexpr int kGameSceneArg = 3;
    // LoadScene's argument that reaches the level list (build index 3).
    static constexpr int kLevelListSceneArg = 2;

    ~FirstSceneController() override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "FirstSceneController"; }

    void PlayBtnFirstTime();
    void GotoMode();
    void YesBtn();
    // The continue dialog's list button: the level list of the furthest pack reached.
    void OpenLevelList();
    void OnButtonClick_Random(int index);
    void RandomLevel_Length(int L);
    void OnButtonClick_Daily(int index);
    void DL_Btn();
    // The challenges were renewed while the home screen is up.
    void OnChallengesRenewed();
    // What the daily panel shows for "DL_available": "التحدي 2 من 5" (shaped) for 3 .. 7, else
    // the value itself.
    static std::string ChallengeCaption(int available);
    // The daily line of the home screen for the stored challenge state (display text).
    static std::string DailyStateCaption(int available);
    void ShowDailyState();
    void RemoveAds();
    // Waits 0.5 s, then loads build index i + 1.
    void LoadScene(int i);

    // The labels' logical texts (the labels hold them shaped).
    const std::string& dailyTextValue() const { return dailyText_; }
    const std::string& challengNumberValue() const { return challengNumber_; }

  private:
    engine::Random& Rng() const;
    void OpenLoadingScreen();
    void SetLabel(engine::Label* label, std::string& keep, const std::string& text);

    std::string dailyText_, challengNumber_;
    // Whether a dialog or a closable panel was open as this frame began.
    bool backTakenElsewhere_ = false;
};
