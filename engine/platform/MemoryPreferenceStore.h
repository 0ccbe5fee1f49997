#pragma once

#include "engine/platform/PreferenceStore.h"

namespace engine {

// A preference store that never touches the disk: for tests and tools.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    bool Save() override;
    // How many saves found something to write; lets tests see that a flush happened.
    int SaveCount() const { return saves_; }

  private:
    int saves_ = 0;
};

}  // namespace engine
