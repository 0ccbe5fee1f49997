/*
 * Runs Sound, Music and their toggle buttons against recording audio players and checks which
 * clips were started, at what volume and whether they could be heard. Build wires a small node
 * tree, and the tests then step frames to look at a fade at chosen moments. The on/off switches
 * are kept in CPlayerPrefs: a test that needs one off from the start stores it before Build, and
 * others read it back to see that a change was saved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ServicesFixture.h"
#include "common/CPlayerPrefs.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/AudioPlayer.h"
#include "ui/ButtonMusicToggle.h"
#include "ui/ButtonSoundToggle.h"
#include "ui/Music.h"
#include "ui/Sound.h"

// The two players on recording audio, as the persistent object carries them.
class SoundMusicTest : public ServicesFixture {
  protected:
    void Build() {
        root = std::make_unique<engine::Node>("Services");
        // The tree stays inactive until sources and clips are assigned, so that the components
        // come to life with their fields already set.
        root->SetActive(false);
        sound = &root->AddChild("Sound").AddComponent<Sound>();
        fx = &root->AddChild("Fx").AddComponent<RecordingAudioPlayer>();
        loop = &root->AddChild("Loop").AddComponent<RecordingAudioPlayer>();
        sound->audioSource = fx;
        sound->loopAudioSource = loop;
        sound->buttonClips = {"sounds/click.ogg"};
        sound->otherClips = {"sounds/match.ogg", "sounds/win.ogg"};
        music = &root->AddChild("Music").AddComponent<Music>();
        track = &root->AddChild("Track").AddComponent<RecordingAudioPlayer>();
        music->audioSource = track;
        // The order matters: the tests expect Main_0 to load calm2 and Main_1 to load calm3, so a
        // clip inserted earlier would shift them.
        music->musicClips = {"", "music/calm1.ogg", "music/calm2.ogg", "music/calm3.ogg",
                             "music/calm1.ogg"};
        root->SetActive(true);
        Step();
    }
    static void Step(int frames = 1) { engine::Frame::Steps(frames); }
    // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, so 0.45 s gives 27
    // frames and a product just under a whole number does not lose one.
    static void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

    // Music::Play from silence and wait until the track sounds.
    void PlayMenuAndSettle() {
        music->Play(Music::Type::Menu);
        Seconds(0.7f);
    }

    // Borrowed from the tree that root owns: null until Build, and not to be used once root is
    // released.
    Sound* sound = nullptr;
    Music* music = nullptr;
    RecordingAudioPlayer *fx = nullptr, *loop = nullptr, *track = nullptr;
};

TEST_F(SoundMusicTest, EffectsFollowTheStoredSwitch) {
    CPlayerPrefs::SetBool("sound_enabled", false);
    Build();
    EXPECT_TRUE(fx->mute());
    EXPECT_TRUE(loop->mute());
    sound->PlayButton();
    sound->Play(Sound::Others::Win, 0.5f);
    // A muted player still logs what it is given, so both effects are counted and only their
    // audible flag tells that nothing was heard. The size is asserted because the lines below
    // index into the log.
    ASSERT_EQ(fx->played().size(), 2u);
    EXPECT_FALSE(fx->played()[0].audible);
    EXPECT_FALSE(fx->played()[1].audible);
    EXPECT_EQ(fx->played()[1].clip, "sounds/win.ogg");
    EXPECT_FLOAT_EQ(fx->played()[1].volume, 0.5f);

    // This player is not one of Sound's own and is not muted by the switch. Silence therefore has
    // to come from Sound not starting it at all.
    auto& outside = root->AddChild("Outside").AddComponent<RecordingAudioPlayer>();
    sound->Play(outside);
    EXPECT_FALSE(outside.isPlaying());

    sound->SetEnabled(true);
    EXPECT_TRUE(CPlayerPrefs::GetBool("sound_enabled", false));
    EXPECT_FALSE(fx->mute());
    sound->PlayButton();
    EXPECT_TRUE(fx->played().back().audible);
    EXPECT_EQ(fx->played().back().clip, "sounds/click.ogg");
    sound->Play(outside);
    EXPECT_TRUE(outside.isPlaying());
}

TEST_F(SoundMusicTest, TrackChangeFadesOutThenSwitchesAfterHalfASecond) {
    Build();
    music->Play(Music::Type::None);
    Seconds(1);
    EXPECT_EQ(track->startCount(), 0);

    music->Play(Music::Type::Main_1);
    // 27 frames stop just short of the half second (30 frames): the volume is already low but
    // nothing new has started. The 6 frames that follow reach 33, past the switch, and the new
    // track is at full volume at once, with no fade in.
    Seconds(0.45f);
    EXPECT_EQ(track->startCount(), 0);
    EXPECT_LT(track->volume(), 0.3f);
    Seconds(0.1f);
    EXPECT_EQ(track->startCount(), 1);
    EXPECT_TRUE(track->isPlaying());
    EXPECT_EQ(track->clip(), "music/calm3.ogg");
    EXPECT_EQ(music->currentType, Music::Type::Main_1);
    EXPECT_FLOAT_EQ(track->volume(), 1.0f);
}

TEST_F(SoundMusicTest, ThePlayingTrackIsNotRestartedButAStoppedOneIs) {
    Build();
    PlayMenuAndSettle();
    ASSERT_EQ(track->startCount(), 1);
    music->Play(Music::Type::Menu);
    Seconds(1);
    // A request for the type already playing must neither start it again nor leave it faded down,
    // hence the check on the volume too.
    EXPECT_EQ(track->startCount(), 1);
    EXPECT_FLOAT_EQ(track->volume(), 1.0f);

    // After Stop the same type is asked for again. Comparing types alone would skip this request
    // and leave silence.
    music->Stop();
    music->Play(Music::Type::Menu);
    Seconds(0.7f);
    EXPECT_EQ(track->startCount(), 2);
    EXPECT_TRUE(track->isPlaying());
}

TEST_F(SoundMusicTest, RequestsDuringAFadeEndOnTheLastOne) {
    Build();
    PlayMenuAndSettle();
    music->Play(Music::Type::Main_0);
    Seconds(0.2f);
    music->Play(Music::Type::Main_2);
    Seconds(1);
    EXPECT_EQ(music->currentType, Music::Type::Main_2);
    // One start for Menu and one for Main_2. Main_0 was replaced 12 frames into its fade and so
    // never reached the player.
    EXPECT_EQ(track->startCount(), 2);
    EXPECT_FLOAT_EQ(track->volume(), 1.0f);
}

TEST_F(SoundMusicTest, MusicOffStopsAtOnceAndOnComesBackThroughTheFade) {
    Build();
    PlayMenuAndSettle();
    music->SetEnabled(false, true);
    EXPECT_FALSE(track->isPlaying());
    EXPECT_FALSE(CPlayerPrefs::GetBool("music_enabled", true));
    // A change asked for while off loads the track without starting it.
    music->Play(Music::Type::Main_0);
    Seconds(0.7f);
    EXPECT_FALSE(track->isPlaying());

    music->SetEnabled(true, true);
    // Switching on goes through the same half second: still silent at 27 frames, playing at 33.
    // The clip is the one asked for while the music was off, not the Menu track heard before.
    Seconds(0.45f);
    EXPECT_FALSE(track->isPlaying());
    Seconds(0.1f);
    EXPECT_TRUE(track->isPlaying());
    EXPECT_EQ(track->clip(), "music/calm2.ogg");
    EXPECT_FLOAT_EQ(track->volume(), 1.0f);
}

TEST_F(SoundMusicTest, TogglesShowTheStoredStateAndFlipSpriteAndSwitch) {
    CPlayerPrefs::SetBool("music_enabled", false);
    Build();
    // The null pointer only carries the toggle's type into the generic lambda, where T is deduced
    // from it; it is never dereferenced. Image and Button are added before the toggle that works
    // with them.
    auto makeToggle = [this](auto* tag, const char* name) -> TButton& {
        using T = std::remove_pointer_t<decltype(tag)>;
        engine::Node& n = root->AddChild(name);
        n.AddComponent<engine::Image>();
        n.AddComponent<engine::Button>();
        auto& t = n.AddComponent<T>();
        t.on = std::string(name) + "-on";
        t.off = std::string(name) + "-off";
        return t;
    };
    TButton& soundToggle = makeToggle(static_cast<ButtonSoundToggle*>(nullptr), "sound");
    TButton& musicToggle = makeToggle(static_cast<ButtonMusicToggle*>(nullptr), "music");
    // The sprite names are assigned after AddComponent, so a frame has to pass before the toggles
    // can be expected to show them.
    Step();
    auto sprite = [](TButton& t) { return t.node().GetComponent<engine::Image>()->sprite(); };
    EXPECT_TRUE(soundToggle.IsOn());
    EXPECT_EQ(sprite(soundToggle), "sound-on");
    EXPECT_FALSE(musicToggle.IsOn());
    EXPECT_EQ(sprite(musicToggle), "music-off");

    // Empties the log so that the count below holds only what the click itself plays.
    fx->ClearLog();
    soundToggle.node().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(sprite(soundToggle), "sound-off");
    EXPECT_FALSE(CPlayerPrefs::GetBool("sound_enabled", true));
    EXPECT_TRUE(fx->mute());
    ASSERT_EQ(fx->played().size(), 1u);  // the click itself, before muting
    EXPECT_TRUE(fx->played()[0].audible);

    musicToggle.node().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(sprite(musicToggle), "music-on");
    EXPECT_TRUE(CPlayerPrefs::GetBool("music_enabled", false));
    musicToggle.node().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(sprite(musicToggle), "music-off");
    EXPECT_FALSE(CPlayerPrefs::GetBool("music_enabled", true));
}
