/*
 * Plays clips of known length through an AudioSource and checks position, loops, one-shots, pauses
 * and volume against simulated time. Clips come from a library filled during setup, and each
 * actual start goes into the AudioSystem log, which shows when a sound began and at what volume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class AudioSourceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](Scene&) {});
        auto& lib = AudioClipLibrary::Of(E());
        lib.Register("click", 0.5f);
        lib.Register("music", 2.0f);
        src = E().CreateObject("speaker")->AddComponent<AudioSource>();
        // Starting is left to each test, so the log holds only the starts it asked for.
        src->playOnAwake = false;
    }
    AudioClipRef Clip(const char* name) { return AudioClipLibrary::Of(E()).Get(name); }
    AudioSystem& Audio() { return E().System<AudioSystem>(); }
    AudioSource* src = nullptr;
};

TEST_F(AudioSourceTest, PlaybackEndsWithTheClipUnlessLooping) {
    src->clip = Clip("click");
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    RunSeconds(0.4);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.4f, 0.02f);
    // The sample position is the time in seconds times 44100, cut to a whole number.
    EXPECT_EQ(src->timeSamples(), static_cast<int>(src->time() * 44100));
    RunSeconds(0.2);
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->Play();
    // Three passes of the 0.5 s clip take 1.5 s, which leaves the position at 0.2.
    RunSeconds(1.7);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.2f, 0.02f);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    // One start for each Play call; going round the loop adds none.
    EXPECT_EQ(Audio().CountStarts("click"), 2);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreLogged) {
    AudioSystem& audio = Audio();
    std::vector<std::string> heard;
    audio.SetOutput([&](const AudioStartRecord& r) { heard.push_back(r.clipName); });
    src->volume = 0.5f;
    src->PlayOneShot(Clip("click"), 0.5f);
    RunSeconds(0.3);
    src->PlayOneShot(Clip("music"));
    ASSERT_EQ(audio.log().size(), 2u);
    EXPECT_EQ(audio.log()[0].clipName, "click");
    // The source volume and the one-shot's own scale multiply: 0.5 times 0.5.
    EXPECT_FLOAT_EQ(audio.log()[0].volume, 0.25f);
    EXPECT_TRUE(audio.log()[0].oneShot);
    EXPECT_NEAR(audio.log()[1].time, 0.3, 0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "music"}));
    // At 0.8 s the click is over, but the 2 s music begun at 0.3 runs until 2.3. The next wait
    // goes beyond that.
    RunSeconds(0.5);
    EXPECT_TRUE(src->isPlaying());  // the long one-shot still sounds
    RunSeconds(2.0);
    EXPECT_FALSE(src->isPlaying());

    // Both calls have nothing to play: each gives a warning and adds no log entry.
    src->PlayOneShot(nullptr);
    src->Play();  // no clip set
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2);
    EXPECT_EQ(audio.log().size(), 2u);
}

TEST_F(AudioSourceTest, PitchPauseAndListener) {
    src->clip = Clip("music");
    src->pitch = 2.0f;
    src->Play();
    E().time().timeScale = 0.0f;  // game time stopped: audio runs on regardless
    // Pitch 2 moves through the clip twice as fast, so 0.5 s covers one second of it.
    RunSeconds(0.5);
    EXPECT_NEAR(src->time(), 1.0f, 0.04f);
    E().time().timeScale = 1.0f;

    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    // Time spent paused must not count, so the position is unchanged on resuming.
    RunSeconds(0.5);
    src->UnPause();
    EXPECT_NEAR(src->time(), 1.0f, 0.04f);

    // Pausing the listener holds the source in place as well, without a call on the source itself.
    AudioListener::setPause(true);
    RunSeconds(0.5);
    EXPECT_NEAR(src->time(), 1.0f, 0.04f);
    AudioListener::setPause(false);
    // 0.3 s at pitch 2 adds 0.6 to the position.
    RunSeconds(0.3);
    EXPECT_NEAR(src->time(), 1.6f, 0.04f);

    auto group = std::make_shared<AudioMixerGroup>("Sfx", 0.5f);
    src->outputAudioMixerGroup = group;
    AudioListener::setVolume(0.5f);
    // Source 1, group 0.5 and listener 0.5 multiply to 0.25; mute then overrides them all.
    EXPECT_FLOAT_EQ(src->EffectiveVolume(), 0.25f);
    src->mute = true;
    EXPECT_FLOAT_EQ(src->EffectiveVolume(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeDelayAndDisable) {
    SceneObject* o = E().CreateObject("bgm");
    auto* bgm = o->AddComponent<AudioSource>();
    bgm->clip = Clip("music");
    RunFrames(1);
    EXPECT_TRUE(bgm->isPlaying());
    o->SetActive(false);
    EXPECT_FALSE(bgm->isPlaying());
    bgm->Play();  // inactive: refused
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);

    src->clip = Clip("click");
    src->PlayDelayed(0.5f);
    // The source already counts as playing during the delay, although no start is logged until the
    // delay has passed.
    EXPECT_TRUE(src->isPlaying());
    RunSeconds(0.3);
    EXPECT_EQ(Audio().CountStarts("click"), 0);
    RunSeconds(0.3);
    EXPECT_EQ(Audio().CountStarts("click"), 1);
    // 0.6 s have gone by, of which 0.5 were the delay, so the clip is 0.1 s in.
    EXPECT_NEAR(src->time(), 0.1f, 0.03f);
}

}  // namespace
