/*
 * Checks what the fashion sound manager starts, drops and resumes. The audio system counts starts
 * by clip name and the simulated device records vibrations, so the fixture supplies short named
 * clips and separate sources for music, effects and continued effects. Counts add up over a whole
 * test, so checks use a running total or a snapshot taken before the call. Tests switch sound or
 * music off by writing 0 to the preference store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "tests/shop/fashion/FashionFixture.h"

using namespace Pelican;

namespace {

class FashionSoundTest : public fashiontest::FashionTest {
protected:
    // The sources do not play on awake, so the starts counted come from calls to the manager.
    void SetUp() override {
        FashionTest::SetUp();
        engine::SceneObject* object = scene->CreateObject("Sound");
        sound = object->AddComponent<SoundManagerFashion>();
        sound->musicAudioSource = object->CreateChild("Music")->AddComponent<engine::AudioSource>();
        sound->soundAudioSource = object->CreateChild("Fx")->AddComponent<engine::AudioSource>();
        sound->continueSoundAudioSource =
            object->CreateChild("FxContinue")->AddComponent<engine::AudioSource>();
        for (auto* s : {sound->musicAudioSource, sound->soundAudioSource, sound->continueSoundAudioSource})
            s->playOnAwake = false;
        auto clip = [](const char* name) { return std::make_shared<engine::AudioClip>(name, 0.5f); };
        sound->soundData.AudioClickBtn = clip("click");
        sound->soundData.AudioScore = clip("score");
        sound->soundData.AudioPick = clip("pick");
        sound->soundData.AudioLobbies = {clip("lobby")};
        sound->soundData.AudioHits = {};
    }
    int Starts(const char* name) { return E().System<engine::AudioSystem>().CountStarts(name); }
    // The static_cast is unchecked, so the engine under test must be running on the simulated
    // device services.
    const std::vector<int64_t>& VibrationLengths() {
        auto& device = static_cast<engine::device::SimulatedDeviceServices&>(
            E().System<engine::PlatformServices>().device());
        return device.Vibrations();
    }
    size_t Vibrations() { return VibrationLengths().size(); }
    SoundManagerFashion* sound = nullptr;
};

TEST_F(FashionSoundTest, TheClickPlaysItsOwnClipAndSoundOffSilencesEffectsButNotVibration) {
    sound->soundData.AudioClickBtn2 = std::make_shared<engine::AudioClip>("click2", 0.5f);
    sound->PlaySoundBtnClick(true);
    RunFrames(1);
    EXPECT_EQ(Starts("click"), 1);
    EXPECT_EQ(Starts("click2"), 0);
    EXPECT_EQ(Vibrations(), 1u);

    E().prefs().SetInt("SoundSetting", 0);
    sound->PlaySoundBtnClick(true);
    sound->PlaySoundPick();
    RunFrames(1);
    EXPECT_EQ(Starts("click"), 1);
    EXPECT_EQ(Starts("pick"), 0);
    // Two clicks of 30 and one pick of 50. The last two came with sound off, so that switch does
    // not reach vibration.
    EXPECT_EQ(VibrationLengths(), (std::vector<int64_t>{30, 30, 50}));
    sound->PlaySoundHitRandomly();  // an empty list is silence
}

// Calls fall at about 0, 0.03 and 0.09 s. The second comes too soon and is dropped, not postponed;
// the third starts, which makes two.
TEST_F(FashionSoundTest, RateLimitedEffectsKeepTheirGap) {
    sound->PlaySoundScore();
    RunSeconds(0.03);
    sound->PlaySoundScore();
    RunSeconds(0.06);
    sound->PlaySoundScore();
    RunFrames(1);
    EXPECT_EQ(Starts("score"), 2);
}

TEST_F(FashionSoundTest, LobbyMusicResumesAfterAPauseAndMusicOffLeavesTheSource) {
    sound->PlayLobbyMusic();
    RunSeconds(0.5);
    sound->PauseLobbyMusic();
    float at = sound->musicAudioSource->time();
    sound->PlayLobbyMusic();
    EXPECT_FALSE(sound->IsPauseTemp);
    EXPECT_FALSE(sound->musicAudioSource->isPaused());
    EXPECT_FLOAT_EQ(sound->musicAudioSource->time(), at);
    // One start in total shows that the second PlayLobbyMusic continued the paused clip instead of
    // starting it afresh.
    EXPECT_EQ(Starts("lobby"), 1);

    E().prefs().SetInt("MusicSetting", 0);
    sound->PlayMusic(std::make_shared<engine::AudioClip>("other", 1.0f));
    EXPECT_EQ(sound->musicAudioSource->clip->name, "lobby");
}

}  // namespace

// The left-or-right call: after the delay one voice pair's left clip, then its right clip the left clip's
// length plus 0.35 s later; male and female pairs both come up.
TEST_F(FashionSoundTest, TheLeftOrRightCallPlaysItsPairInTurn) {
    auto clip = [](const char* name, float length) {
        return std::make_shared<engine::AudioClip>(name, length);
    };
    // Each clip lasts 0.4 s, so the right clip is due 0.5 + 0.4 + 0.35 = 1.25 s after the call.
    sound->soundData.leftMaleLOR = clip("left_m", 0.4f);
    sound->soundData.rightMaleLOR = clip("right_m", 0.4f);
    sound->soundData.leftFemaleLOR = clip("left_f", 0.4f);
    sound->soundData.rightFemaleLOR = clip("right_f", 0.4f);
    int male = 0, female = 0;
    // The voice varies between calls, and 24 of them give both voices ample chance to come up.
    for (int call = 0; call < 24; ++call) {
        // Both voices are summed because the test cannot know beforehand which one a call will
        // use.
        const int leftBefore = Starts("left_m") + Starts("left_f");
        const int rightBefore = Starts("right_m") + Starts("right_f");
        const int maleBefore = Starts("left_m");
        sound->PlaySoundLeftOrRightLOR(0.5f);
        // The checks bracket each start: no left clip at 0.45 s, one by 0.55 s, no right clip at
        // 1.2 s, one by 1.3 s.
        RunSeconds(0.45);
        EXPECT_EQ(Starts("left_m") + Starts("left_f"), leftBefore);
        RunSeconds(0.1);
        EXPECT_EQ(Starts("left_m") + Starts("left_f"), leftBefore + 1);
        RunSeconds(0.65);  // 0.55 + 0.65 = 1.2 < 0.5 + 0.4 + 0.35
        EXPECT_EQ(Starts("right_m") + Starts("right_f"), rightBefore);
        RunSeconds(0.1);
        EXPECT_EQ(Starts("right_m") + Starts("right_f"), rightBefore + 1);
        const bool wasMale = Starts("left_m") > maleBefore;
        (wasMale ? male : female) += 1;
        // A voice's right-clip total must equal the calls that used that voice, so a left clip
        // answered by the other voice's right clip fails.
        EXPECT_EQ(Starts(wasMale ? "right_m" : "right_f"), wasMale ? male : female);
    }
    EXPECT_GT(male, 0);
    EXPECT_GT(female, 0);
}
