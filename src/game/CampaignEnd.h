#pragma once

// The campaign after its last level: the address the last win moved on to has no level. The
// player is told so (the game screen would otherwise drop to home without a word, and the home
// screen's continue would do the same each time), and however the notice closes, goes home.
class CampaignEnd {
  public:
    // Last pack of group 2, the last of the campaign.
    static constexpr int kLastSubWorld = 202;
    static constexpr const char* kTitle = "أتممت كل المستويات!";
    static constexpr const char* kMessage = "جرّب المستويات العشوائية والتحدي اليومي.";

    // Whether a campaign address lies past the last level.
    static bool Past(int world, int subWorld);
    // The notice; without a dialog controller, home at once.
    static void Show();
};
