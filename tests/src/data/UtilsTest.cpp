#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/DataError.h"
#include "data/DataService.h"
#include "data/LevelDatabase.h"
#include "data/Utils.h"

using namespace datatest;

TEST(BrindlexUtils, OwnServiceAndGameScreenServiceAgree) {
    Folders f;
    LevelDatabase database;
    const int ownCount = Brindlex::Utils::GetNumLevels(database, 1, 1);
    const std::vector<int> ownNumbers = Brindlex::Utils::Level_Number(database, 2, 18);
    EXPECT_EQ(ownCount, 2);
    EXPECT_EQ(ownNumbers, (std::vector<int>{35, 36}));

    DataService gameScreen(database);
    DataService* live = &gameScreen;
    database.SetGameScreenService([&live] { return live; });
    // Without a package or working copy a fresh service would fail: these come from the live one.
    Folders elsewhere;
    fs::remove(elsewhere.assets() / kName);
    EXPECT_EQ(Brindlex::Utils::GetNumLevels(database, 1, 1), ownCount);
    EXPECT_EQ(Brindlex::Utils::Level_Number(database, 2, 18), ownNumbers);
    // Another run's database has a game screen of its own, not this one's.
    LevelDatabase other;
    EXPECT_THROW(Brindlex::Utils::GetNumLevels(other, 1, 1), DataError);

    // The game screen is gone: back to a fresh service.
    live = nullptr;
    EXPECT_THROW(Brindlex::Utils::GetNumLevels(database, 1, 1), DataError);
}
