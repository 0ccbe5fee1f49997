/*
 * Checks clip loading, playback state and music through the one global Audio object, on two kinds
 * of output. The fixture opens the mixer on SDL's dummy driver, so real channels and decoded clips
 * are in use. The last test opens the null device instead, where clips carry no sound data but
 * loading and playback state still have to make sense. Clips are cached by name in both, whether
 * they come from a file or from samples in memory.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// The real mixer path on SDL's dummy output, which needs no sound card.
class AudioDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must be set before Open, because SDL reads the variable when it starts its audio. The 1
        // overwrites a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(Audio::Main().Open(false)) << "dummy audio driver did not open";
    }
    void TearDown() override { Audio::Main().Close(); }
};

TEST_F(AudioDevice, PlaysStopsAndOverlapsClips) {
    auto clip = Audio::Main().LoadClip("sounds/match.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.1f);
    // A second load returns the same shared clip and does not decode the file again.
    EXPECT_EQ(Audio::Main().LoadClip("sounds/match.ogg"), clip);

    Node node("speaker");
    auto& source = node.AddComponent<AudioSource>();
    source.SetClip(clip);
    // Looping keeps the source playing until Stop, so the checks don't depend on how long the clip
    // lasts.
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // One-shots sound on top of the looping clip and don't replace it.
    source.PlayOneShot(*clip);
    source.PlayOneShot(*clip);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    // A voice whose channel was taken over by another sound no longer counts as playing.
    Audio::Voice first = Audio::Main().Play(*clip, 1, false);
    // Stopping frees the channel, so the next Play gets the same one. The channel number alone
    // can't tell the two voices apart, yet the old voice must not report the new sound as its own.
    Audio::Main().Stop(first);
    Audio::Voice second = Audio::Main().Play(*clip, 1, true);
    EXPECT_EQ(first.channel, second.channel);
    EXPECT_FALSE(Audio::Main().IsPlaying(first));
    EXPECT_TRUE(Audio::Main().IsPlaying(second));
    Audio::Main().Stop(second);

    EXPECT_TRUE(Audio::Main().PlayMusic("music/calm1.ogg", true, 0.5f));
    EXPECT_TRUE(Audio::Main().isMusicPlaying());
    Audio::Main().StopMusic();
    EXPECT_FALSE(Audio::Main().isMusicPlaying());
}

// Synthesised speech: mono 16-bit samples at the synthesiser's rate become an effect clip.
TEST_F(AudioDevice, MakesAClipFromSamplesAndPlaysItByName) {
    // 11025 samples at 22050 per second make half a second. The wave rises in steps of 600 from
    // -15000 to 49 * 600 - 15000 = 14400, which fits into 16 bits.
    std::vector<std::int16_t> samples(11025);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>((i % 50) * 600 - 15000);
    auto clip = Audio::Main().AddClip("speech:test", samples.data(), samples.size(), 22050);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    EXPECT_EQ(Audio::Main().LoadClip("speech:test"), clip);
    // A cached name keeps its clip, which may be playing.
    EXPECT_EQ(Audio::Main().AddClip("speech:test", samples.data(), 10, 22050), clip);
    const Audio::Voice voice = Audio::Main().Play(*clip, 1, false);
    EXPECT_TRUE(Audio::Main().IsPlaying(voice));
    Audio::Main().Stop(voice);
    // No samples or a sample rate of zero gives no clip, and the caller gets null.
    EXPECT_EQ(Audio::Main().AddClip("speech:none", samples.data(), 0, 22050), nullptr);
    EXPECT_EQ(Audio::Main().AddClip("speech:bad", samples.data(), 10, 0), nullptr);
}

TEST(NullAudio, AcceptsEverythingSilently) {
    Log::Clear();
    // False means that no real device was opened; the object is usable all the same, as the rest
    // of the test shows.
    EXPECT_FALSE(Audio::Main().Open(true));
    EXPECT_TRUE(Audio::Main().isNull());
    EXPECT_TRUE(Log::Contains("null device"));
    auto clip = Audio::Main().LoadClip("sounds/click.ogg");
    // A file that exists still gives a clip, only without a chunk, so callers need to handle a
    // null chunk but not a null clip.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->chunk(), nullptr);

    Node node("speaker");
    auto& source = node.AddComponent<AudioSource>();
    source.SetClip(clip);
    source.Play();
    // Without sound there is no length to wait for, so a single play counts as over at once. A
    // looping one counts as playing until it is stopped.
    EXPECT_FALSE(source.isPlaying());
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    // Missing files are reported here too, so a wrong path shows up even on a machine without
    // sound.
    EXPECT_EQ(Audio::Main().LoadClip("sounds/none.ogg"), nullptr);
    EXPECT_TRUE(Log::Contains("no sound file"));
    EXPECT_FALSE(Audio::Main().PlayMusic("music/none.ogg", true, 1));
    EXPECT_TRUE(Audio::Main().PlayMusic("music/calm2.ogg", true, 1));
    EXPECT_TRUE(Audio::Main().isMusicPlaying());
    Audio::Main().StopMusic();

    const std::int16_t samples[4] = {1, 2, 3, 4};
    auto made = Audio::Main().AddClip("speech:null", samples, 4, 22050);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->chunk(), nullptr);
    // Clips made from samples are cached under their name on the null device as well.
    EXPECT_EQ(Audio::Main().LoadClip("speech:null"), made);
}

}  // namespace
}  // namespace engine
