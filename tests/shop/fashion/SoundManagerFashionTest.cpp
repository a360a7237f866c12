#include <gtest/gtest.h>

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
    size_t Vibrations() {
        auto& device = static_cast<engine::device::SimulatedDeviceServices&>(
            E().System<engine::PlatformServices>().device());
        return device.Vibrations().size();
    }
    SoundManagerFashion* sound = nullptr;
};

TEST_F(FashionSoundTest, SoundSwitchOffSilencesEffectsButNotVibration) {
    E().prefs().SetInt("SoundSetting", 0);
    sound->PlaySoundBtnClick(true);
    sound->PlaySoundPick();
    RunFrames(1);
    EXPECT_EQ(Starts("click"), 0);
    EXPECT_EQ(Starts("pick"), 0);
    EXPECT_EQ(Vibrations(), 2u);
    sound->PlaySoundHitRandomly();  // an empty list is silence
}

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
    EXPECT_EQ(Starts("lobby"), 1);

    E().prefs().SetInt("MusicSetting", 0);
    sound->PlayMusic(std::make_shared<engine::AudioClip>("other", 1.0f));
    EXPECT_EQ(sound->musicAudioSource->clip->name, "lobby");
}

}  // namespace
