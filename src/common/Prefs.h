#pragma once

#include <string>
#include <string_view>
#include <vector>

// Named accessors of the player's progress. Each property is a getter and a setter of the same
// name: Prefs::currentLevel() reads, Prefs::currentLevel(12) writes.
class Prefs {
  public:
    static int currentWorld();
    static void currentWorld(int value);
    static int currentSubWorld();
    static void currentSubWorld(int value);
    static int currentLevel();
    static void currentLevel(int value);
    static int unlockedWorld();
    static void unlockedWorld(int value);
    static int unlockedSubWorld();
    static void unlockedSubWorld(int value);
    static int unlockedLevel();
    static void unlockedLevel(int value);
    static int extraProgress();
    static void extraProgress(int value);
    static int extraTarget();
    static void extraTarget(int value);
    static int totalExtraAdded();
    static void totalExtraAdded(int value);
    static std::string currentSubWorldName();
    static void currentSubWorldName(std::string_view value);

    static std::vector<int> GetPanWordIndexes(int world, int subWorld, int level);
    // The stored letter order of a wheel of count letters: empty when none is stored, and when
    // the stored one is no permutation of 0 .. count-1 (logged).
    static std::vector<int> GetLetterOrder(int world, int subWorld, int level, int count);
    static void SetPanWordIndexes(int world, int subWorld, int level,
                                  const std::vector<int>& indexes);
    static std::vector<std::string> GetExtraWords(int world, int subWorld, int level);
    static void SetExtraWords(int world, int subWorld, int level,
                              const std::vector<std::string>& extraWords);
    // Random levels: the argument is the random word-set id.
    static std::vector<std::string> GetExtraWords_RL(int level);
    static void SetExtraWords_RL(int level, const std::vector<std::string>& extraWords);
    // Daily challenges: the argument is the challenge's word-set id. Challenges kept their words
    // under the random set's key before: the first read moves the list of a challenge then in
    // progress to its own key, so that none of its words is paid again.
    static std::vector<std::string> GetExtraWords_daily(int wordSet);
    static void SetExtraWords_daily(int wordSet, const std::vector<std::string>& extraWords);

    static int GetNumHint(int world, int subWorld, int level);
    static void AddToNumHint(int world, int subWorld, int level);
};
