/*
 * Counts the flushes that had changes, then marks them saved.
 */
#include "engine/platform/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::Save() {
    if (dirty()) ++saves_;
    MarkSaved();
    return true;
}

}  // namespace engine
