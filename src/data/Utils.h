#pragma once

#include <vector>

class LevelDatabase;

namespace Brindlex {

// Level lists for the level-selection screen: through the game screen's open service while a
// game screen exists, otherwise through a fresh service that serves one call. Both take the
// 1-based world and pack numbers.
class Utils {
  public:
    static int GetNumLevels(LevelDatabase& database, int world, int subWorld);
    static std::vector<int> Level_Number(LevelDatabase& database, int world, int subWorld);
};

}  // namespace Brindlex
