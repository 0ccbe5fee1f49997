/*
 * Tests speech at two levels. The first tests call the real eSpeak library and check clip length,
 * voice lookup and cancelling, and that the null version yields nothing. The rest put a
 * controllable fake behind Speech::SetInstance and run SpeechWorker on it, which speaks one
 * request at a time in the background. The fake blocks inside Speak, so a test can place new
 * requests while one is known to be running.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/EspeakSpeech.h"
#include "engine/platform/SpeechWorker.h"

using namespace std::chrono_literals;

// On the real library: the vowelled forms of answers, as the game speaks them.
TEST(EspeakSpeech, AnswersOfThreeToSevenLettersGivePlausibleDistinctClips) {
    engine::Log::SetEcho(false);
    engine::EspeakSpeech speech;
    // An unavailable library fails the test and prints the reason instead of skipping quietly.
    ASSERT_TRUE(speech.available()) << speech.problem();
    ASSERT_TRUE(speech.HasVoice("ar"));
    const char* words[] = {"حَرْف", "كِتَابٌ", "مَدْرَسَة", "اِجْتِمَاع", "مُسْتَشْفَى"};
    // Equal clips collapse in a set, so ending with as many clips as words proves that they all
    // differ.
    std::set<std::vector<std::int16_t>> clips;
    for (const char* w : words) {
        SCOPED_TRACE(w);
        const auto pcm = speech.Speak(w, "ar");
        ASSERT_TRUE(pcm);
        EXPECT_GT(pcm->sampleRate, 8000);
        EXPECT_GE(pcm->seconds(), 0.2);
        EXPECT_LE(pcm->seconds(), 2.0);
        clips.insert(pcm->samples);
    }
    EXPECT_EQ(clips.size(), std::size(words));
    // The marks are read: the same letters vowelled otherwise sound otherwise.
    EXPECT_NE(speech.Speak("كَتَبَ", "ar")->samples, speech.Speak("كُتُب", "ar")->samples);
}

TEST(EspeakSpeech, NothingForAMissingVoiceAnEmptyTextOrACancel) {
    engine::Log::SetEcho(false);
    engine::EspeakSpeech speech;
    ASSERT_TRUE(speech.available());
    EXPECT_FALSE(speech.HasVoice("no-such-voice"));
    EXPECT_FALSE(speech.Speak("حَرْف", "no-such-voice"));
    EXPECT_FALSE(speech.Speak("", "ar"));
    // Set before the call, so the test needs no second thread or timing to reach the cancelled
    // path.
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(speech.Speak("حَرْف", "ar", &cancelled));
    // A missing voice leaves the good one working.
    EXPECT_TRUE(speech.Speak("حَرْف", "ar"));
}

TEST(NullSpeech, IsUnavailableAndSpeaksNothing) {
    engine::NullSpeech speech;
    EXPECT_FALSE(speech.available());
    EXPECT_FALSE(speech.HasVoice("ar"));
    EXPECT_FALSE(speech.Speak("حَرْف", "ar"));
}

namespace {

// Holds every synthesis until released or cancelled; what it speaks is the text's length.
class GatedSpeech : public engine::Speech {
  public:
    bool available() const override { return true; }
    bool HasVoice(std::string_view) override { return true; }
    std::optional<engine::SpeechPcm> Speak(std::string_view text, std::string_view,
                                           const std::atomic<bool>* cancel) override {
        std::unique_lock lock(mutex);
        // Noted before the wait, so a text whose synthesis is later cancelled still counts as
        // started.
        started.push_back(std::string(text));
        changed.notify_all();
        // A cancel does not notify this condition; the flag is looked at when Open wakes the wait
        // or the 5 s run out. So "a" normally stays in here while later requests arrive, and the
        // worker has no chance to start "bb".
        changed.wait_for(lock, 5s, [&] { return open || (cancel && cancel->load()); });
        if (cancel && cancel->load()) return std::nullopt;
        // One sample per byte of text, so "ccc" can be recognised by its three samples.
        return engine::SpeechPcm{std::vector<std::int16_t>(text.size(), 1), 1000};
    }
    // Returns after 5 s even when fewer than n have started, so a stuck worker leads to a failed
    // check and not to a hang.
    void WaitStarted(std::size_t n) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, 5s, [&] { return started.size() >= n; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    void Close() {
        std::lock_guard lock(mutex);
        open = false;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> started;
    bool open = false;
};

}  // namespace

TEST(SpeechWorker, ANewRequestCancelsTheRunningOneAndReplacesTheWaitingOne) {
    auto owned = std::make_unique<GatedSpeech>();
    // Ownership passes to Speech below, so this pointer is good only until SetInstance is called
    // again at the end of the test.
    GatedSpeech* gate = owned.get();
    engine::Speech::SetInstance(std::move(owned));
    {
        engine::SpeechWorker worker("ar");
        EXPECT_EQ(worker.WaitUntilStarted(), engine::SpeechWorker::State::Ready);
        worker.Request("a");
        // Without this wait "bb" could replace "a" before it ever started, and the expected list
        // would differ.
        gate->WaitStarted(1);
        worker.Request("bb");   // cancels "a"
        worker.Request("ccc");  // replaces "bb" before it starts
        gate->Open();
        const auto c = worker.WaitFor("ccc", 5s);
        ASSERT_TRUE(c && c->pcm);
        EXPECT_EQ(c->pcm->samples.size(), 3u);
        // WaitFor has already taken the result for "ccc", and the cancelled and replaced requests
        // leave nothing to collect.
        EXPECT_TRUE(worker.TakeFinished().empty());
        EXPECT_FALSE(worker.busy());
        // Asking again for the text being made does not restart it.
        gate->Close();
        worker.Request("dddd");
        // The third start, after "a" and "ccc"; "bb" never reached the synthesiser.
        gate->WaitStarted(3);
        worker.Request("dddd");
        gate->Open();
        EXPECT_TRUE(worker.WaitFor("dddd", 5s));
    }
    const std::vector<std::string> expected{"a", "ccc", "dddd"};
    // The worker has been destroyed at the end of the block above, so the list is read without the
    // lock, and before the fake itself is released.
    EXPECT_EQ(gate->started, expected);
    engine::Speech::SetInstance(nullptr);
}

TEST(SpeechWorker, WithoutASynthesiserEveryRequestAnswersNothing) {
    engine::Speech::SetInstance(std::make_unique<engine::NullSpeech>());
    {
        engine::SpeechWorker worker("ar");
        EXPECT_EQ(worker.WaitUntilStarted(), engine::SpeechWorker::State::Unavailable);
        worker.Request("حَرْف");
        const auto r = worker.WaitFor("حَرْف", 5s);
        // A result does arrive, only without sound, so a caller can tell "nothing to play" from
        // "not finished yet".
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->pcm);
    }
    engine::Speech::SetInstance(nullptr);
}
