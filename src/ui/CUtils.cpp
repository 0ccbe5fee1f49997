/*
 * Gathers small static helpers: a curve point, scene requests passed on to SceneRequests, and the
 * stored rated flag.
 */
#include "ui/CUtils.h"

#include "common/CPlayerPrefs.h"
#include "common/PrefCatalog.h"
#include "ui/SceneRequests.h"

engine::Vec3 CUtils::GetMiddlePoint(engine::Vec3 begin, engine::Vec3 end, float delta) {
    const engine::Vec3 d = end - begin;
    // d turned a quarter to the left: from (0,0) to (4,0) with delta 1 the normal is (0,1) and the
    // result (2,1).
    const engine::Vec3 normal = engine::Vec3(-d.y, d.x, 0).Normalized();
    return (begin + end) * 0.5f + normal * delta;
}

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
    SceneRequests::Load(sceneIndex, useScreenFader);
}

void CUtils::ReloadScene(bool useScreenFader) {
    SceneRequests::Reload(useScreenFader);
}

void CUtils::RateGame() {
    SetRateGame();
}

void CUtils::SetRateGame() {
    PrefCatalog::SetBool(PrefCatalog::rate_game, true);
}

bool CUtils::IsGameRated() {
    return PrefCatalog::GetBool(PrefCatalog::rate_game);
}
