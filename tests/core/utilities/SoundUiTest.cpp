/*
 * Runs the music player, the sound and music switches and a fading panel inside a test engine,
 * then reads back volumes, stored settings, sprites and clicks. The switches share two integer
 * prefs, music_on and sound_on, which a test either writes before the objects exist or reads after
 * a toggle. A test builds its objects, runs frames or seconds so that starts, fades and
 * destruction can happen, and then compares.
 */
#include <gtest/gtest.h>

#include "core/utilities/sound_ui/BackgroundMusic.h"
#include "core/utilities/sound_ui/Fader.h"
#include "core/utilities/sound_ui/InitialPlayerPrefs.h"
#include "core/utilities/sound_ui/MusicButton.h"
#include "core/utilities/sound_ui/MuteBackgroundMusic.h"
#include "core/utilities/sound_ui/SoundButton.h"
#include "core/utilities/sound_ui/SoundManager.h"
#include "core/utilities/sound_ui/SpriteSwapper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Tembrel::UI;

namespace {

class SoundUiTest : public uitest::UiTest {
protected:
    // The object is switched off while it is put together, so the clip and the loop flag are in
    // place before its components become active. A second player may be destroyed soon after this
    // returns, so a caller who expects that should hold the result in a Ref.
    engine::SceneObject* MakeMusic(const std::string& clip) {
        auto* obj = E().CreateObject("BackgroundMusic");
        obj->SetActive(false);
        auto* source = obj->AddComponent<engine::AudioSource>();
        source->clip = std::make_shared<engine::AudioClip>(clip, 30.0f);
        source->loop = true;
        obj->AddComponent<BackgroundMusic>();
        obj->SetActive(true);
        return obj;
    }
    // Each comparison adds 1 or 0, so the sum is the number of logged starts of that clip.
    int StartsOf(const std::string& clip) {
        int n = 0;
        for (const auto& r : E().System<engine::AudioSystem>().log()) n += r.clipName == clip;
        return n;
    }
};

TEST_F(SoundUiTest, OneMusicPlayerForTheRun) {
    E().prefs().SetInt("music_on", 1);
    E().prefs().SetInt("sound_on", 1);
    auto* first = MakeMusic("theme");
    RunFrames(2);
    // The duplicate is expected to be destroyed within the next two frames. The Ref then tests
    // false, where a raw pointer would be left dangling.
    engine::Ref<engine::SceneObject> copy = MakeMusic("theme_copy");
    RunFrames(2);
    EXPECT_EQ(BackgroundMusic::Instance(), first->GetComponent<BackgroundMusic>());
    EXPECT_FALSE(copy);
    EXPECT_EQ(StartsOf("theme_copy"), 0);  // removed before it made a sound
    EXPECT_EQ(StartsOf("theme"), 1);
    // The player was made in the earlier scene, so the same instance must outlive a scene change.
    LoadScene("Next", [](engine::Scene&) {});
    EXPECT_EQ(BackgroundMusic::Instance(), first->GetComponent<BackgroundMusic>());
}

TEST_F(SoundUiTest, FadesFollowTheMusicSetting) {
    E().prefs().SetInt("music_on", 1);
    auto* music = MakeMusic("theme")->GetComponent<BackgroundMusic>();
    auto* source = music->m_audioSource.get();
    music->FadeOut();
    // The fade takes about one second: half of it brings 1.0 down to 0.5, and the tolerance covers
    // whole-frame steps. The next 0.7 s make 1.2 s in total, past the end, so the volume must be
    // exactly 0.
    RunSeconds(0.5);
    EXPECT_NEAR(source->volume, 0.5f, 0.05f);
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    music->FadeIn();
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);

    // The setting changes while the player already exists, so FadeOut has to go by the value at
    // the time of the call.
    E().prefs().SetInt("music_on", 0);
    music->FadeOut();
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);  // music off: no fade
}

// A scene that wants quiet fades the music out while it lives and back in when it goes.
TEST_F(SoundUiTest, AMutingSceneFadesTheMusicOutAndBackIn) {
    E().prefs().SetInt("music_on", 1);
    auto* source = MakeMusic("theme")->GetComponent<engine::AudioSource>();
    engine::SceneObject* quiet = E().CreateObject("Quiet");
    quiet->AddComponent<MuteBackgroundMusic>();
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    E().Destroy(quiet);
    // A frame runs so that the destruction is carried out and the fade back begins before the 1.2
    // s are counted.
    RunFrames(1);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
}

