/*
 * Runs the home screen: opens the panels that stored flags ask for, shows the state of the daily
 * challenges and starts play. The buttons pass their choice on through preferences (daily, random
 * or neither, and for continued play the world and level), then show the loading dialog and
 * request the scene. `DL_available` drives the daily texts, with 3 to 7 standing for challenges 1
 * to 5. Update and LateUpdate work as a pair, so that one back press does not both close something
 * and quit.
 */
#include "progress/FirstSceneController.h"

#include "common/AdvertService.h"
#include "common/CPlayerPrefs.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "economy/CurrencyController.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/ui/Label.h"
#include "progress/DailyChallenge.h"
#include "progress/LevelButton.h"
#include "ui/DialogController.h"
#include "ui/EscapReceiveMsg.h"
#include "ui/SceneRequests.h"

namespace PC = PrefCatalog;

namespace {

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// `markers` is how many of P1 to P5 are lit, one for each challenge before the current one: the
// third challenge lights two.
struct DailyRow {
    const char* dailyText;
    const char* challengNumber;
    int markers;
};
// By "DL_available" 3 .. 7.
constexpr DailyRow kDailyRows[] = {
    {"ابدأ التحدي", "التحدي الأول", 0}, {"استمرار", "التحدي الثاني", 1},
    {"استمرار", "التحدي الثالث", 2},    {"استمرار", "التحدي الرابع", 3},
    {"استمرار", "التحدي الخامس", 4},
};

}  // namespace

// Another controller may have put itself in `instance` by now, so the pointer is cleared only
// while it still names this one.
FirstSceneController::~FirstSceneController() {
    if (instance == this) instance = nullptr;
}

void FirstSceneController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Random& FirstSceneController::Rng() const {
    return random ? *random : engine::Random::Default();
}

void FirstSceneController::Awake() {
    PC::SetInt(PC::ModeSelection, 1);
    instance = this;
    // Frames are paced by the application (display refresh, or fixed steps headless).
    CPlayerPrefs::useSecure = true;

    // Runs until `first_Time` is stored: the counter is put at challenge 1, old daily progress is
    // dropped, and set ids are drawn for all five challenges before any panel reads them.
    if (PC::GetInt(PC::first_Time) == 0) {
        PC::SetInt(PC::DL_available, DailyChallenge::kFirst);
        CPlayerPrefs::DeleteKey(PC::level_progress_daily.name);
        DailyChallenge::DrawChallenges(Rng());
        PC::SetInt(PC::first_Time, 1);
    }

    // A one-time request: the flag is cleared as it is used, so the panel stays closed on the next
    // arrival unless something asks again.
    if (PC::GetInt(PC::ShowMode) != 0) {
        SetShown(Mode, true);
        PC::SetInt(PC::ShowMode, 0);
    } else {
        SetShown(Mode, false);
    }

    // Values other than 0 and 1 leave both the panel and the flag as they are.
    const int showRandom = PC::GetInt(PC::ShowRandom);
    if (showRandom == 0) {
        SetShown(RandomMenu, false);
    } else if (showRandom == 1) {
        SetShown(RandomMenu, true);
        PC::SetInt(PC::ShowRandom, 0);
    }

    const int dailyMenu = PC::GetInt(PC::DailyMenu);
    if (dailyMenu == 0) {
        SetShown(DailyMenu, false);
    } else if (dailyMenu == 1) {
        SetShown(DailyMenu, true);
        // The panel is opened without its button here, so its texts, markers and mode flag have to
        // be filled in by hand.
        DL_Btn();
        PC::SetInt(PC::DailyMenu, 0);
    }
    ShowDailyState();
}

void FirstSceneController::Update() {
    if (!engine::Input::Main().GetBackDown()) return;
    const bool dialogShowing =
        DialogController::instance && DialogController::instance->IsDialogShowing();
    // The state as the frame began: a panel or dialog that the same press closes earlier in
    // this frame must not let it quit as well.
    if (backTakenElsewhere_ || dialogShowing || EscapReceiveMsg::EscapeRecieve) return;
    engine::Log::Info("Quit");
    if (engine::Application::instance) engine::Application::instance->RequestQuit();
}

// Records, after this frame's Update, what the next Update must treat as open at its start. If a
// dialog is up now and the next back press closes it before Update runs, this flag still holds the
// quit back.
void FirstSceneController::LateUpdate() {
    backTakenElsewhere_ =
        EscapReceiveMsg::EscapeRecieve ||
        (DialogController::instance && DialogController::instance->IsDialogShowing());
}

void FirstSceneController::SetLabel(engine::Label* label, std::string& keep,
                                    const std::string& text) {
    keep = text;
    if (label) label->SetText(engine::ArabicShaper::shape(text, true, false));
}

// A counter of 3 names challenge 1 and 7 names challenge 5; values outside that range come back as
// plain digits, unshaped.
std::string FirstSceneController::ChallengeCaption(int available) {
    // A bare counter value means nothing to a player: name the challenge among the five.
    if (available < DailyChallenge::kFirst || available > DailyChallenge::kLast)
        return std::to_string(available);
    const int number = available - DailyChallenge::kFirst + 1;
    return engine::ArabicShaper::shape("التحدي " + std::to_string(number) + " من 5", true, false);
}

// Outside 3 to 7 the day reads as done, where ChallengeCaption would return the bare number.
std::string FirstSceneController::DailyStateCaption(int available) {
    if (available < DailyChallenge::kFirst || available > DailyChallenge::kLast)
        return engine::ArabicShaper::shape("أنجزت تحديات اليوم \u2713", true, false);
    const int number = available - DailyChallenge::kFirst + 1;
    return engine::ArabicShaper::shape("ينتظرك التحدي " + std::to_string(number) + " من 5", true,
                                       false);
}

