#include "engine/platform/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::Save() {
    if (dirty_) ++saves_;
    dirty_ = false;
    return true;
}

}  // namespace engine
