#pragma once

#include <string>

// What every screen that reads the level data does when the data cannot be used: the reason is
// logged as a fault of the run (a driver run then exits non-zero), and the player is told in a
// dialog whose button leads home. Without a dialog controller the screen goes home at once.
class LevelDataAlert {
  public:
    static constexpr const char* kTitle = "تعذّر تحميل المستويات";
    static constexpr const char* kMessage =
        "ملف المستويات تالف أو مفقود، فلا يمكن اللعب الآن. أعد تثبيت اللعبة ثم حاول مرة أخرى.";

    static void Show(const std::string& reason);
};
