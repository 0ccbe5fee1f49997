/*
 * Feeds texts to the synthesiser on one thread and collects the clips. Request leaves a text in
 * waiting_ and wakes Run, which speaks it with the lock released and puts the result in finished_,
 * where TakeFinished or WaitFor picks it up. wake_ tells the worker of work or of stopping; done_
 * tells blocked callers of the start or of a result.
 */
#include "engine/platform/SpeechWorker.h"

#include <algorithm>
#include <utility>

namespace engine {

// thread_ is declared last, so the mutex, flags and queues that Run uses exist before it starts.
SpeechWorker::SpeechWorker(std::string language, Prepare prepare)
    : language_(std::move(language)), prepare_(std::move(prepare)), thread_([this] { Run(); }) {}

SpeechWorker::~SpeechWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // Asks a running Speak to end early, so that join need not wait for the whole text; a text
        // still in waiting_ is dropped.
        cancel_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool SpeechWorker::busy() const {
    std::lock_guard lock(mutex_);
    return speaking_ || waiting_.has_value();
}

void SpeechWorker::Request(std::string text) {
    {
        std::lock_guard lock(mutex_);
        if (speaking_ && current_ == text) {
            waiting_.reset();
            return;
        }
        if (speaking_) cancel_ = true;
        waiting_ = std::move(text);
    }
    wake_.notify_one();
}

std::vector<SpeechWorker::Result> SpeechWorker::TakeFinished() {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || finished_.empty()) return {};
    return std::exchange(finished_, {});
}

std::optional<SpeechWorker::Result> SpeechWorker::WaitFor(const std::string& text,
                                                          std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const auto has = [&] {
        return std::any_of(finished_.begin(), finished_.end(),
                           [&](const Result& r) { return r.text == text; });
    };
    if (!done_.wait_for(lock, timeout, has)) return std::nullopt;
    auto it = std::find_if(finished_.begin(), finished_.end(),
                           [&](const Result& r) { return r.text == text; });
    Result found = std::move(*it);
    finished_.erase(it);
    return found;
}

SpeechWorker::State SpeechWorker::WaitUntilStarted() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return state_.load() != State::Starting; });
    return state_.load();
}

void SpeechWorker::Run() {
    Speech& speech = Speech::Instance();
    const bool ready = speech.available() && speech.HasVoice(language_);
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or WaitUntilStarted could test the old state, miss the notify and
        // sleep on.
        state_ = ready ? State::Ready : State::Unavailable;
    }
    done_.notify_all();
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stop_ || waiting_.has_value(); });
        if (stop_) return;
        current_ = std::move(*waiting_);
        waiting_.reset();
        speaking_ = true;
        // Cleared under the same lock that took the text, so a cancel raised after this point
        // concerns this text and is not lost.
        cancel_ = false;
        lock.unlock();
        std::optional<SpeechPcm> pcm;
        std::vector<std::uint8_t> prepared;
        // Without a voice the text is still answered, with an empty pcm, so WaitFor need not sit
        // out its timeout.
        if (ready) pcm = speech.Speak(current_, language_, &cancel_);
        if (pcm && prepare_ && !cancel_) prepared = prepare_(*pcm);
        lock.lock();
        speaking_ = false;
        if (!cancel_) finished_.push_back({current_, std::move(pcm), std::move(prepared)});
        lock.unlock();
        done_.notify_all();
        lock.lock();
    }
}

}  // namespace engine
