#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Speech.h"

namespace engine {

// Runs the process's synthesiser on a thread of its own, one text at a time, so that no frame
// waits for it. A request made while another is being spoken replaces it: the running one is
// cancelled and never answered, and only the newest waiting text is kept.
class SpeechWorker {
  public:
    enum class State { Starting, Ready, Unavailable };

    struct Result {
        std::string text;
        std::optional<SpeechPcm> pcm;        // nothing when the text gave no sound
        std::vector<std::uint8_t> prepared;  // what prepare made of pcm
    };
    // Work on a clip that the main thread should not do, run on the worker after synthesis
    // (the conversion to the audio device's format).
    using Prepare = std::function<std::vector<std::uint8_t>(const SpeechPcm&)>;

    // Starts the thread, which starts the synthesiser and checks language's voice.
    explicit SpeechWorker(std::string language, Prepare prepare = {});
    ~SpeechWorker();
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;

    State state() const { return state_.load(); }
    // Whether a text is waiting or being spoken.
    bool busy() const;

    void Request(std::string text);
    // The results finished since the last call. Never blocks: while the worker holds the lock
    // it answers nothing, and the results come with a later call.
    std::vector<Result> TakeFinished();
    // Blocks until text's result is there (taking it, the others stay) or the time is up; for
    // the driver and tests, which may wait.
    std::optional<Result> WaitFor(const std::string& text, std::chrono::milliseconds timeout);
    // Blocks until the synthesiser has started (or cannot); for the same callers.
    State WaitUntilStarted();

  private:
    void Run();

    const std::string language_;
    const Prepare prepare_;
    std::atomic<State> state_{State::Starting};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<std::string> waiting_;
    std::string current_;
    bool speaking_ = false;
    std::atomic<bool> cancel_{false};
    std::vector<Result> finished_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
