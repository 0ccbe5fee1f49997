#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/DataError.h"
#include "data/DataService.h"
#include "data/Utils.h"

using namespace datatest;

namespace {

DataService* live = nullptr;
DataService* LiveService() {
    return live;
}

struct ProviderGuard {
    ~ProviderGuard() {
        Brindlex::Utils::SetGameScreenService(nullptr);
        live = nullptr;
    }
};

}  // namespace

TEST(BrindlexUtils, OwnServiceAndGameScreenServiceAgree) {
    Folders f;
    ProviderGuard guard;
    const int ownCount = Brindlex::Utils::GetNumLevels(1, 1);
    const std::vector<int> ownNumbers = Brindlex::Utils::Level_Number(2, 18);
    EXPECT_EQ(ownCount, 2);
    EXPECT_EQ(ownNumbers, (std::vector<int>{35, 36}));

    DataService gameScreen(kName);
    live = &gameScreen;
    Brindlex::Utils::SetGameScreenService(&LiveService);
    // Without a package or working copy a fresh service would fail: these come from the live one.
    Folders elsewhere;
    fs::remove(elsewhere.assets() / kName);
    EXPECT_EQ(Brindlex::Utils::GetNumLevels(1, 1), ownCount);
    EXPECT_EQ(Brindlex::Utils::Level_Number(2, 18), ownNumbers);

    // The game screen is gone: back to a fresh service.
    live = nullptr;
    EXPECT_THROW(Brindlex::Utils::GetNumLevels(1, 1), DataError);
}
