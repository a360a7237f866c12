/*
 * Checks the knife minigame's popups, skin grid, asset helper, stage strip, knife counter and hit
 * effects, each in a scene opened straight from the master scene instead of through a hub tile.
 * The fixture loads the master scene, Open() starts the minigame and hands back its manager, and
 * the lookups reach objects under the canvas even while they are hidden. Tests then press buttons
 * through the driver or set the manager's fields and call a component directly, and read the
 * result from the manager, the preferences or the objects. Effects are timed, so how many frames
 * run between an action and its check matters as much as the check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/knifehit/AddressableHelper.h"
#include "minigames/board_arcade/knifehit/BoardController.h"
#include "minigames/board_arcade/knifehit/CountKnifeUI.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "minigames/board_arcade/knifehit/LevelUI.h"
#include "minigames/board_arcade/knifehit/LosePopup.h"
#include "minigames/board_arcade/knifehit/MenuPopup.h"
#include "minigames/board_arcade/knifehit/WinPopup.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace kh = KnifeHit::SamoLD;

namespace {

// Ends in a slash so that a button's name can be appended. It starts at the canvas, as
// driver.Click expects, while the paths given to Under() and Find() leave the canvas out.
const char* const kMenu = "KnifeHitCanvas/MenuPopup/Panel/";

// The knife scene opened straight from the master scene.
class KnifeHitScreensTest : public testsupport::MasterSceneTest {
protected:
    // The master scene has to be loaded before a test body runs, because Open() goes through GM().
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
    }
    // Sets the current minigame by hand before loading it, as no tile is pressed here. Two seconds
    // of frames let the scene come up; the tests check the returned instance for null before using
    // it.
    kh::GameManager* Open() {
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_KNIFE_HIT;
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_KNIFE_HIT));
        RunSeconds(2.0);
        return kh::GameManager::instance.get();
    }
    // An object under the scene's canvas, shown or not.
    engine::SceneObject* Under(engine::UiDriver& driver, const std::string& path) {
        // Only the canvas is looked up by the driver; the rest of the path is walked from its
        // transform, which also finds inactive children. A missing canvas or a wrong path gives
        // null.
        engine::SceneObject* canvas = driver.Find("KnifeHitCanvas");
        engine::Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Null means either that the path leads nowhere or that the object there has no T.
    template <typename T>
    T* Find(engine::UiDriver& driver, const std::string& path) {
        engine::SceneObject* o = Under(driver, path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The wait lets the knife reach the board, so the score can be read right after the call. It
    // also lets the first stage's board turn far enough that the next knife doesn't hit the last
    // one.
    void Throw(engine::UiDriver& driver) {
        driver.ClickAt({540.0f, 500.0f});
        RunSeconds(0.4);
    }
};

// The three buttons are tried one after another in the same session, so each part starts from the
// state the part before it left behind.
TEST_F(KnifeHitScreensTest, TheLosePopupGivesAKnifeARunOrTheMenuAndHidesEachTime) {
    kh::GameManager* gm = Open();
    ASSERT_NE(gm, nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click(std::string(kMenu) + "BtnStart"));
    RunSeconds(0.4);
    // Two throws serve both checks that follow: of the first stage's six knives four are left, so
    // Continues has room to make it five, and two stuck knives are there for Try Again to remove.
    Throw(driver);
    Throw(driver);
    ASSERT_EQ(gm->scoreKnife, 2);
    auto* lose = Find<kh::LosePopup>(driver, "LosePopup");
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(lose->gameObject()->activeSelf()) << "nothing opens it";

    // One more knife when the stage has room for it.
    int knives = gm->currentCountKnife;
    lose->Show();
    EXPECT_TRUE(gm->blockInput);
    ASSERT_TRUE(driver.Click("KnifeHitCanvas/LosePopup/Panel/BtnContinues"));
    EXPECT_EQ(gm->currentCountKnife, knives + 1);
    EXPECT_FALSE(lose->gameObject()->activeSelf());
    EXPECT_FALSE(gm->blockInput);

    // A new run: the stuck knives go and the board is cleared without breaking.
    ASSERT_FALSE(gm->attachedKnives.empty());
    lose->Show();
    ASSERT_TRUE(driver.Click("KnifeHitCanvas/LosePopup/Panel/BtnTryAgain"));
    RunFrames(1);
    EXPECT_EQ(gm->scoreKnife, 0);
    EXPECT_EQ(gm->fakeLevelCurrent, 0);
    EXPECT_FALSE(lose->gameObject()->activeSelf());
    EXPECT_EQ(driver.Find("GameManager/BoardBreak", false), nullptr) << "the board was cleared, not broken";

    // Puts a knife into the new run's board, so that the empty list after Home shows a removal and
    // not just a board nobody has thrown at.
    Throw(driver);
    lose->Show();
    ASSERT_TRUE(driver.Click("KnifeHitCanvas/LosePopup/Panel/BtnHome"));
    RunFrames(1);
    EXPECT_TRUE(gm->attachedKnives.empty());
    EXPECT_TRUE(gm->menuPopup->gameObject()->activeSelf());
    EXPECT_FALSE(lose->gameObject()->activeSelf());

    auto* win = Find<kh::WinPopup>(driver, "WinPopup");
    ASSERT_NE(win, nullptr);
    // No button is involved here: Show() itself takes the input block and Hide() gives it back.
    win->Show();
    EXPECT_TRUE(gm->blockInput);
    win->Hide();
    EXPECT_FALSE(gm->blockInput);
}

TEST_F(KnifeHitScreensTest, TheGridChooserOpensByApplesAndSavesTheMarkedButton) {
    // Must be written before Open(), since the manager takes its apple count from the preferences
    // while the scene loads.
    E().prefs().SetInt(kh::GameManager::kAppleCountKey, 20);
    kh::GameManager* gm = Open();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->appleCount, 20);
    engine::UiDriver driver(E());
    engine::SceneObject* grid = Under(driver, "MenuPopup/Panel/SkinGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->activeSelf());
    // The grid starts hidden, so the test switches it on itself and gives it a frame before
    // reading the cells.
    grid->SetActive(true);
    RunFrames(1);
    // Builds a path relative to the canvas: cell(1, "BtnSkin") looks up
    // MenuPopup/Panel/SkinGrid/Skin_1/BtnSkin.
    auto cell = [&](int i, const std::string& part) {
        std::string path = "MenuPopup/Panel/SkinGrid/Skin_";
        path += std::to_string(i);
        path += '/';
        path += part;
        return Under(driver, path);
    };
    // Thresholds 0, 20, 60, 150: the second is open at exactly 20 apples.
    const int apples[] = {0, 20, 60, 150};
    for (int i = 0; i < 4; ++i) {
        // Holds only for the 20 apples set above. With 60 the third cell would open as well and
        // the bound would become i >= 3.
        bool locked = i >= 2;
        auto* button = cell(i, "BtnSkin")->GetComponent<engine::Button>();
        EXPECT_EQ(button->interactable(), !locked) << i;
        EXPECT_EQ(cell(i, "BtnSkin/icon_lock")->activeSelf(), locked) << i;
        // The icon's tint shows the lock too: red is 0 while locked and 1 when open.
        EXPECT_FLOAT_EQ(button->GetComponent<engine::Image>()->color.r, locked ? 0.0f : 1.0f) << i;
        EXPECT_EQ(cell(i, "BtnSkin/Unlock")->GetComponent<engine::Text>()->text(), std::to_string(apples[i]));
    }
    EXPECT_TRUE(cell(0, "ActiveSkin")->activeSelf()) << "the saved index, 0 by default, is marked";

    ASSERT_TRUE(driver.Click(std::string(kMenu) + "SkinGrid/Skin_1/BtnSkin"));
    EXPECT_TRUE(cell(1, "ActiveSkin")->activeSelf());
    EXPECT_FALSE(cell(0, "ActiveSkin")->activeSelf());
    EXPECT_EQ(E().prefs().GetInt("SelectedSkinIndex", -1), 1);
    // The click's own result isn't asserted; what counts is that the saved index stays at 1.
    driver.Click(std::string(kMenu) + "SkinGrid/Skin_2/BtnSkin");
    EXPECT_EQ(E().prefs().GetInt("SelectedSkinIndex", -1), 1) << "a locked button takes no press";

    grid->SetActive(false);
    // The mark is removed by hand while the grid is off. Otherwise the mark seen after switching
    // it on could simply be left over from the press.
    cell(1, "ActiveSkin")->SetActive(false);
    grid->SetActive(true);
    EXPECT_TRUE(cell(1, "ActiveSkin")->activeSelf()) << "enabling marks the saved button again";
    EXPECT_FALSE(cell(0, "ActiveSkin")->activeSelf());
}

TEST_F(KnifeHitScreensTest, TheAssetHelperHandsObjectsAndAssetsOverOnALaterFrameOrLogsTheFailure) {
    // Only Knives/Spare and Knife_Spare are registered. Knives/Missing and Knife_None stay unknown
    // on purpose, to bring out the failure callbacks.
    E().templates().Register("Knives/Spare", [](engine::Engine& e, engine::Transform* parent) {
        return e.CreateObject("SpareKnife", parent);
    });
    engine::SpriteLibrary::Of(E()).Register(engine::Sprite("Knife_Spare", {30, 90}));
    // The callbacks write to these locals by reference on a later frame, so the locals have to
    // stay in scope until the frames below have run.
    engine::SceneObject* made = nullptr;
    int failures = 0;
    kh::AddressableHelper::InstantiateAsync(
        E(), "Knives/Spare", {1, 2, 0}, engine::Quaternion::identity(),
        [&](engine::SceneObject* o) { made = o; }, [&] { ++failures; });
    kh::AddressableHelper::InstantiateAsync(
        E(), "Knives/Missing", {}, engine::Quaternion::identity(), [&](engine::SceneObject*) {},
        [&] { ++failures; });
    std::shared_ptr<engine::Sprite> sprite;
    kh::AddressableHelper::LoadAssetAsync<engine::Sprite>(
        E(), "Knife_Spare", [&](std::shared_ptr<engine::Sprite> s) { sprite = s; }, [&] { ++failures; });
    kh::AddressableHelper::LoadAssetAsync<engine::Sprite>(
        E(), "Knife_None", [&](std::shared_ptr<engine::Sprite>) {}, [&] { ++failures; });
    EXPECT_EQ(made, nullptr) << "nothing is handed over inside the call";
    EXPECT_EQ(sprite, nullptr);
    RunFrames(2);
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->transform()->position().y, 2.0f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Knife_Spare");
    // All four requests share this counter: one failed instantiate and one failed load make 2, and
    // the two good requests add nothing.
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Instantiate Failed: Knives/Missing"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Load Asset Failed: Knife_None"));
    // Releasing an asset also clears the caller's pointer, so the variable can't be used
    // afterwards.
    kh::AddressableHelper::Release(sprite);
    EXPECT_EQ(sprite, nullptr);
    // The Ref turns empty once its object is destroyed, which the raw pointer can't show. The
    // object is checked a frame after the release.
    engine::Ref<engine::SceneObject> instance(made);
    kh::AddressableHelper::Release(made);
    RunFrames(1);
    EXPECT_FALSE(instance);
}

TEST_F(KnifeHitScreensTest, TheStageStripMarksEveryFifthStageAsTheBossAndTheCounterPutsOutOneKnifePerThrow) {
    kh::GameManager* gm = Open();
    ASSERT_NE(gm, nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click(std::string(kMenu) + "BtnStart"));
    RunSeconds(0.4);
    auto* strip = Find<kh::LevelUI>(driver, "GamePlay/LevelUI");
    ASSERT_NE(strip, nullptr);
    auto mark = [&](int i) { return strip->levelImages[static_cast<size_t>(i)].imageLevel.get(); };
    // lastOn is the index of the last lit mark, and the marks after it are off. In boss rows it
    // isn't compared, because the sprites are checked only for ordinary stages.
    struct Case {
        int levelCurrent, fakeLevel;
        bool boss;
        int lastOn;
    };
    // The list index picks the marks; the label counts the stages played.
    for (const Case& c : {Case{2, 2, false, 2}, Case{4, 4, true, 4}, Case{9, 9, true, 4},
                          Case{5, 7, false, 0}, Case{14, 14, true, 4}, Case{3, 9, false, 3}}) {
        // The two numbers differ in some rows to show which one decides. List index 5 with 7
        // stages played lights only mark 0 and reads "State 8"; index 3 with 9 played is no boss
        // stage, though 9 as a list index is one.
        gm->levelCurrent = c.levelCurrent;
        gm->fakeLevelCurrent = c.fakeLevel;
        strip->UpdateLevelUI();
        EXPECT_EQ(strip->isBoss, c.boss) << c.levelCurrent;
        // The layout group is off in a boss stage, which leaves the boss mark free to slide.
        EXPECT_EQ(strip->gridLayoutGroup->enabled(), !c.boss) << c.levelCurrent;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(mark(i)->gameObject()->activeSelf(), !c.boss || i == 4) << c.levelCurrent << " " << i;
            // The boss mark's sprite is left out here because it lights only at the end of its
            // slide, which is checked further down.
            if (!c.boss) {
                EXPECT_EQ(mark(i)->sprite()->name,
                          std::string(i == 4 ? "StageBoss_" : "StageMark_") + (i <= c.lastOn ? "On" : "Off"))
                    << c.levelCurrent << " " << i;
            }
        }
        if (c.boss) {
            EXPECT_EQ(strip->textLevelCurrent->text(), "Boss State");
            EXPECT_FLOAT_EQ(strip->textLevelCurrent->color.g, 0.0f);
        } else {
            EXPECT_EQ(strip->textLevelCurrent->text(), "State " + std::to_string(c.fakeLevel + 1));
            EXPECT_FLOAT_EQ(strip->textLevelCurrent->color.g, 1.0f);
        }
        // The animation is timed once, for the first boss row. The reads fall at 0.25 s, in
        // mid-slide; at 0.55 s, just after the slide ends and before the last growth has got far;
        // and at 1.4 s, when that growth is over.
        if (c.levelCurrent != 4) continue;
        // The boss mark slides to x = 250 growing to 1.5 in half a second, lights, then grows to 2.
        RunSeconds(0.25);
        float halfway = mark(4)->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
        RunSeconds(0.3);
        EXPECT_FLOAT_EQ(mark(4)->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x,
                        250.0f);
        EXPECT_GT(halfway, 250.0f) << "it slides, from the right end of the strip";
        EXPECT_NEAR(mark(4)->transform()->localScale().x, 1.5f, 0.01f);
        EXPECT_EQ(mark(4)->sprite()->name, "StageBoss_On");
        RunSeconds(0.85);
        EXPECT_FLOAT_EQ(mark(4)->transform()->localScale().x, 2.0f);
    }

    auto* counter = Find<kh::CountKnifeUI>(driver, "GamePlay/CountKnifeUI");
    ASSERT_NE(counter, nullptr);
    // Five icons are shown and the first three of them lit; icons from index 5 on are hidden.
    counter->ActivateKnives(5, 3);
    for (int i = 0; i < static_cast<int>(counter->knifeImages.size()); ++i) {
        engine::Image* icon = counter->knifeImages[static_cast<size_t>(i)].get();
        EXPECT_EQ(icon->gameObject()->activeSelf(), i < 5) << i;
        if (i < 5) {
            EXPECT_EQ(icon->sprite()->name, i < 3 ? "KnifeIcon_On" : "KnifeIcon_Off") << i;
        }
    }
    EXPECT_EQ(counter->currentKnifeUI, -1);
    // With two knives left, icons 0 and 1 stay lit and icon 2 goes out. The second call comes
    // without another throw, so the count is still 2 and icon 1 must stay lit.
    gm->currentCountKnife = 2;
    gm->scoreKnife = 7;
    counter->DeactivateKnives();
    EXPECT_EQ(counter->knifeImages[2]->sprite()->name, "KnifeIcon_Off");
    EXPECT_EQ(counter->knifeImages[1]->sprite()->name, "KnifeIcon_On");
    counter->DeactivateKnives();
    EXPECT_EQ(counter->knifeImages[1]->sprite()->name, "KnifeIcon_On") << "one icon out per knife thrown";
    EXPECT_EQ(counter->textScoreKnife->text(), "7");
}

TEST_F(KnifeHitScreensTest, TheBoardPopsInAStuckKnifeShakesAndLightsTheBoardAndTheCameraShakesBack) {
    kh::GameManager* gm = Open();
    ASSERT_NE(gm, nullptr);
    engine::UiDriver driver(E());
    // No wait follows this click, unlike in the other tests, because the board's pop-in has to be
    // watched from its first frames.
    ASSERT_TRUE(driver.Click(std::string(kMenu) + "BtnStart"));
    kh::BoardController* board = gm->boardInstance.get();
    ASSERT_NE(board, nullptr);
    // To 1.2 in 0.2 s (out-back, so a little past it), back to full size in 0.1 s.
    float biggest = 0.0f;
    // 24 frames are 0.4 s, a little more than the 0.3 s the pop takes, so the board is back at
    // full size when the loop ends.
    for (int i = 0; i < 24; ++i) {
        RunFrames(1);
        biggest = std::max(biggest, board->transform()->localScale().x);
    }
    EXPECT_GT(biggest, 1.2f);
    EXPECT_LT(biggest, 1.4f);
    EXPECT_FLOAT_EQ(board->transform()->localScale().x, 1.0f);

    engine::Transform* cam = driver.Find("KnifeHitCamera")->transform();
    // The rest positions are taken after the pop-in and before the throw, so that any difference
    // from them comes from the hit.
    const engine::Vector3 camRest = cam->position();
    const engine::Vector3 boardRest = board->transform()->localPosition();
    // A mid-grey board leaves room to get lighter; on a white one the flash toward white couldn't
    // be seen.
    board->spriteRenderer->color = {0.5f, 0.5f, 0.5f, 1};
    driver.ClickAt({540.0f, 500.0f});
    // The hit: the board shakes up and down and lights toward white for 0.1 s, the camera jolts.
    bool shook = false, lit = false, jolted = false;
    // Allows up to a second for the knife to land, then stops on the fourth frame with a score,
    // counting the one in which it appears. That is still inside the 0.1 s flash. The flags keep
    // what any single frame showed, since a shaking object can pass through its rest position.
    for (int i = 0, after = 0; i < 60 && after < 4; ++i) {
        RunFrames(1);
        if (gm->scoreKnife > 0) ++after;
        shook = shook || board->transform()->localPosition().y != boardRest.y;
        lit = lit || board->spriteRenderer->color.r > 0.55f;
        jolted = jolted || !(cam->position() == camRest);
    }
    ASSERT_EQ(gm->scoreKnife, 1);
    EXPECT_TRUE(shook);
    EXPECT_TRUE(lit);
    EXPECT_TRUE(jolted);
    // Long enough for the shake and the flash to run out, so the values can be compared with those
    // from before the throw.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(board->transform()->localPosition().y, boardRest.y);
    EXPECT_FLOAT_EQ(board->spriteRenderer->color.r, 0.5f) << "the board's own colour comes back";
    EXPECT_EQ(cam->position(), camRest) << "the camera shake ends where it began";
}

}  // namespace
