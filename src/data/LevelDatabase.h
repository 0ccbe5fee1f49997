#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>

#include "data/DataService.h"
#include "data/DatabaseKey.h"

// The level database of one run of the game: its key, derived once (ahead of the first open
// when asked), a first launch's copy of the package staged on a thread of its own, and the game
// screen's open service. The run owns one and opens every connection through it; it outlives
// them, and on destruction waits for what it started.
class LevelDatabase {
  public:
    explicit LevelDatabase(std::string name = DataService::kLevelDatabase);
    ~LevelDatabase();
    LevelDatabase(const LevelDatabase&) = delete;
    LevelDatabase& operator=(const LevelDatabase&) = delete;

    const std::string& name() const { return name_; }
    DatabaseKey& keys() { return keys_; }

    // Starts deriving the key off the main thread (from the working copy's salt, or the
    // package's before the first deployment); the first open then finds it ready.
    void PrepareKey();
    // Before the first deployment, starts copying the package aside on a thread of its own; the
    // deployment then checks, syncs and renames that copy as it would its own.
    void StageCopy();
    // Waits for a copy staged ahead and removes it when no deployment took it.
    void EndStaging();
    // Waits for the copy staged into partial and hands its result over (its error text, empty
    // on success); none when none was staged there.
    std::optional<DataService::Copied> TakeStaged(const std::string& partial);

    // The game screen's open service while a game screen lives (null otherwise).
    using ServiceProvider = std::function<DataService*()>;
    void SetGameScreenService(ServiceProvider provider) { gameScreen_ = std::move(provider); }
    DataService* GameScreenService() const { return gameScreen_ ? gameScreen_() : nullptr; }

  private:
    std::string name_;
    DatabaseKey keys_;
    std::mutex mutex_;
    std::string partial_;  // the file the staged copy writes
    std::shared_future<DataService::Copied> staged_;
    ServiceProvider gameScreen_;
};
