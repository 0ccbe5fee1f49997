/*
 * Runs the game scene from choosing a level to paying for its win. Awake opens the data service.
 * Start then has AssembleLevel fill gameLevel from the stored mode and address, and hands it to
 * the wheel and the grid, or leaves for another screen when there is nothing to play. When
 * OnComplete is called, SettleWin pays and stores the result at once, and ShowWinDisplay follows a
 * second later using the total kept in winPaid_. The preference store carries the mode flags, the
 * address and the counters between scenes, so much of the control flow depends on values read from
 * it.
 */
#include "game/MainController.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <numeric>

#include "common/AdvertService.h"
#include "common/CPlayerPrefs.h"
#include "common/CryptoPlayerPrefsX.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "data/DataError.h"
#include "data/DataService.h"
#include "data/LevelDatabase.h"
#include "economy/CurrencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Weak.h"
#include "engine/input/Input.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Label.h"
#include "game/CampaignEnd.h"
#include "game/Cell.h"
#include "game/PackCelebration.h"
#include "game/RewardCounter.h"
#include "game/SavedProgress.h"
#include "game/WinDialog.h"
#include "game/WordRegion.h"
#include "input/Pan.h"
#include "ui/DialogController.h"
#include "ui/EscapReceiveMsg.h"
#include "ui/LevelDataAlert.h"
#include "ui/Sound.h"

namespace C = PrefCatalog;

MainController* MainController::instance = nullptr;

namespace {

// The most words a random or daily round takes from a larger set; smaller sets are played whole.
constexpr int kRoundWords = 8;

// Set ids of the random word sets by word length: [first, end).
std::optional<std::pair<int, int>> SetRange(int wordLength) {
    // Each range ends where the next begins, because the end is excluded: three-letter sets use
    // ids 0 to 15 and four-letter sets start at 16. Lengths outside 3 to 7 have no range.
    switch (wordLength) {
        case 3:
            return std::pair{0, 16};
        case 4:
            return std::pair{16, 186};
        case 5:
            return std::pair{186, 597};
        case 6:
            return std::pair{597, 965};
        case 7:
            return std::pair{965, 1027};
        default:
            return std::nullopt;
    }
}

}  // namespace

MainController::MainController() {
    sceneName = "Game";
}
MainController::~MainController() {
    // Clears the pointer only if it still refers to this object, so a controller that has since
    // taken over stays registered.
    if (instance == this) instance = nullptr;
}

void MainController::Awake() {
    BaseController::Awake();
    try {
        // A missing database is thrown as a DataError so that it takes the same path as one that
        // fails to open: ds stays null and dataError_ holds the text Start shows.
        if (!database) throw DataError("none given to the game screen");
        ds = std::make_unique<DataService>(*database);
    } catch (const DataError& e) {
        // Start tells the player and leads home; nothing can be played without the database.
        dataError_ = std::string("Level database unavailable: ") + e.what();
        engine::Log::Error(dataError_);
    }
    C::SetInt(C::ModeSelection, 0);
    instance = this;
    // The level lists read through this screen's connection while it lives.
    if (database)
        database->SetGameScreenService([self = engine::Weak<MainController>(this)] {
            // The database outlives this scene, so the callback holds a weak reference. It yields
            // null once the controller is gone, and also when the service could not be opened.
            MainController* c = self.get();
            return c ? c->ds.get() : nullptr;
        });
    gameLevel = GameLevel{};
}

void MainController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Random& MainController::Rng() const {
    // A supplied source makes set and word draws repeatable; otherwise the shared one is used.
    return random ? *random : engine::Random::Default();
}

std::vector<std::u32string> MainController::Decode(const std::vector<std::string>& words) {
    std::vector<std::u32string> out;
    out.reserve(words.size());
    for (const auto& w : words) out.push_back(engine::Utf8::Decode(w));
    return out;
}

