#pragma once

#include <vector>

class DataService;

namespace Brindlex {

// Level lists for the level-selection screen: through the game screen's open service while a
// game screen exists, otherwise through a fresh service that serves one call. Both take the
// 1-based world and pack numbers.
class Utils {
  public:
    static int GetNumLevels(int world, int subWorld);
    static std::vector<int> Level_Number(int world, int subWorld);

    // The game screen controller installs a provider that yields its service while it lives
    // (null otherwise); without one every call uses a fresh service.
    using ServiceProvider = DataService* (*)();
    static void SetGameScreenService(ServiceProvider provider);

  private:
    static DataService* GameScreenService();
};

}  // namespace Brindlex
