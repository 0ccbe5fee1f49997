/*
 * Draws the five daily word sets and stores them as preferences, and restarts the daily run from
 * its first challenge.
 */
#include "progress/DailyChallenge.h"

#include "common/CPlayerPrefs.h"
#include "common/PrefCatalog.h"
#include "engine/core/Random.h"

void DailyChallenge::DrawChallenges(engine::Random& random) {
    for (int n = 1; n <= 5; ++n) {
        // Challenge 1 uses kRanges[0], so its id lies between 0 and 15.
        const IdRange r = kRanges[static_cast<std::size_t>(n - 1)];
        PrefCatalog::SetInt(PrefCatalog::DailyChallenge,
                            PrefCatalog::Key(PrefCatalog::DailyChallenge, n),
                            random.Range(r.first, r.end));
    }
}

void DailyChallenge::Renew(engine::Random& random) {
    PrefCatalog::SetInt(PrefCatalog::DL_available, kFirst);
    CPlayerPrefs::DeleteKey(PrefCatalog::level_progress_daily.name);
    DrawChallenges(random);
}
