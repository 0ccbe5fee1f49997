/*
 * Answers level queries through the database's live service when there is one; its pointer is
 * borrowed for that call. Otherwise a temporary DataService on the same database answers and is
 * destroyed as the return statement ends.
 */
#include "data/Utils.h"

#include "data/DataService.h"
#include "data/LevelDatabase.h"

namespace Brindlex {

int Utils::GetNumLevels(LevelDatabase& database, int world, int subWorld) {
    if (DataService* live = database.GameScreenService())
        return live->Getnumlevels_db(world, subWorld);
    return DataService(database).Getnumlevels_db(world, subWorld);
}

std::vector<int> Utils::Level_Number(LevelDatabase& database, int world, int subWorld) {
    if (DataService* live = database.GameScreenService())
        return live->Get_level_number(world, subWorld);
    return DataService(database).Get_level_number(world, subWorld);
}

}  // namespace Brindlex
