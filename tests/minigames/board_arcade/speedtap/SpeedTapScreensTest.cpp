/*
 * Opens the speed tap scene from the master scene, without the hub, and tries parts that play does
 * not bring up by itself: the hidden skin rows and the scene's own win and lose popups. The tests
 * switch these on by hand, press their buttons through the UI driver and read the effect from the
 * game manager. Opening the scene comes first, since it fills the manager pointer that the rest
 * relies on.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/speedtap/GameManager.h"
#include "minigames/board_arcade/speedtap/LosePopup.h"
#include "minigames/board_arcade/speedtap/MenuPopup.h"
#include "minigames/board_arcade/speedtap/PlayerUpDown.h"
#include "minigames/board_arcade/speedtap/WinPopup.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace st = SpeedTap::SamoLD;

namespace {

// The speed tap scene opened straight from the master scene.
class SpeedTapScreensTest : public testsupport::MasterSceneTest {
protected:
    void Open() {
        LoadMaster();
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_SPEED_TAPPING;
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SPEED_TAPPING));
        // The game manager instance is there only once the scene has loaded, so time passes before
        // it is fetched.
        RunSeconds(2.0);
        gm_ = st::GameManager::instance.get();
        ASSERT_NE(gm_, nullptr);
    }
    // An object under the scene's canvas, shown or not.
    engine::SceneObject* Under(engine::UiDriver& driver, const std::string& path) {
        // Only the canvas is looked up through the driver; the rest of the path is followed in the
        // transform tree. A missing canvas or child gives null.
        engine::SceneObject* canvas = driver.Find("SpeedTapCanvas");
        engine::Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    st::PlayerUpDown* Character() {
        // Looked up on each call, so it follows whichever level instance the manager holds at that
        // moment; null while there is none.
        return gm_->levelInstance ? gm_->levelInstance->GetComponentInChildren<st::PlayerUpDown>() : nullptr;
    }
    st::GameManager* gm_ = nullptr;
};

TEST_F(SpeedTapScreensTest, TheButtonRowsOpenByTotalScoreAndApplyAPressedEntryForTheVisitOnly) {
    // Stored before the scene opens, so the total is already 150 when the entries are set up.
    E().prefs().SetInt(st::GameManager::kTotalScoreKey, 150);
    Open();
    engine::UiDriver driver(E());
    engine::SceneObject* rows = Under(driver, "MenuPopup/Panel/SkinRows");
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(rows->activeSelf()) << "the pagers are the choosers shown";
    rows->SetActive(true);
    RunFrames(1);
    // Builds a path below the canvas, such as MenuPopup/Panel/SkinRows/HatButtons/Skin_2/BtnSkin.
    // Paths given to the driver's click start with the canvas name instead.
    auto part = [&](const std::string& row, int i, const std::string& name) {
        std::string path = "MenuPopup/Panel/SkinRows/";
        path += row;
        path += "/Skin_";
        path += std::to_string(i);
        path += '/';
        path += name;
        return Under(driver, path);
    };
    // Characters open at 0, 50, 150, 250, 300: a threshold equal to the total is open.
    const int scores[] = {0, 50, 150, 250, 300};
    for (int i = 0; i < 5; ++i) {
        // A total of 150 meets 0, 50 and 150 but not 250 or 300, so entries 3 and 4 are locked.
        bool locked = i >= 3;
        auto* button = part("CharacterButtons", i, "BtnSkin")->GetComponent<engine::Button>();
        EXPECT_EQ(button->interactable(), !locked) << i;
        EXPECT_EQ(part("CharacterButtons", i, "BtnSkin/icon_lock")->activeSelf(), locked) << i;
        EXPECT_FLOAT_EQ(button->GetComponent<engine::Image>()->color.b, locked ? 0.0f : 1.0f) << i;
        EXPECT_EQ(part("CharacterButtons", i, "BtnSkin/Unlock")->GetComponent<engine::Text>()->text(),
                  std::to_string(scores[i]));
    }

    ASSERT_TRUE(driver.Click("SpeedTapCanvas/MenuPopup/Panel/SkinRows/CharacterButtons/Skin_2/BtnSkin"));
    EXPECT_EQ(gm_->playerSkinCurrent, 2);
    EXPECT_TRUE(part("CharacterButtons", 2, "ActiveSkin")->activeSelf());
    ASSERT_NE(Character(), nullptr);
    EXPECT_EQ(Character()->currentCharacter, 2) << "the figure on the field follows at once";
    ASSERT_TRUE(driver.Click("SpeedTapCanvas/MenuPopup/Panel/SkinRows/CharacterButtons/Skin_1/BtnSkin"));
    EXPECT_EQ(gm_->playerSkinCurrent, 1);
    EXPECT_FALSE(part("CharacterButtons", 2, "ActiveSkin")->activeSelf()) << "one mark at a time";
    // The result of the click is not checked here; what matters is that the skin chosen before
    // stays.
    driver.Click("SpeedTapCanvas/MenuPopup/Panel/SkinRows/CharacterButtons/Skin_4/BtnSkin");
    EXPECT_EQ(gm_->playerSkinCurrent, 1) << "a locked entry takes no press";

    ASSERT_TRUE(driver.Click("SpeedTapCanvas/MenuPopup/Panel/SkinRows/HatButtons/Skin_2/BtnSkin"));
    EXPECT_EQ(gm_->playerHatCurrent, 2);
    EXPECT_EQ(gm_->playerSkinCurrent, 1);
    // The default of -1 tells a stored 0 from a missing key, so a result of 0 means the key exists
    // and still holds the first entry.
    EXPECT_EQ(E().prefs().GetInt("SpeedTapPlayer", -1), 0) << "nothing is saved";
    EXPECT_EQ(E().prefs().GetInt("SpeedTapPlayerHat", -1), 0);
}

TEST_F(SpeedTapScreensTest, TheScenesOwnPopupsRunTryAgainNextAndHomeThenHide) {
    Open();
    engine::UiDriver driver(E());
    auto* win = Under(driver, "WinPopup")->GetComponent<st::WinPopup>();
    auto* lose = Under(driver, "LosePopup")->GetComponent<st::LosePopup>();
    ASSERT_NE(win, nullptr);
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(win->gameObject()->activeSelf()) << "nothing opens them";
    // One counted tap is needed later, when the next button must move a score of 1 into the total.
    ASSERT_TRUE(driver.Click("SpeedTapCanvas/MenuPopup/Panel/BtnStart"));
    RunFrames(2);
    driver.ClickAt({540.0f, 700.0f});
    RunFrames(2);
    ASSERT_EQ(gm_->scoreCurrent, 1);
    gm_->blockInput = true;  // as a shown popup leaves it, even where the popup does not cover the field
    driver.ClickAt({540.0f, 700.0f});
    RunFrames(2);
    EXPECT_EQ(gm_->scoreCurrent, 1) << "blocked input does not count";
    gm_->blockInput = false;

    // Remembered before the press, because the next button moves on from this set and starts again
    // at 0 after set 5.
    int blocks = gm_->difficultyBlocksCurrent;
    win->Show();
    EXPECT_TRUE(gm_->blockInput);
    ASSERT_TRUE(driver.Click("SpeedTapCanvas/WinPopup/Panel/BtnNext"));
    EXPECT_EQ(gm_->difficultyBlocksCurrent, (blocks + 1) % 6);
    // Each set shortens the run by 5 s: set 1 gives 55 s and set 5 gives 35 s.
    EXPECT_FLOAT_EQ(gm_->moveDurationTime, 60.0f - 5.0f * gm_->difficultyBlocksCurrent);
    EXPECT_EQ(gm_->scoreCurrent, 0);
    EXPECT_EQ(gm_->totalScore, 1) << "the game's taps reach the total";
    EXPECT_EQ(gm_->gameStateCurrent, st::GameState::None);
    EXPECT_FALSE(win->gameObject()->activeSelf());
    EXPECT_FALSE(gm_->blockInput);

    win->Show();
    ASSERT_TRUE(driver.Click("SpeedTapCanvas/WinPopup/Panel/BtnTryAgain"));
    // Trying again goes back to the full 60 s, whichever set the next button had reached.
    EXPECT_FLOAT_EQ(gm_->moveDurationTime, 60.0f);
    EXPECT_FALSE(win->gameObject()->activeSelf());

    lose->Show();
    ASSERT_TRUE(driver.Click("SpeedTapCanvas/LosePopup/Panel/BtnTryAgain"));
    EXPECT_FLOAT_EQ(gm_->moveDurationTime, 60.0f);
    EXPECT_FALSE(lose->gameObject()->activeSelf());

    for (st::BasePopup* popup : {static_cast<st::BasePopup*>(win), static_cast<st::BasePopup*>(lose)}) {
        // The menu is hidden first, so finding it active afterwards can only come from the home
        // button.
        gm_->menuPopup->Hide();
        popup->Show();
        std::string path = "SpeedTapCanvas/";
        // The popup's object name completes the path, for example
        // SpeedTapCanvas/WinPopup/Panel/BtnHome, so one loop serves both popups.
        path += popup->gameObject()->name();
        path += "/Panel/BtnHome";
        ASSERT_TRUE(driver.Click(path)) << path;
        EXPECT_TRUE(gm_->menuPopup->gameObject()->activeSelf()) << path;
        EXPECT_FALSE(gm_->inGame->activeSelf()) << path;
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << path;
    }
}

}  // namespace
