#pragma once

// A second copy of the game on the same data folder cannot save: the first holds the
// preference file. The player of the second is told so in a dialog, once, at the first screen
// that can show one; the game then runs on without saving.
class StoreHeldAlert {
  public:
    static constexpr const char* kTitle = "اللعبة مفتوحة في نافذة أخرى";
    static constexpr const char* kMessage =
        "تعمل نسخة أخرى من اللعبة الآن، فلن يُحفظ شيء مما تلعبه هنا. أغلق هذه النافذة وتابع "
        "اللعب في الأخرى.";

    // Shows the dialog when the store is held elsewhere and the player was not yet told.
    static void ShowOnce();
};
