#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/DIC.h"
#include "data/GameLevel.h"
#include "data/RecordQuery.h"
#include "data/hints.h"
#include "engine/core/Event.h"
#include "game/BaseController.h"
#include "game/RevealCounters.h"
#include "game/WordCorpus.h"
#include "ui/DialogShow.h"
#include "ui/DialogType.h"
#include "ui/Music.h"

class Cell;
class DataService;
class LevelDatabase;

namespace engine {
class Label;
class Node;
class Random;
}  // namespace engine

// The game scene's controller: assembles the level of the chosen mode, hands it to the wheel
// and then the grid, pays the rewards of a win and shows the mode's win display.
class MainController : public BaseController {
  public:
    enum class Mode { Campaign, Random, Daily };

    static MainController* instance;
    // Shared with rows and cells (they run before and without a controller too).
    static inline int& TotalCells = RevealCounters::TotalCells;
    static inline int& TotalCellsCout_init = RevealCounters::TotalCellsCout_init;
    static inline engine::Event<>& hintclick_event = RevealCounters::hintclick_event;
    static inline engine::Event<> OnComplete_Event;

    // ---- scene settings ----
    DialogType dialogType = DialogType::Pause;  // what the back key opens
    DialogType RateUsDialogType = DialogType::RateUsScreen;
    DialogShow dialogShow = DialogShow::STACK;
    DialogShow RateUsDialog = DialogShow::STACK;
    engine::Node* WinDialog = nullptr;
    engine::Node* WinDialogD = nullptr;
    engine::Node* WinDialogR = nullptr;
    engine::Label* winTxt = nullptr;
    engine::Label* winDTxt = nullptr;
    engine::Label* winRtext = nullptr;
    int winRuby = 10;
    int winDRuby = 15;
    int winRRuby = 5;
    engine::Label* levelNameText = nullptr;
    // Random and daily levels are titled by their mode here, in place of the level's number and
    // the word before it (levelWord).
    engine::Label* modeTitleText = nullptr;
    engine::Node* levelWord = nullptr;
    std::vector<Music::Type> musicByWorld = {Music::Type::Main_0, Music::Type::Main_1,
                                             Music::Type::Main_2};
    engine::Node* flower = nullptr;
    engine::Node* content = nullptr;
    // Shown on the campaign display when the win finished a pack.
    engine::Node* packEnd = nullptr;
    // Rubies every win pays as it is found, before the mode's own amount.
    static constexpr int kCompleteRuby = 5;

    // ---- replacements of the services the controller calls (tests, tools) ----
    // Unset: the dialog controller, the sound player, the rewarded-video layer.
    std::function<void(DialogType type, DialogShow option)> showDialog;
    std::function<void()> playWinSound;
    std::function<void()> showRewardVideoAdmob;
    // Where the draws of set ids and word rows come from (null: the process's shared source).
    engine::Random* random = nullptr;

    // ---- state ----
    std::vector<Cell*> allcells;
    std::unique_ptr<DataService> ds;
    // The run's level database, which outlives the scene; ds is opened through it.
    LevelDatabase* database = nullptr;
    int world = 0, subWorld = 0, level = 0;
    bool isGameComplete = false;
    GameLevel gameLevel;
    int GenerateRandomValue = 0;
    int RandomLenght = 0;
    std::vector<int> Random_Values;
    // The answers an unfinished daily challenge was drawn with, when its record keeps them.
    std::optional<std::vector<std::string>> KeptDailyDraw(
        const std::vector<std::string>& set) const;

    MainController();
    ~MainController() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "MainController"; }

    // Steps of the scene start that read the store and the database and fill gameLevel.
    // False (logged) when the database has nothing to play at the chosen address.
    bool AssembleLevel();

    void OnComplete();
    void ActiveContent();
    void LoadHome();
    void Throw_HintClick_event();
    void Deactivate_Qmark();
    void showRewardVideo();

    // Distinct integers of [min, max) in random order; none when the range is too small.
    static std::optional<std::vector<int>> uniqueRandomNumbers(int min, int max, int howMany,
                                                               engine::Random* rng = nullptr);
    // Shortest first; words of equal length keep their order.
    static std::vector<std::u32string> SortByLength(std::vector<std::u32string> e);

    // Forwarders to the level database.
    std::optional<std::string> CheckWordinCorpus(const std::string& word);
    // The corpus look-up as the answer check asks it.
    WordCorpus& wordCorpus() { return corpus_; }
    int GetNumValues(int world, int subWorld);
    std::vector<int> GetLevelNumbers(int world, int subWorld);
    int get_HI_level_value(int world, int subWorld);
    RecordQuery<DIC> GetvalueByName(const std::string& name);
    RecordQuery<hints> Get_Hint_value(const std::string& name);

    // ---- for the driver's state dump ----
    Mode mode() const { return mode_; }
    static const char* ModeName(Mode mode);
    // "campaign", "random", "daily" or "" while none is shown.
    const std::string& winDisplay() const { return winDisplay_; }
    // Everything the win paid (its rubies, the mode's amount, a pack's bonus); 0 before a win.
    int winPaid() const { return winPaid_; }
    bool winEndedPack() const { return winEndedPack_; }
    // mode, address, setId, isGameComplete, winDisplay, levelAchievements.
    void DescribeState(nlohmann::json& out) const;

    // "التحدي اليومي 3/5", "عشوائي · 5 أحرف" (unshaped); empty in the campaign.
    std::string ModeTitle() const;

    // Back to the home scene, or to the demo scene until the home exists.
    static void GoHome();

  private:
    void SettleWin();
    void ShowWinDisplay();
    void CountReward(engine::Label* label);
    void ShowModeTitle();
    void Credit(int amount);
    void OpenDialog(DialogType type, DialogShow option);
    engine::Random& Rng() const;
    static std::vector<std::u32string> Decode(const std::vector<std::string>& words);

    Mode mode_ = Mode::Campaign;
    std::string winDisplay_;
    int winPaid_ = 0;
    bool winEndedPack_ = false;
    bool assembled_ = false;
    // The address asked for lies past the campaign's last pack (set by AssembleLevel).
    bool pastCampaign_ = false;
    std::string dataError_;  // why the level database could not be opened
    // A panel that takes the back key was shown as the frame began.
    bool backTakenByPanel_ = false;
    // Kept apart from the component itself, whose type lookups stay those of a plain component.
    struct CorpusLookUp : WordCorpus {
        MainController* c;
        explicit CorpusLookUp(MainController* controller) : c(controller) {}
        std::optional<std::u32string> Find(const std::u32string& swiped) override;
        std::u32string Reading(const std::u32string& spelling) override;
    } corpus_{this};
};
