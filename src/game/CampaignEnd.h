#pragma once

class DataService;

// The campaign after its last level: the address the last win moved on to has no level. The
// player is told so (the game screen would otherwise drop to home without a word, and the home
// screen's continue would do the same each time), and however the notice closes, goes home.
class CampaignEnd {
  public:
    // The last group; its highest pack in the level data is the campaign's last.
    static constexpr int kLastWorld = 2;
    static constexpr const char* kTitle = "أتممت كل المستويات!";
    static constexpr const char* kMessage = "جرّب المستويات العشوائية والتحدي اليومي.";

    // The sub-world of the campaign's last pack in the level data (-1 when it holds none of the
    // last group). Throws DataError as the database does.
    static int LastSubWorld(DataService& db);
    // Whether a campaign address lies past the last pack.
    static bool Past(int world, int subWorld, int lastSubWorld);
    // The notice; without a dialog controller, home at once.
    static void Show();
};