TEST_F(SoundUiTest, SoundSwitchMutesEffectsButNotTheMusic) {
    auto* seed = E().CreateObject("Seed");
    // No frame runs before the prefs are read, so both defaults must be stored during AddComponent
    // itself.
    seed->AddComponent<InitialPlayerPrefs>();
    EXPECT_EQ(E().prefs().GetInt("sound_on"), 1);
    EXPECT_EQ(E().prefs().GetInt("music_on"), 1);
    auto* music = MakeMusic("theme")->GetComponent<engine::AudioSource>();

    auto* canvas = MakeCanvas("SoundButton");
    auto* buttonObj = MakeImage(canvas->gameObject(), "Button", {0, 0}, {100, 100})->gameObject();
    auto* swapper = buttonObj->AddComponent<SpriteSwapper>();
    swapper->enabledSprite = std::make_shared<engine::Sprite>("on");
    swapper->disabledSprite = std::make_shared<engine::Sprite>("off");
    auto* button = buttonObj->AddComponent<SoundButton>();
    // Lets the new components start before the switch is used. The seeded sound_on is 1, so the
    // toggle takes it to 0.
    RunFrames(1);
    button->Toggle();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(E().prefs().GetInt("sound_on"), 0);
    EXPECT_EQ(buttonObj->GetComponent<engine::Image>()->sprite(), nullptr);  // Toggle leaves the sprite
    // The listener volume is 0 at this point, so a value near 1 shows that the music is not scaled
    // by it.
    EXPECT_GT(music->EffectiveVolume(), 0.9f);

    // The slider drives the same setting and keeps the button's sprite in step.
    auto* sliderObj = E().CreateObject("SoundSlider");
    auto* slider = sliderObj->AddComponent<engine::Slider>();
    // Whole steps keep the slider to values that sound_on can hold, 0 and 1.
    slider->setWholeNumbers(true);
    sliderObj->AddComponent<SoundManager>();
    RunFrames(1);
    // The toggle above stored 0, and the slider must take its starting position from that setting.
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // No frame follows, so the listener, the pref and the button's flag must all change inside
    // this call.
    slider->setValue(1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(E().prefs().GetInt("sound_on"), 1);
    EXPECT_TRUE(button->m_on);
    EXPECT_EQ(buttonObj->GetComponent<engine::Image>()->sprite()->name, "off");
}

TEST_F(SoundUiTest, MusicButtonStartsFromTheStoredSetting) {
    // Stored before the player is made, because the player must already be silent when MakeMusic
    // returns.
    E().prefs().SetInt("music_on", 0);
    auto* music = MakeMusic("theme")->GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    auto* obj = E().CreateObject("MusicButton");
    auto* image = obj->AddComponent<engine::Image>();
    auto* swapper = obj->AddComponent<SpriteSwapper>();
    swapper->enabledSprite = std::make_shared<engine::Sprite>("on");
    swapper->disabledSprite = std::make_shared<engine::Sprite>("off");
    auto* button = obj->AddComponent<MusicButton>();
    RunFrames(1);
    EXPECT_EQ(image->sprite()->name, "off");
    // Here the volume goes from 0 to 1 within the call, with no fade to wait for, and the new
    // setting is stored too.
    button->Toggle();
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    EXPECT_EQ(E().prefs().GetInt("music_on"), 1);
}

TEST_F(SoundUiTest, FadedOutGroupLetsClicksThrough) {
    auto* canvas = MakeCanvas("Canvas");
    int behind = 0;
    MakeButton(canvas->gameObject(), "Behind", {0, 0}, {300, 300}, &behind);
    auto* panel = MakeFullScreen(canvas->gameObject(), "Panel")->gameObject();
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* fader = panel->AddComponent<Fader>();
    // The same point is clicked before and after the fade, so the group's state is the only thing
    // that can change the outcome.
    Ui().ClickAt({540, 960});
    EXPECT_EQ(behind, 0);  // the panel takes the click
    fader->FadeOut();
    // The fade lasts half a second: 0.25 s gives an alpha of 0.5, and 0.65 s in total is past the
    // end.
    RunSeconds(0.25);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable);
    Ui().ClickAt({540, 960});
    EXPECT_EQ(behind, 1);
    // Fading in must undo both effects: full alpha again, and the panel once more stops clicks
    // from reaching the button.
    fader->FadeIn();
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
}

}  // namespace
