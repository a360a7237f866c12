/*
 * Drives the minigame's own popups and its skin menu inside the real scene, loaded through the
 * master scene without the hub tile. One test opens the win and lose popups by hand, presses their
 * buttons and watches the level being rebuilt or cleared. The other changes the shown level number
 * and checks when a gun skin unlocks and what pressing it selects. Both reach objects by their
 * path under the canvas, so renaming an object in the scene breaks them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/taptoshoot/GameManager.h"
#include "minigames/board_arcade/taptoshoot/LosePopup.h"
#include "minigames/board_arcade/taptoshoot/SkinButton.h"
#include "minigames/board_arcade/taptoshoot/WinPopup.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace tts = TapToShoot::SamoLD;

namespace {

// The tap-to-shoot scene opened straight from the master scene.
class TapToShootScreensTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        // Set by hand, as no hub tile is pressed here to choose the minigame.
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_SHOOTING_ZORVIK;
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SHOOTING_ZORVIK));
        // Gives the scene time to load before the manager's instance is read.
        RunSeconds(2.0);
        gm_ = tts::GameManager::instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use gm_
        // without checking it.
        ASSERT_NE(gm_, nullptr);
    }
    // An object under the scene's canvas, shown or not.
    engine::SceneObject* Under(engine::UiDriver& driver, const std::string& path) {
        // Gives null when the canvas or the path is missing.
        engine::SceneObject* canvas = driver.Find("TapToShootCanvas");
        engine::Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    tts::GameManager* gm_ = nullptr;
};

TEST_F(TapToShootScreensTest, TheScenesOwnPopupsRunTheManagersNextTryAgainAndHomeThenHide) {
    engine::UiDriver driver(E());
    auto* win = Under(driver, "WinPopup")->GetComponent<tts::WinPopup>();
    auto* lose = Under(driver, "LosePopup")->GetComponent<tts::LosePopup>();
    ASSERT_NE(win, nullptr);
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(win->gameObject()->activeSelf()) << "nothing opens them";
    EXPECT_FALSE(lose->gameObject()->activeSelf());

    // The Ref turns false once its object is destroyed. That proves the old level was really
    // replaced, which a check for a non-null levelInstance alone could not show.
    engine::Ref<engine::SceneObject> first(gm_->levelInstance.get());
    ASSERT_TRUE(first);
    lose->Show();
    EXPECT_TRUE(gm_->blockInput) << "no shot while a popup shows";
    ASSERT_TRUE(driver.Click("TapToShootCanvas/LosePopup/Panel/BtnTryAgain"));
    RunFrames(1);
    EXPECT_FALSE(first) << "the level is built again";
    EXPECT_TRUE(gm_->levelInstance);
    EXPECT_FALSE(lose->gameObject()->activeSelf());
    EXPECT_FALSE(gm_->blockInput);

    engine::Ref<engine::SceneObject> second(gm_->levelInstance.get());
    win->Show();
    ASSERT_TRUE(driver.Click("TapToShootCanvas/WinPopup/Panel/BtnNext"));
    // The old level is looked at only after another frame has run, as with the lose popup above.
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(gm_->levelInstance);
    // Compared with the manager's own number, so the check does not depend on which level comes
    // next.
    EXPECT_EQ(gm_->textFakeLevel->text(), "Level " + std::to_string(gm_->fakeLevelCurrent));
    EXPECT_FALSE(win->gameObject()->activeSelf());

    // The cast to BasePopup gives both arms of the conditional a common type, so one loop can open
    // either popup.
    for (const char* popup : {"WinPopup", "LosePopup"}) {
        (std::string(popup) == "WinPopup" ? static_cast<tts::BasePopup*>(win) : lose)->Show();
        ASSERT_TRUE(driver.Click(std::string("TapToShootCanvas/") + popup + "/Panel/BtnHome")) << popup;
        RunFrames(1);
        EXPECT_FALSE(gm_->levelInstance) << popup << ": home clears the level";
        EXPECT_TRUE(Under(driver, "MenuPopup")->activeSelf()) << popup << ": the start menu shows";
        EXPECT_FALSE(Under(driver, popup)->activeSelf()) << popup;
        // Home has cleared the level. Without this press the second round would begin with no
        // level, and its check would pass even if its home button did nothing.
        ASSERT_TRUE(driver.Click("TapToShootCanvas/MenuPopup/Panel/BtnStart"));
        RunSeconds(0.5);
    }
}

TEST_F(TapToShootScreensTest, AGunSkinOfLevelFiveIsLockedOnShownLevelsOneToFourAndOpenFromFive) {
    engine::UiDriver driver(E());
    engine::SceneObject* menu = Under(driver, "MenuPopup");
    menu->SetActive(true);
    RunFrames(1);
    auto* button = Under(driver, "MenuPopup/Panel/Skins/Skin_2/BtnSkin")->GetComponent<tts::SkinButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->levelUnlockSkin, 5);
    EXPECT_EQ(button->textLevelUnlockSkin->text(), "5");
    engine::SceneObject* lock = Under(driver, "MenuPopup/Panel/Skins/Skin_2/BtnSkin/icon_lock");
    for (int shown = 1; shown <= 6; ++shown) {
        gm_->fakeLevelCurrent = shown;
        // The button works out its lock when it is enabled, so it is switched off and on after
        // each change of the shown level.
        button->gameObject()->SetActive(false);
        button->gameObject()->SetActive(true);
        // The limit itself is open: at 4 the button is locked and its image has green 0, at 5 it
        // can be pressed and has green 1.
        bool locked = shown < 5;
        EXPECT_EQ(button->button->interactable(), !locked) << shown;
        EXPECT_EQ(lock->activeSelf(), locked) << shown;
        EXPECT_FLOAT_EQ(button->image->color.g, locked ? 0.0f : 1.0f) << shown;
    }
    // Open: a press marks it alone and picks its gun for the next level built.
    ASSERT_TRUE(driver.Click("TapToShootCanvas/MenuPopup/Panel/Skins/Skin_2/BtnSkin"));
    // The press counts because the loop ended on shown level 6, which is past the unlock level of
    // 5.
    EXPECT_EQ(gm_->gunSkinCurrent, 2);
    EXPECT_TRUE(Under(driver, "MenuPopup/Panel/Skins/Skin_2/ActiveSkin")->activeSelf());
    EXPECT_FALSE(Under(driver, "MenuPopup/Panel/Skins/Skin_0/ActiveSkin")->activeSelf());
}

}  // namespace
