/*
 * Loads the tile-matching scene once for each mode and counts starts of the click clip, first
 * after the scene has chosen a theme by itself and again after a tap on a theme button. The sound
 * manager is put up before the scenes load, so a click has a clip and sources to play through. The
 * audio log is shared by both rounds of the loop and is cleared at the start of each.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "minigames/board_arcade/onet/OnetSelectThemeButton.h"
#include "minigames/board_arcade/onet/classic/OnetClassicSceneBuilder.h"
#include "minigames/board_arcade/onet/puzzle/OnetPuzzleSceneBuilder.h"
#include "tests/minigames/board_arcade/onet/OnetSceneFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

class OnetThemeChooserTest : public testsupport::EngineTest {
protected:
    // The core sound player with a click clip, as the master scene has it.
    void AddSoundManager() {
        engine::SceneObject* o = E().CreateObject("SoundManager");
        auto* sm = o->AddComponent<Pelican::SoundManager>();
        auto* data = o->AddComponent<Pelican::SoundData>();
        // The name given here is the one the test later counts starts by, so the two must stay the
        // same.
        data->AudioClickBtn = engine::AudioClipLibrary::Of(E()).Register("click", 0.2f);
        sm->soundData = data;
        sm->fxSound = o->CreateChild("Fx")->AddComponent<engine::AudioSource>();
        sm->fxSound2 = o->CreateChild("Fx2")->AddComponent<engine::AudioSource>();
        sm->bgMusic = o->CreateChild("Music")->AddComponent<engine::AudioSource>();
        sm->fxSoundFootStep = o->CreateChild("Loop")->AddComponent<engine::AudioSource>();
    }
};

// The theme chosen on entry makes no click; a theme the player taps does, in both modes.
TEST_F(OnetThemeChooserTest, TheAutomaticFirstThemeMakesNoClickButATappedOneDoes) {
    struct Mode {
        const char* name;
        engine::SceneRegistry::Builder build;
    } modes[] = {{"level", OnetPuzzle::SamoLD::OnetPuzzleSceneBuilder::Build},
                 {"classic", OnetPuzzleClassic::SamoLD::OnetClassicSceneBuilder::Build}};
    AddSoundManager();
    auto& audio = E().System<engine::AudioSystem>();
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        audio.ClearLog();
        LoadScene(std::string("Onet_") + mode.name, mode.build);
        // These frames let the scene settle on its first theme, so a click from that choice would
        // already be in the log.
        RunFrames(2);
        EXPECT_EQ(audio.CountStarts("click"), 0);
        onettest::OnetPlayer player(E());
        ASSERT_TRUE(player.Click("OnetCanvas/Menu/Theme1"));
        RunFrames(1);
        EXPECT_EQ(audio.CountStarts("click"), 1);
        // The tapped theme's button turns yellow and every other one white.
        int chosen = 0;
        for (auto* button : E().FindObjectsOfType<Onet::OnetSelectThemeButton>()) {
            const engine::Color c = button->backGround->color;
            bool yellow = c == Onet::OnetSelectThemeButton::kChosen;
            // Both sides must agree for each button: type 1 needs yellow, while type 2 needs
            // yellow to be false.
            EXPECT_EQ(yellow, button->themeType == 1) << button->themeType;
            if (!yellow) {
                EXPECT_EQ(c, engine::Color::white()) << button->themeType;
            }
            chosen += yellow ? 1 : 0;
        }
        // The checks in the loop prove nothing if no button is found, so the count makes sure that
        // exactly one was yellow.
        EXPECT_EQ(chosen, 1);
    }
}

}  // namespace
