#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>

// Every preference key the game uses, declared once with its type, layer and default.
// Accessors and callers read and write through these entries, never through key literals.
enum class PrefLayer {
    Enciphered,  // through CPlayerPrefs
    List,        // a list through CryptoPlayerPrefsX (enciphered)
    Plain,       // straight into the engine store
};
enum class PrefType { Int, Bool, String, IntList, StringList };

struct PrefKey {
    std::string_view name;  // the key, or the prefix of a composite key
    PrefType type;
    PrefLayer layer;
    int intDefault = 0;  // int and bool keys
    std::string_view textDefault = {};
    bool composite = false;
    // The values an integer key may hold: a stored value outside is replaced by the default.
    int minValue = std::numeric_limits<int>::min();
    int maxValue = std::numeric_limits<int>::max();
};

namespace PrefCatalog {

using L = PrefLayer;
using T = PrefType;

// Bounds of stored addresses and counters: far beyond any real campaign or play, and far enough
// from the integer limits that the game's +1 never overflows.
inline constexpr int kMaxSubWorld = 9999;
inline constexpr int kMaxLevel = 999999;
inline constexpr int kMaxCount = 100000000;
// The most one bonus claim pays: the reward's target is 5 words, then 10, and a claim pays
// 2 rubies for every 5 words.
inline constexpr int kMaxClaimRubies = 4;

// Campaign address: the level to build next, and the furthest point reached.
inline constexpr PrefKey current_world{"current_world", T::Int, L::Enciphered, 0, {}, false, 0, 2};
inline constexpr PrefKey current_sub_world{
    "current_sub_world", T::Int, L::Enciphered, 0, {}, false, 0, kMaxSubWorld};
inline constexpr PrefKey current_level{"current_level", T::Int, L::Enciphered, 0, {},
                                       false,           0,      kMaxLevel};
inline constexpr PrefKey unlocked_world{
    "unlocked_world", T::Int, L::Enciphered, 0, {}, false, 0, 2};
inline constexpr PrefKey unlocked_sub_world{
    "unlocked_sub_world", T::Int, L::Enciphered, 0, {}, false, 0, kMaxSubWorld};
inline constexpr PrefKey unlocked_level{"unlocked_level", T::Int, L::Enciphered, 0, {}, false, 0,
                                        kMaxLevel};
inline constexpr PrefKey current_subworld_name{"current_subworld_name", T::String, L::Enciphered, 0,
                                               "Hamberger"};
// Bonus words.
inline constexpr PrefKey extra_progress{"extra_progress", T::Int, L::Enciphered, 0, {}, false, 0,
                                        kMaxCount};
inline constexpr PrefKey extra_target{"extra_target", T::Int, L::Enciphered, 5, {},
                                      false,          1,      kMaxCount};
inline constexpr PrefKey total_extra_added{
    "total_extra_added", T::Int, L::Enciphered, 0, {}, false, 0, kMaxCount};
// Rubies of a bonus claim still in flight: a claim cut short by the end of the process is paid
// at the next start, never more than one claim pays.
inline constexpr PrefKey rubies_in_flight{
    "rubies_in_flight", T::Int, L::Enciphered, 0, {}, false, 0, kMaxClaimRubies};
// Ruby balance.
inline constexpr PrefKey coins{"coins", T::Int, L::Enciphered, 10, {}, false, 0, kMaxCount};
// Settings. The letter cell reads sound_enabled with its own default, false.
inline constexpr PrefKey sound_enabled{"sound_enabled", T::Bool, L::Enciphered, 1};
inline constexpr PrefKey music_enabled{"music_enabled", T::Bool, L::Enciphered, 1};
inline constexpr PrefKey rate_game{"rate_game", T::Bool, L::Enciphered, 0};
// Speak each newly found answer ("نطق الكلمات"); the speaker buttons speak either way.
inline constexpr PrefKey speak_words{"speak_words", T::Bool, L::Enciphered, 0};

// Composite keys: the prefix, then numbers in decimal (see Key below).
inline constexpr PrefKey pan_word_indexes_{"pan_word_indexes_", T::IntList, L::List, 0, {}, true};
inline constexpr PrefKey extra_words_{"extra_words_", T::StringList, L::List, 0, {}, true};
inline constexpr PrefKey extra_words__{"extra_words__", T::StringList, L::List, 0, {}, true};
// A daily challenge's bonus words, by its word set: apart from the random levels of that set.
inline constexpr PrefKey extra_words_daily_{
    "extra_words_daily_", T::StringList, L::List, 0, {}, true};
// 1 = challenges keep their bonus words apart; until then they shared the random set's list.
inline constexpr PrefKey daily_words_apart{
    "daily_words_apart", T::Int, L::Plain, 0, {}, false, 0, 1};
inline constexpr PrefKey level_progress{"level_progress", T::StringList, L::List, 0, {}, true};
inline constexpr PrefKey level_progress_daily{"level_progress_daily", T::StringList, L::List};
// The answers a daily challenge drew from its larger word set, in grid order, kept with its
// record: a return draws the same rows, so each restored row is the word that was found.
inline constexpr PrefKey level_progress_daily_words{"level_progress_daily_words", T::StringList,
                                                    L::List};
inline constexpr PrefKey numhint_used_{"numhint_used_", T::Int, L::Plain, 0, {}, true, 0,
                                       kMaxCount};
inline constexpr PrefKey numof_enter_scene_{
    "numof_enter_scene_", T::Int, L::Enciphered, 0, {}, true, 0, kMaxCount};
// The word-set id of daily challenge 1 .. 5 ("Daily1" .. "Daily5").
inline constexpr PrefKey DailyChallenge{"Daily", T::Int, L::Plain, 0, {}, true, 0, kMaxLevel};

// An option selector's choice; the key is the selector's preferenceKey, set in the scene.
inline constexpr PrefKey radioGroupChoice{"", T::Int, L::Enciphered, 0, {}, true};

// Mode flags and the group being played.
inline constexpr PrefKey activeWorld{"activeWorld", T::Int, L::Plain};
inline constexpr PrefKey LastTimeActiveWorld{"LastTimeActiveWorld", T::Int, L::Plain};
inline constexpr PrefKey CameFromPrevious{"CameFromPrevious", T::Int, L::Plain};
inline constexpr PrefKey RandomLevels{"RandomLevels", T::Int, L::Plain};
inline constexpr PrefKey R_Length{"R_Length", T::Int, L::Plain};
inline constexpr PrefKey Daily{"Daily", T::Int, L::Plain};
// Daily challenge state: 3 .. 7 = challenge 1 .. 5 is next, 0 = all done.
inline constexpr PrefKey DL_available{"DL_available", T::Int, L::Plain};
inline constexpr PrefKey Notification{"Notification", T::Int, L::Plain};
inline constexpr PrefKey Nfirstim{"Nfirstim", T::Int, L::Plain};
inline constexpr PrefKey CoinInitialTime{"CoinInitialTime", T::String, L::Plain};
// First-run flags.
inline constexpr PrefKey first_Time{"first_Time", T::Int, L::Plain};
inline constexpr PrefKey FirstTime{"FirstTime", T::Int, L::Plain};
inline constexpr PrefKey PlayBtnFirsttime{"PlayBtnFirsttime", T::Int, L::Plain};
// One-shot menu flags: the panel the home screen opens on return.
inline constexpr PrefKey ShowMode{"ShowMode", T::Int, L::Plain};
inline constexpr PrefKey ShowRandom{"ShowRandom", T::Int, L::Plain};
inline constexpr PrefKey DailyMenu{"DailyMenu", T::Int, L::Plain};
// Counters and other flags.
inline constexpr PrefKey LevelAchievements{"LevelAchievements", T::Int, L::Plain};
inline constexpr PrefKey levelsPlayed{"levelsPlayed", T::Int, L::Plain, 0, {}, false, 0, kMaxCount};
// Levels won in every mode: a new player's first levels get help and no interstitial.
inline constexpr PrefKey levels_won{"levels_won", T::Int, L::Plain, 0, {}, false, 0, kMaxCount};
// 1 = a new player picked a first level: the game screen opens the how-to-play over it.
inline constexpr PrefKey howto_pending{"howto_pending", T::Int, L::Plain};
// 1 = the how-to-play opened over a first level once: it does not open by itself again.
inline constexpr PrefKey howto_seen{"howto_seen", T::Int, L::Plain};
inline constexpr PrefKey Rated{"Rated", T::Int, L::Plain};
inline constexpr PrefKey RemoveAds{"RemoveAds", T::Int, L::Plain};
inline constexpr PrefKey custom{"custom", T::String, L::Plain};
// Furthest level and sub-world of groups 1 and 2.
inline constexpr PrefKey MediumLevels{"MediumLevels", T::Int, L::Plain, 0, {}, false, 0, kMaxLevel};
inline constexpr PrefKey MediumSub{"MediumSub", T::Int, L::Plain, 0, {}, false, 0, kMaxSubWorld};
inline constexpr PrefKey HighLevels{"HighLevels", T::Int, L::Plain, 0, {}, false, 0, kMaxLevel};
inline constexpr PrefKey HighSub{"HighSub", T::Int, L::Plain, 0, {}, false, 0, kMaxSubWorld};
inline constexpr PrefKey UnlockSub{"UnlockSub", T::Int, L::Plain, 0, {}, false, 0, kMaxSubWorld};
inline constexpr PrefKey ModeSelection{"ModeSelection", T::Int, L::Plain};

inline constexpr std::array all = {
    current_world,
    current_sub_world,
    current_level,
    unlocked_world,
    unlocked_sub_world,
    unlocked_level,
    current_subworld_name,
    extra_progress,
    extra_target,
    total_extra_added,
    rubies_in_flight,
    coins,
    sound_enabled,
    music_enabled,
    rate_game,
    speak_words,
    pan_word_indexes_,
    extra_words_,
    extra_words__,
    extra_words_daily_,
    daily_words_apart,
    level_progress,
    level_progress_daily,
    level_progress_daily_words,
    numhint_used_,
    numof_enter_scene_,
    DailyChallenge,
    activeWorld,
    LastTimeActiveWorld,
    CameFromPrevious,
    RandomLevels,
    R_Length,
    Daily,
    DL_available,
    Notification,
    Nfirstim,
    CoinInitialTime,
    first_Time,
    FirstTime,
    PlayBtnFirsttime,
    ShowMode,
    ShowRandom,
    DailyMenu,
    LevelAchievements,
    levelsPlayed,
    levels_won,
    howto_pending,
    howto_seen,
    Rated,
    RemoveAds,
    custom,
    MediumLevels,
    MediumSub,
    HighLevels,
    HighSub,
    UnlockSub,
    ModeSelection,
};

// Composite key names: prefix + n, prefix + world "_" sub-world "_" level, prefix + text.
std::string Key(const PrefKey& pattern, int n);
std::string Key(const PrefKey& pattern, int world, int subWorld, int level);
std::string Key(const PrefKey& pattern, std::string_view suffix);

// Reads and writes through the entry's layer; reads yield its default when absent.
// The overloads with a key name serve composite entries.
int GetInt(const PrefKey& entry);
int GetInt(const PrefKey& entry, std::string_view key);
void SetInt(const PrefKey& entry, int value);
void SetInt(const PrefKey& entry, std::string_view key, int value);
bool GetBool(const PrefKey& entry);
void SetBool(const PrefKey& entry, bool value);
std::string GetString(const PrefKey& entry);
void SetString(const PrefKey& entry, std::string_view value);

}  // namespace PrefCatalog
