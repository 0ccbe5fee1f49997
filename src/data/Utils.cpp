/*
 * Answers level queries through the game screen's service when there is one, otherwise through a
 * temporary DataService that lasts for the single call.
 */
#include "data/Utils.h"

#include "data/DataService.h"

namespace Brindlex {
namespace {
Utils::ServiceProvider& Provider() {
    static Utils::ServiceProvider provider = nullptr;
    return provider;
}
constexpr const char* kDatabaseName = "DictionaryDB2.db";
}  // namespace

void Utils::SetGameScreenService(ServiceProvider provider) {
    Provider() = provider;
}

DataService* Utils::GameScreenService() {
    // The first call fetches the stored pointer, the second invokes it. No provider and a provider
    // yielding null both lead to the temporary service.
    return Provider() ? Provider()() : nullptr;
}

int Utils::GetNumLevels(int world, int subWorld) {
    if (DataService* live = GameScreenService()) return live->Getnumlevels_db(world, subWorld);
    return DataService(kDatabaseName).Getnumlevels_db(world, subWorld);
}

std::vector<int> Utils::Level_Number(int world, int subWorld) {
    if (DataService* live = GameScreenService()) return live->Get_level_number(world, subWorld);
    return DataService(kDatabaseName).Get_level_number(world, subWorld);
}

}  // namespace Brindlex
