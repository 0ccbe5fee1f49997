#pragma once

#include <functional>

#include "ui/Dialog.h"

namespace engine {
class Label;
}

// The level-complete dialog on each of the game screen's win displays. On a campaign win it
// moves the player on: the next level, the end of a pack (with its bonus) and the step into the
// next difficulty group. Its buttons go to the next level and to the level list.
class WinDialog : public Dialog {
  public:
    // Last packs of groups 0 and 1.
    static constexpr int kLastSubWorldOfWorld0 = 16;
    static constexpr int kLastSubWorldOfWorld1 = 142;
    static constexpr int kPackBonus = 10;
    static constexpr int kHomeSceneIndex = 1;
    static constexpr int kLevelListSceneIndex = 3;
    // Wins after which a new player sees no interstitial.
    static constexpr int kQuietWins = 3;

    int current_highest_level = 0;
    bool isLastLevel = false;
    int subWorld = 0;
    int level = 0;
    engine::Label* Level_name = nullptr;
    // The next button's caption; after the day's last challenge it reads as the way home.
    engine::Label* nextCaption = nullptr;
    static constexpr const char* kDayDoneCaption = "الصفحة الرئيسية";
    // Set by the first CheckUnlock: a win moves the player on once.
    bool unlockDone = false;
    // The scene root the dialog moves under when it starts, on top of its siblings.
    std::string canvasName = "Canvas";

    // ---- replacements of the services the dialog calls (tests) ----
    // Highest level number of a pack, as the level database counts (world and pack from 1).
    // Unset: the game screen controller's database.
    std::function<int(int world, int subWorld)> highestLevel;
    // Unset: the advert facade's interstitial.
    std::function<void()> showAD;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // Hides the display rather than destroying it: the display belongs to the game screen,
    // whose controller still reaches into it (the campaign's second stage) until the scene goes.
    void Close() override;
    std::string TypeName() const override { return "WinDialog"; }

    void CheckUnlock();
    void NextClick();
    // The player has won at most kQuietWins levels, in any mode and by any path (a pack end
    // reached from the lists counts as the win it is, not as the address it leaves).
    static bool NewPlayer();
    // The rule itself: levels won so far, this one included.
    static bool InterstitialHeldBack(int levelsWon) { return levelsWon <= kQuietWins; }
    void GotolevelSeleciton();

  private:
    static bool DialogUp();
    // All five challenges of the day are won: the next button leads home.
    static bool DayDone();
    int HighestLevel(int world, int subWorld) const;
    void ShowInterstitial();

    bool dialogUpAtFrameEnd_ = false;
};
