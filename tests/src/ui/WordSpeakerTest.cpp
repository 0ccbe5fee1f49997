/*
 * Tests speech made on a worker thread and played through Sound's effect player, using a recording
 * player to see what came out. Speak plays a cached word within the call; otherwise the word is
 * synthesised in the background and played during a later frame. The tests therefore mix real
 * sleeps, which let the worker run, with stepped frames, which let its results be taken up. Build
 * waits until the worker has started, except in the last test, which examines the start itself and
 * builds its own tree.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "ServicesFixture.h"
#include "common/CPlayerPrefs.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Speech.h"
#include "ui/AudioPlayer.h"
#include "ui/Sound.h"
#include "ui/WordSpeaker.h"

// The word speaker beside the effect player (recording), on the real synthesiser unless a
// test installs another.
class WordSpeakerTest : public ServicesFixture {
  protected:
    void TearDown() override {
        // A synthesiser installed by one test must not carry over to the next; it is dropped only
        // after the base teardown has run.
        ServicesFixture::TearDown();
        engine::Speech::SetInstance(nullptr);
    }

    void Build() {
        root = std::make_unique<engine::Node>("Services");
        root->SetActive(false);
        engine::Node& soundNode = root->AddChild("Sound");
        sound = &soundNode.AddComponent<Sound>();
        fx = &root->AddChild("Fx").AddComponent<RecordingAudioPlayer>();
        sound->audioSource = fx;
        sound->buttonClips = {"sounds/click.ogg"};
        speaker = &soundNode.AddComponent<WordSpeaker>();
        root->SetActive(true);
        engine::Frame::Steps(1);
        // Without this wait the tests would depend on the start delay and on how fast the worker
        // comes up.
        speaker->WaitUntilStarted();
    }

    // Frames until something is played, giving the synthesis thread real time.
    void StepUntilPlayed(std::size_t count, int maxFrames = 200) {
        // Each round sleeps 5 ms, so 200 rounds allow at least a second and the 20 used for checks
        // of silence at least 100 ms. Running out is not reported here: callers check the log
        // themselves.
        for (int i = 0; i < maxFrames && fx->played().size() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine::Frame::Steps(1);
        }
    }

    Sound* sound = nullptr;
    WordSpeaker* speaker = nullptr;
    RecordingAudioPlayer* fx = nullptr;
};

TEST_F(WordSpeakerTest, AWordIsMadeOffTheFrameThenPlaysFromTheCache) {
    Build();
    ASSERT_TRUE(speaker->available());
    speaker->Speak(U"كِتَابٌ");
    EXPECT_TRUE(fx->played().empty());  // the frame did not wait for the synthesis
    StepUntilPlayed(1);
    ASSERT_EQ(fx->played().size(), 1u);
    EXPECT_EQ(fx->played()[0].clip, "speech:كِتَابٌ");
    EXPECT_TRUE(fx->played()[0].audible);
    EXPECT_TRUE(speaker->isPlaying());
    // Cached: at once, in the same call.
    speaker->Speak(U"كِتَابٌ");
    EXPECT_EQ(fx->played().size(), 2u);
    // Prepare hands back the clip itself, whose length tells how long the word lasts. The cast
    // drops part of a frame and the 2 makes up for it: a clip of 0.85 s is waited out in 51 + 2
    // frames.
    const auto clip = speaker->Prepare(U"كِتَابٌ");
    ASSERT_TRUE(clip);
    engine::Frame::Steps(static_cast<int>(clip->seconds() * 60) + 2);
    EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(WordSpeakerTest, OnlyTheWordAskedForLastIsPlayed) {
    Build();
    speaker->Speak(U"حَرْف");
    speaker->Speak(U"قَلَم");
    speaker->Speak(U"مَدْرَسَة");
    StepUntilPlayed(1);
    // More time after the first word is played, so that a word overtaken by a later request would
    // still show up in the log and break the count of one.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    engine::Frame::Steps(5);
    ASSERT_EQ(fx->played().size(), 1u);
    EXPECT_EQ(fx->played()[0].clip, "speech:مَدْرَسَة");
}

TEST_F(WordSpeakerTest, NothingIsSpokenWhileEffectsAreOff) {
    CPlayerPrefs::SetBool(Sound::kEnabledKey, false);
    Build();
    speaker->Speak(U"حَرْف");
    StepUntilPlayed(1, 20);
    // Prepare yields a clip even while effects are off, so the next two calls have a cached word
    // at hand and must still refuse to play it.
    ASSERT_TRUE(speaker->Prepare(U"حَرْف"));
    speaker->Speak(U"حَرْف");
    EXPECT_FALSE(speaker->PlayCached(U"حَرْف"));
    EXPECT_TRUE(fx->played().empty());
    EXPECT_FALSE(speaker->isPlaying());
    // Switched off while a word was being made: it is not played when it arrives.
    sound->SetEnabled(true);
    // A word not yet made in this test: a cached one would play inside Speak, before the switch
    // goes off. No frame runs between the two calls.
    speaker->Speak(U"قَلَم");
    sound->SetEnabled(false);
    StepUntilPlayed(1, 20);
    EXPECT_TRUE(fx->played().empty());
}

TEST_F(WordSpeakerTest, FoundAnswersAreSpokenOnlyWithTheSetting) {
    Build();
    EXPECT_FALSE(WordSpeaker::WordsSpoken());
    speaker->SpeakFound(U"حَرْف");
    // Waits in vain on purpose, so that a word wrongly sent to the worker has time to come back
    // and be logged.
    StepUntilPlayed(1, 20);
    EXPECT_TRUE(fx->played().empty());
    WordSpeaker::SetWordsSpoken(true);
    speaker->SpeakFound(U"حَرْف");
    StepUntilPlayed(1);
    EXPECT_EQ(fx->played().size(), 1u);
}

TEST_F(WordSpeakerTest, WithoutASynthesiserNothingIsSpokenAndNothingBreaks) {
    // Has to be in place before Build, which brings the worker up on whatever synthesiser is
    // installed.
    engine::Speech::SetInstance(std::make_unique<engine::NullSpeech>());
    Build();
    EXPECT_FALSE(speaker->available());
    speaker->Speak(U"حَرْف");
    engine::Frame::Steps(3);
    EXPECT_FALSE(speaker->Prepare(U"حَرْف"));
    EXPECT_FALSE(speaker->PlayCached(U"حَرْف"));
    EXPECT_TRUE(fx->played().empty());
    EXPECT_EQ(speaker->playCount(), 0);
}

// Counts how often the synthesiser is asked for its voice: once, when the worker starts.
class CountingSpeech : public engine::NullSpeech {
  public:
    explicit CountingSpeech(std::atomic<int>& starts) : starts_(starts) {}
    // Claims to be available so that the speaker goes as far as starting it; NullSpeech would be
    // passed over.
    bool available() const override { return true; }
    bool HasVoice(std::string_view) override {
        ++starts_;
        return false;
    }

  private:
    // Atomic because the worker thread counts while the test reads.
    std::atomic<int>& starts_;
};

TEST_F(WordSpeakerTest, TheSynthesiserStartsAfterTheFirstFramesOrWhenAWordIsWanted) {
    std::atomic<int> starts{0};
    engine::Speech::SetInstance(std::make_unique<CountingSpeech>(starts));
    root = std::make_unique<engine::Node>("Services");
    engine::Node& soundNode = root->AddChild("Sound");
    speaker = &soundNode.AddComponent<WordSpeaker>();
    engine::Frame::Steps(3);
    // Real time for a worker started too early to reach HasVoice and show up in the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Asking whether words can be spoken starts nothing either.
    EXPECT_TRUE(speaker->available());
    EXPECT_EQ(starts, 0);  // nothing loaded for the first frames
    engine::Frame::Steps(static_cast<int>(WordSpeaker::kStartDelaySeconds * 60) + 2);
    speaker->WaitUntilStarted();
    EXPECT_EQ(starts, 1);

    // Wanted before the delay: started at once, and only once.
    starts = 0;
    root.reset();
    root = std::make_unique<engine::Node>("Services");
    speaker = &root->AddChild("Sound").AddComponent<WordSpeaker>();
    engine::Frame::Steps(1);
    // Prepare brings the worker up itself, so the count is already 1 on return. It yields no clip,
    // since this synthesiser has no voice.
    EXPECT_FALSE(speaker->Prepare(U"حَرْف"));
    EXPECT_EQ(starts, 1);
    // Runs past the delay once more: the delayed start must notice that the worker is already up.
    engine::Frame::Steps(static_cast<int>(WordSpeaker::kStartDelaySeconds * 60) + 2);
    EXPECT_EQ(starts, 1);
}