void FirstSceneController::ShowDailyState() {
    if (dailyState) dailyState->SetText(DailyStateCaption(PC::GetInt(PC::DL_available)));
}

// Fills the daily panel from the counter and sets `PC::Daily` to match. From 2 up, play is
// offered, but the texts and markers change only for 3 to 7: at 4 the second challenge is named
// and P1 alone is lit. Below 2 the panel reads as finished, with the play button hidden and all
// five markers lit.
void FirstSceneController::DL_Btn() {
    const int available = PC::GetInt(PC::DL_available);
    engine::Node* markers[] = {P1, P2, P3, P4, P5};
    if (available >= 2) {
        SetShown(DL_Available, true);
        SetShown(DL_NotAvailable, false);
        SetShown(Daily_Play_btn, true);
        if (ChallengeValue) ChallengeValue->SetText(ChallengeCaption(available));
        PC::SetInt(PC::Daily, 1);
        if (available >= DailyChallenge::kFirst && available <= DailyChallenge::kLast) {
            const DailyRow& row = kDailyRows[available - DailyChallenge::kFirst];
            SetLabel(dailyText, dailyText_, row.dailyText);
            SetLabel(ChallengNumber, challengNumber_, row.challengNumber);
            for (int i = 0; i < 5; ++i) SetShown(markers[i], i < row.markers);
        }
        return;
    }
    SetShown(Daily_Play_btn, false);
    SetLabel(dailyText, dailyText_, "منجز");
    SetLabel(ChallengNumber, challengNumber_, "اكتمل التحدي");
    SetShown(DL_Available, false);
    SetShown(DL_NotAvailable, false);
    PC::SetInt(PC::Daily, 0);
    for (engine::Node* m : markers) SetShown(m, true);
}

void FirstSceneController::OnChallengesRenewed() {
    // An open daily panel would still name the old challenge while play starts the first one.
    if (DailyMenu && DailyMenu->activeSelf()) DL_Btn();
    ShowDailyState();
}

// Without a dialog controller this does nothing, and the callers still go on to load their scene.
void FirstSceneController::OpenLoadingScreen() {
    if (DialogController::instance)
        DialogController::instance->ShowDialog(Loading_dialogType, Loading_dialogShow);
}

void FirstSceneController::LoadScene(int i) {
    SceneRequests::LoadAfterLoadingDelay(*this, i + 1);
}

// Play starts only while the counter stands at 3 to 7; otherwise the mode flags are stored but no
// loading screen or scene follows.
void FirstSceneController::OnButtonClick_Daily(int index) {
    PC::SetInt(PC::RandomLevels, 0);
    PC::SetInt(PC::Daily, 1);
    const int available = PC::GetInt(PC::DL_available);
    if (available < DailyChallenge::kFirst || available > DailyChallenge::kLast ||
        PC::GetInt(PC::Daily) != 1)
        return;
    OpenLoadingScreen();
    LoadScene(index);
}

// Only stores the length; OnButtonClick_Random starts play and does not touch it.
void FirstSceneController::RandomLevel_Length(int L) {
    PC::SetInt(PC::R_Length, L);
}

void FirstSceneController::OnButtonClick_Random(int index) {
    PC::SetInt(PC::RandomLevels, 1);
    PC::SetInt(PC::Daily, 0);
    OpenLoadingScreen();
    LoadScene(index);
}

// A non-zero flag brings up the play dialog, zero opens the mode panel directly. The flag is only
// read here.
void FirstSceneController::PlayBtnFirstTime() {
    if (PC::GetInt(PC::PlayBtnFirsttime) != 0) {
        if (DialogController::instance)
            DialogController::instance->ShowDialog(playBtnDialogTyp, PlayBtnDialog);
        return;
    }
    SetShown(Mode, true);
}

void FirstSceneController::GotoMode() {
    SetShown(Mode, true);
}

// Continues from the furthest point reached: the unlocked world, sub-world and level become the
// current ones. The random and daily flags are cleared because an earlier choice would otherwise
// remain stored.
void FirstSceneController::YesBtn() {
    PC::SetInt(PC::CameFromPrevious, 1);
    PC::SetInt(PC::RandomLevels, 0);
    PC::SetInt(PC::Daily, 0);
    Prefs::currentWorld(Prefs::unlockedWorld());
    Prefs::currentSubWorld(Prefs::unlockedSubWorld());
    Prefs::currentLevel(Prefs::unlockedLevel());
    if (LevelButton::NewPlayer()) PC::SetInt(PC::howto_pending, 1);
    OpenLoadingScreen();
    LoadScene(kGameSceneArg);
}

// Unlike YesBtn, this leaves the current level alone, and it also stores the unlocked world as
// `activeWorld` before the list is loaded.
void FirstSceneController::OpenLevelList() {
    PC::SetInt(PC::RandomLevels, 0);
    PC::SetInt(PC::Daily, 0);
    Prefs::currentWorld(Prefs::unlockedWorld());
    Prefs::currentSubWorld(Prefs::unlockedSubWorld());
    PC::SetInt(PC::activeWorld, Prefs::unlockedWorld());
    OpenLoadingScreen();
    LoadScene(kLevelListSceneArg);
}

// Storing the flag does not itself take down a banner, so that is done separately; the call also
// credits 5000.
void FirstSceneController::RemoveAds() {
    PC::SetInt(PC::RemoveAds, 1);
    DialogController::Adverts().Destroy_Banner();
    CurrencyController::CreditBalance(5000);
}