bool MainController::AssembleLevel() {
    // The starting gift of 100 is paid once. The flag stored with it keeps later level starts from
    // paying it again.
    if (C::GetInt(C::FirstTime) == 0) {
        Credit(100);
        C::SetInt(C::FirstTime, 1);
    }
    RandomLenght = 0;
    pastCampaign_ = false;
    TotalCellsCout_init = 0;
    world = Prefs::currentWorld();
    subWorld = Prefs::currentSubWorld();
    level = Prefs::currentLevel();
    if (!ds) return false;

    const bool randomMode = C::GetInt(C::RandomLevels) == 1;
    const bool dailyMode = C::GetInt(C::Daily) == 1;
    // Random is tested first, so it wins if both flags are set, and Campaign is what remains when
    // neither is.
    mode_ = randomMode ? Mode::Random : dailyMode ? Mode::Daily : Mode::Campaign;

    std::optional<std::string> letters;
    if (mode_ != Mode::Campaign) {
        if (mode_ == Mode::Random) {
            // A length without a range draws nothing and leaves GenerateRandomValue as it was.
            if (auto range = SetRange(C::GetInt(C::R_Length)))
                GenerateRandomValue = Rng().Range(range->first, range->second);
            engine::Log::Info("random Value: " + std::to_string(GenerateRandomValue));
        } else {
            // Values 3 to 7 stand for the five daily challenges, whose stored set ids are keyed 1
            // to 5. A value of 3 reads key 1, and 7 reads key 5.
            const int next = C::GetInt(C::DL_available);
            if (next >= 3 && next <= 7)
                GenerateRandomValue =
                    C::GetInt(C::DailyChallenge, C::Key(C::DailyChallenge, next - 2));
        }
        letters = ds->SelectwordCMD_RL(GenerateRandomValue);
        RandomLenght = ds->checRandomLength_RL(GenerateRandomValue);
        if (mode_ == Mode::Random) engine::Log::Info("Length: " + std::to_string(RandomLenght));
        // Draws eight distinct row indexes. The optional can be read directly because the range is
        // known to be larger than the number asked for.
        if (RandomLenght > kRoundWords)
            Random_Values = *uniqueRandomNumbers(0, RandomLenght, kRoundWords, &Rng());
    } else {
        // World and sub-world are counted from 0 in the preferences and from 1 in the database,
        // hence the added ones; level is passed unchanged.
        letters = ds->SelectwordCMD(world + 1, subWorld + 1, level);
        engine::Log::Info("value3");
    }

    gameLevel.answers.clear();
    gameLevel.validWords.clear();
    gameLevel.Word_harakat.clear();

    std::vector<std::string> answers;
    if (mode_ != Mode::Campaign) {
        const std::vector<std::string> set = ds->SelectAnswers_RL(GenerateRandomValue);
        answers = set;
        // The size check protects the indexing below: with RandomLenght 12 the drawn rows can be
        // as high as 11, so the set must hold at least 12 words. Otherwise the whole set is used.
        if (RandomLenght > kRoundWords && static_cast<int>(set.size()) >= RandomLenght) {
            answers.clear();
            // Picks the freshly drawn rows first; words kept from an unfinished daily record then
            // replace them, so a resumed challenge has the same answers as before.
            for (int row : Random_Values) answers.push_back(set[row]);
            if (auto kept = KeptDailyDraw(set)) answers = std::move(*kept);
        }
        // The valid words stay the full set even when only eight became answers, so the words left
        // out of the draw are still known to the level.
        gameLevel.validWords = Decode(set);
        gameLevel.Word_harakat = Decode(ds->SelectValidWords_RL(GenerateRandomValue));
    } else {
        answers = ds->SelectAnswers(world + 1, subWorld + 1, level);
        gameLevel.validWords = Decode(answers);
        gameLevel.Word_harakat = Decode(ds->SelectValidWords(world + 1, subWorld + 1, level));
        C::SetInt(C::PlayBtnFirsttime, 1);
    }
    gameLevel.answers = SortByLength(Decode(answers));

    engine::Log::Info("World:" + std::to_string(world) + ", subworld: " + std::to_string(subWorld) +
                      ", Level: " + std::to_string(level));
    // Missing letters become an empty word, which the next test treats as a level that cannot be
    // played.
    gameLevel.word = letters ? GameLevel::LettersOf(*letters) : std::u32string();

    if (gameLevel.word.empty() || gameLevel.answers.empty()) {
        // Only a campaign address can lie past the end. Start reads this flag to choose between
        // the campaign's closing screen and the way home.
        pastCampaign_ = mode_ == Mode::Campaign &&
                        CampaignEnd::Past(world, subWorld, CampaignEnd::LastSubWorld(*ds));
        if (pastCampaign_) {
            engine::Log::Info("No level after the last at world " + std::to_string(world) +
                              ", sub-world " + std::to_string(subWorld));
        } else if (mode_ == Mode::Campaign) {
            engine::Log::Error("No level in the database at world " + std::to_string(world) +
                               ", sub-world " + std::to_string(subWorld) + ", level " +
                               std::to_string(level));
        } else {
            engine::Log::Error("No word set in the database with id " +
                               std::to_string(GenerateRandomValue));
        }
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> MainController::KeptDailyDraw(
    const std::vector<std::string>& set) const {
    // A challenge left unfinished is played on with the words its record was made on.
    if (mode_ != Mode::Daily || !CPlayerPrefs::HasKey(std::string(C::level_progress_daily.name)))
        return std::nullopt;
    // The saved words are checked against the current set. If they do not belong to it, the result
    // is empty and the caller keeps its fresh draw.
    auto kept = SavedProgress::KeptDraw(
        CryptoPlayerPrefsX::GetStringArray(std::string(C::level_progress_daily_words.name)), set,
        kRoundWords);
    if (!kept)
        engine::Log::Warning("The daily record's words are not of challenge set " +
                             std::to_string(GenerateRandomValue) + "; drawn afresh");
    return kept;
}

void MainController::Start() {
    // The scene's own save and the level's first writes reach the disk in one flush.
    CPlayerPrefs::Batch flush;
    BaseController::Start();
    if (!ds) {
        LevelDataAlert::Show(dataError_);
        return;
    }
    try {
        assembled_ = AssembleLevel();
    } catch (const DataError& e) {
        // A read error is shown to the player and the scene stays, unlike a level that is simply
        // absent, which leads away from it below.
        assembled_ = false;
        LevelDataAlert::Show(std::string("Level could not be read: ") + e.what());
        return;
    }
    if (!assembled_) {
        if (pastCampaign_)
            CampaignEnd::Show();
        else
            GoHome();
        return;
    }
    if (Pan::instance) Pan::instance->Load(gameLevel);
    // The grid prices its hints by the wheel's letter count: it loads second.
    if (WordRegion::instance) WordRegion::instance->Load(gameLevel);

    // The loader moves a fresh address to level 1 before this test can see 0/0/0: a new
    // player's first pick from the lists marks the level instead (spent here), and a first
    // game that is a random level or a challenge, which keep the address, counts as well.
    // Once seen, it stays behind the pause dialog's button, however often level 1 is started
    // before its win.
    const bool unseen = C::GetInt(C::howto_seen) == 0;
    // Both conditions must hold: no win has been counted and no later level has been unlocked.
    const bool neverWon = C::GetInt(C::levels_won) == 0 && Prefs::unlockedLevel() <= 1;
    const bool firstLevel =
        (Prefs::currentWorld() == 0 && Prefs::currentSubWorld() == 0 &&
         Prefs::currentLevel() == 0) ||
        (unseen && (mode_ == Mode::Campaign ? C::GetInt(C::howto_pending) == 1 : neverWon));
    // Cleared on every start that gets this far, whether or not the instructions are shown, so a
    // pending mark serves one level only.
    C::SetInt(C::howto_pending, 0);
    if (firstLevel)
        engine::Scheduler::Schedule(*this, 0.5f, [this] {
            // Marked as seen when the dialog opens, not when it is scheduled. The flush opened by
            // Start has ended by then, so this write needs its own save.
            C::SetInt(C::howto_seen, 1);
            CPlayerPrefs::Save();
            OpenDialog(DialogType::HowtoPlay, DialogShow::REPLACE_CURRENT);
        });
    // Must come before ShowModeTitle, which replaces this number in random and daily levels.
    if (levelNameText) levelNameText->SetText(std::to_string(level));
    ShowModeTitle();
    // A world without an entry in the list starts no track here. With the default three entries,
    // that is world 3 and above.
    if (Music::instance && world >= 0 && world < static_cast<int>(musicByWorld.size()))
        Music::instance->Play(musicByWorld[world]);
}

std::string MainController::ModeTitle() const {
    switch (mode_) {
        case Mode::Daily: {
            const int next = C::GetInt(C::DL_available);
            // Stored 3 gives 1/5 and 7 gives 5/5. Winning the fifth challenge sets the value to 0,
            // which falls outside the range and so still reads as 5/5.
            const int number = next >= 3 && next <= 7 ? next - 2 : 5;
            return "التحدي اليومي " + std::to_string(number) + "/5";
        }
        case Mode::Random:
            // The word holds whole code points rather than UTF-8 bytes, so its size is the letter
            // count.
            return "عشوائي · " + std::to_string(gameLevel.word.size()) + " أحرف";
        default:
            return {};
    }
}

void MainController::ShowModeTitle() {
    const std::string title = ModeTitle();
    if (modeTitleText) {
        modeTitleText->SetText(engine::ArabicShaper::shape(title, true, false));
        modeTitleText->node().SetActive(!title.empty());
    }
    // An empty title means the campaign, where the level number and the word before it stay
    // visible.
    if (title.empty()) return;
    if (levelWord) levelWord->SetActive(false);
    // The place is cut from the unshaped title, where it follows the last space: a title ending in
    // "3/5" gives "3/5". The text is set although the label is then hidden, because other code
    // copies it.
    if (levelNameText) {
        // What the win display's level pill copies: the challenge's place among the five.
        levelNameText->SetText(mode_ == Mode::Daily ? title.substr(title.rfind(' ') + 1) : "");
        levelNameText->node().SetActive(false);
    }
}

void MainController::Update() {
    // A win display on screen answers the back key itself.
    if (!winDisplay_.empty()) return;
    if (!engine::Input::Main().GetBackDown()) return;
    // An open panel (the dictionary) closes itself on this press, before or after this runs.
    if (backTakenByPanel_ || EscapReceiveMsg::EscapeRecieve) return;
    OpenDialog(dialogType, dialogShow);
}

void MainController::LateUpdate() {
    // Remembers the panel's state for the next Update. If the panel handles the press first and
    // clears its flag, Update still sees that it was open and does not open the pause dialog on
    // the same press.
    backTakenByPanel_ = EscapReceiveMsg::EscapeRecieve;
}

void MainController::Credit(int amount) {
    CurrencyController::CreditBalance(amount);
}

void MainController::OpenDialog(DialogType type, DialogShow option) {
    // A supplied replacement comes first, then the dialog controller. With neither, the request is
    // logged and dropped.
    if (showDialog) {
        showDialog(type, option);
    } else if (DialogController::instance) {
        DialogController::instance->ShowDialog(type, option);
    } else {
        engine::Log::Warning("No dialog controller to show " + std::string(DialogTypeName(type)));
    }
}

void MainController::OnComplete() {
    // The grid reports a level once; a second report must never pay again.
    if (isGameComplete) return;
    isGameComplete = true;
    engine::Log::Info("LevelCompleted");
    SettleWin();
    // Only the display waits; the payment above is already stored.
    engine::Scheduler::Schedule(*this, 1.0f, [this] { ShowWinDisplay(); });
}

// The whole win is paid and the player moved on as the last word is found, in one flush: a
// player who leaves before the display (or a kill) keeps the win, and a restart never plays
// the won level again with its rubies kept.
void MainController::SettleWin() {
    CPlayerPrefs::Batch flush;
    // Every win starts with these 5 rubies. With the default amounts a random win totals 10, a
    // campaign win 15 and a daily win 20, before any pack bonus.
    Credit(kCompleteRuby);
    winPaid_ = kCompleteRuby;
    if (C::GetInt(C::Daily) == 1) {
        const int next = C::GetInt(C::DL_available);
        // Moves on to the next challenge: 3 becomes 4, while 7, the fifth, becomes 0.
        C::SetInt(C::DL_available, next <= 6 ? next + 1 : 0);
        Credit(winDRuby);
        winPaid_ += winDRuby;
    } else if (C::GetInt(C::RandomLevels) == 1) {
        Credit(winRRuby);
        winPaid_ += winRRuby;
    } else {
        Credit(winRuby);
        winPaid_ += winRuby;
        // The member named WinDialog hides the class of the same name inside this class, so the
        // type has to be written with leading colons. Without the component there is neither an
        // unlock check nor a pack bonus.
        if (::WinDialog* dialog = WinDialog ? WinDialog->GetComponent<::WinDialog>() : nullptr) {
            dialog->CheckUnlock();
            winEndedPack_ = dialog->isLastLevel;
            // The bonus is only added to the displayed total here; unlike the amounts above, this
            // method makes no Credit call for it.
            if (winEndedPack_) winPaid_ += ::WinDialog::kPackBonus;
        }
    }
    C::SetInt(C::levels_won, C::GetInt(C::levels_won) + 1);
    CPlayerPrefs::Save();
}

void MainController::ShowWinDisplay() {
    // Shared by the three displays. Setting winDisplay_ also makes Update stop handling the back
    // key, and this happens even if the scene has no display node.
    auto show = [this](engine::Node* display, engine::Label* label, const char* name) {
        if (display) display->SetActive(true);
        if (label) label->SetText(" +" + std::to_string(winPaid_));
        winDisplay_ = name;
    };
    if (C::GetInt(C::Daily) == 1) {
        show(WinDialogD, winDTxt, "daily");
        CountReward(winDTxt);
    } else if (C::GetInt(C::RandomLevels) == 1) {
        show(WinDialogR, winRtext, "random");
        CountReward(winRtext);
    } else {
        // Counted up once the content comes, after the flower.
        show(WinDialog, winTxt, "campaign");
        if (packEnd) {
            auto* banner = packEnd->GetComponent<PackCelebration>();
            // The banner plays its celebration only when a pack ended. The other branch hides the
            // node after an ordinary win, or simply shows it when it has no celebration component.
            if (banner && winEndedPack_) {
                banner->Show(subWorld + 1, ::WinDialog::kPackBonus);
            } else {
                packEnd->SetActive(winEndedPack_);
            }
        }
        // The flower plays alone for a second, then ActiveContent swaps it for the content and
        // starts the reward count.
        if (flower) flower->SetActive(true);
        if (content) content->SetActive(false);
        Invoke(1.0f, [this] { ActiveContent(); });
    }
    if (playWinSound) {
        playWinSound();
    } else if (Sound::instance) {
        Sound::instance->Play(Sound::Others::Win, 1.0f);
    }
    // Raised last, so listeners find the display name and the paid total already set.
    OnComplete_Event.Raise();
}

void MainController::CountReward(engine::Label* label) {
    if (!label) return;
    // Labels without a counter simply keep the total written by ShowWinDisplay.
    if (auto* counter = label->node().GetComponent<RewardCounter>()) counter->Play(winPaid_);
}

void MainController::ActiveContent() {
    // Counting stops once the player has rated, and the counter is raised before the test below.
    // The rating dialog therefore comes at the 5th, 10th and later multiples of five, not at zero.
    if (C::GetInt(C::Rated) == 0) C::SetInt(C::levelsPlayed, C::GetInt(C::levelsPlayed) + 1);
    engine::Log::Info("activat content");
    if (flower) flower->SetActive(false);
    if (content) content->SetActive(true);
    CountReward(winTxt);
    if (C::GetInt(C::levelsPlayed) % 5 == 0 && C::GetInt(C::Rated) == 0)
        OpenDialog(RateUsDialogType, RateUsDialog);
}

void MainController::LoadHome() {
    OpenDialog(DialogType::LoadingScreen, DialogShow::STACK);
    // The half second gives the loading screen time to appear. GoHome is static, so the callback
    // captures nothing from this controller.
    engine::Scheduler::Schedule(*this, 0.5f, [] { GoHome(); });
    C::SetInt(C::DailyMenu, 0);
    C::SetInt(C::ShowRandom, 0);
    C::SetInt(C::ShowMode, 0);
}

void MainController::GoHome() {
    engine::SceneManager* scenes = engine::SceneManager::instance;
    if (!scenes) return;
    // The demo scene stands in until the home screen exists; never the loader, which would
    // send the player straight back here.
    for (const char* name : {"Home", "Demo"}) {
        // Takes the first name that resolves, so Demo is loaded only when Home is not available.
        if (scenes->ResolveScene(name)) {
            scenes->LoadScene(name);
            return;
        }
    }
    engine::Log::Warning("No home scene to return to");
}

void MainController::Throw_HintClick_event() {
    if (hintclick_event.listenerCount() > 0) hintclick_event.Raise();
}

void MainController::Deactivate_Qmark() {
    allcells = Cell::DisableEveryQmark(node());
}

void MainController::showRewardVideo() {
    if (showRewardVideoAdmob)
        showRewardVideoAdmob();
    else
        DialogController::Adverts().showRewardVideoAdmob();
}

std::optional<std::vector<int>> MainController::uniqueRandomNumbers(int min, int max, int howMany,
                                                                    engine::Random* rng) {
    // Fewer candidates than requested gives no result rather than a shorter list.
    if (max - min < howMany) return std::nullopt;
    std::vector<int> values(static_cast<size_t>(max - min));
    std::iota(values.begin(), values.end(), min);
    // When every value is needed, they are returned in ascending order without a shuffle: 0 to 8
    // with eight wanted gives 0 through 7.
    if (max - min == howMany) return values;
    // A fresh clock-seeded source unless the caller (a seeded run) provides one.
    engine::Random fresh(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random& source = rng ? *rng : fresh;
    std::vector<std::pair<std::uint64_t, int>> keyed;
    keyed.reserve(values.size());
    // Each value gets a random key, and sorting by key shuffles them. Values 0, 1, 2 with keys 90,
    // 10, 50 come out as 1, 2, 0, and asking for two returns 1 and 2. No value can repeat, since
    // each enters once.
    for (int v : values) keyed.emplace_back(source.NextBits(), v);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    values.resize(static_cast<size_t>(howMany));
    for (int i = 0; i < howMany; ++i) values[i] = keyed[i].second;
    return values;
}

std::vector<std::u32string> MainController::SortByLength(std::vector<std::u32string> e) {
    // Lengths are compared in code points. The stable sort keeps words of equal length in database
    // or draw order.
    std::stable_sort(e.begin(), e.end(),
                     [](const auto& a, const auto& b) { return a.size() < b.size(); });
    return e;
}

std::optional<std::string> MainController::CheckWordinCorpus(const std::string& word) {
    if (!ds) return std::nullopt;
    try {
        return ds->SearchValueinCorpus(word);
    } catch (const DataError& e) {
        // A swipe must never end the game: a failed look-up counts as no word.
        engine::Log::Error(std::string("Corpus look-up failed: ") + e.what());
        return std::nullopt;
    }
}

std::optional<std::u32string> MainController::CorpusLookUp::Find(const std::u32string& swiped) {
    // The swipe is held as code points while the corpus is searched in UTF-8, so the text is
    // converted on the way in and on the way back.
    auto found = c->CheckWordinCorpus(engine::Utf8::Encode(swiped));
    if (!found) return std::nullopt;
    return engine::Utf8::Decode(*found);
}

std::u32string MainController::CorpusLookUp::Reading(const std::u32string& spelling) {
    // An empty string stands for no reading, whether the service is absent, the word is unknown or
    // the look-up fails.
    if (!c->ds) return {};
    try {
        const auto found = c->ds->FindCorpusWord(engine::Utf8::Encode(spelling));
        return found ? engine::Utf8::Decode(found->vowelled) : std::u32string();
    } catch (const DataError& e) {
        engine::Log::Error(std::string("Corpus reading look-up failed: ") + e.what());
        return {};
    }
}

int MainController::GetNumValues(int w, int s) {
    // Without an open service the level lists get zero or an empty list instead of an error.
    return ds ? ds->Getnumlevels_db(w, s) : 0;
}
std::vector<int> MainController::GetLevelNumbers(int w, int s) {
    return ds ? ds->Get_level_number(w, s) : std::vector<int>{};
}
int MainController::get_HI_level_value(int w, int s) {
    return ds ? ds->Get_Highest_level_value(w, s) : 0;
}
RecordQuery<DIC> MainController::GetvalueByName(const std::string& name) {
    return ds->GetvalueByName(name);
}
RecordQuery<hints> MainController::Get_Hint_value(const std::string& name) {
    return ds->Gethintvalue(name);
}

const char* MainController::ModeName(Mode mode) {
    switch (mode) {
        case Mode::Random:
            return "random";
        case Mode::Daily:
            return "daily";
        default:
            return "campaign";
    }
}

void MainController::DescribeState(nlohmann::json& out) const {
    out["mode"] = ModeName(mode_);
    out["address"] = {{"world", world}, {"subWorld", subWorld}, {"level", level}};
    if (mode_ == Mode::Campaign) {
        // Campaign levels have no set id, so null is written rather than a number left from the
        // field's last use.
        out["setId"] = nullptr;
    } else {
        out["setId"] = GenerateRandomValue;
    }
    out["isGameComplete"] = isGameComplete;
    // Null until a display has been shown, which tells a win already paid but still in its
    // one-second delay from one on screen.
    out["winDisplay"] = winDisplay_.empty() ? nlohmann::json(nullptr) : nlohmann::json(winDisplay_);
    out["winPaid"] = winPaid_;
    out["modeTitle"] = ModeTitle();
    out["winEndedPack"] = winEndedPack_;
    out["levelAchievements"] = C::GetInt(C::LevelAchievements);
}
