/*
 * Plays one long visit to the hub in which every stage lives on the result of the one before.
 * Stars from a minigame pay for the six objects of chapter 0, what is left buys one blind bag and
 * then ten, and the avatar and frame gained on the way are equipped in the profile. The app is
 * then restarted and the same values are read back from the store. Because the star balance is
 * checked exactly, a changed price or award shifts the numbers of the later stages too.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "hub/blindbag/UIBlindBag.h"
#include "hub/blindbag/UIOpenBlindBag.h"
#include "hub/currency/CurrencyManager.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/ItemDecorBuild.h"
#include "hub/decor/LobbyDecorDataManager.h"
#include "hub/decor/UiDecorBuild.h"
#include "hub/decor/UiOpenChapterReward.h"
#include "hub/decor/UiUnlockNewChapter.h"
#include "hub/navigation/NavigationBar.h"
#include "tests/hub/HubRoomFixture.h"

namespace hubtest {
namespace {

using Quillo::Minigame::LobbyDecoration::DecorManager;
using Quillo::Minigame::LobbyDecoration::LobbyDecorDataManager;

// Ends in a slash, so callers append just the button's part, such as "BtnHomeDecor/Button".
constexpr const char* kNav = "Canvas/NavigationBar/ObjectNavBar/RealBar/";

class HubRoadTest : public HubRoomTest {
protected:
    DecorManager* Decor() { return DecorManager::Instance(); }
    // Presses and releases at the same point with the same pointer id, so the screen sees one long
    // hold and not a drag. The last frame lets it take in the release before the test goes on.
    void Hold(double seconds) {
        auto& input = engine::Input::Of(E());
        input.InjectPointerDown(-1, {540, 960});
        RunSeconds(seconds);
        input.InjectPointerUp(-1, {540, 960});
        RunFrames(1);
    }
    // Buys every object the build screen offers, one tap at a time, until the chapter is finished.
    void BuyChapter(int chapter, int objects) {
        // A failed ASSERT leaves only this helper and not the test that called it, which is
        // standard for the ASSERT macros.
        for (int bought = 0; bought < objects; ++bought) {
            auto* build = Decor()->uiDecorBuild.get();
            // The window may be open or closed after a purchase, so BtnBuild is tapped only when
            // it is hidden.
            if (!build->IsShow()) {
                ASSERT_TRUE(Click("Canvas/UiLobbyDecoration/BtnBuild"));
                RunSeconds(1.0);
            }
            int row = -1;
            // Takes the first active row of the three: with Item0 hidden and Item1 shown, row
            // becomes 1 and the loop ends. A row still at -1 means that nothing is on offer.
            for (int i = 0; i < 3 && row < 0; ++i)
                if (build->arrItems[static_cast<size_t>(i)]->gameObject()->activeSelf()) row = i;
            ASSERT_GE(row, 0);
            ASSERT_TRUE(Click("Canvas/UiDecorBuild/Window/Item" + std::to_string(row) + "/BtnBuild"));
            RunSeconds(6.0);
        }
        // The taps went by row and not by object id, so the ids are checked at the end: for 6
        // objects, 0 to 5.
        for (int id = 0; id < objects; ++id)
            ASSERT_TRUE(LobbyDecorDataManager::IsObjectUnlocked(chapter, id)) << id;
    }
};

TEST_F(HubRoadTest, StarsFromAMinigameFurnishAChapterOpenBagsAndDressTheProfile) {
    StartApp();
    // Stars earned in tic-tac-toe (its own rules award none; its star reward is the hub's table).
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_TIC_TAC_TOE));
    RunSeconds(2.0);
    // The minigame's scene is loaded beside the master scene, which makes two. After LoadHome one
    // is left.
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    // From an empty balance, 28 awards have to reach the 140 stars checked below, which makes 5
    // stars an award.
    for (int i = 0; i < 28; ++i) {
        Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance()->AddStarToRighSideFullAnim(
            LEVEL_NAME::LVL_TIC_TAC_TOE);
        RunSeconds(0.5);
    }
    RunSeconds(3.0);
    EXPECT_EQ(Store()->GetStar(), 140);
    GM()->LoadHome();
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 1);

    // Chapter 0 by taps, then its gift and the new chapter.
    ASSERT_TRUE(Click(std::string(kNav) + "BtnHomeDecor/Button"));
    RunSeconds(1.0);
    BuyChapter(0, 6);
    RunSeconds(5.0);
    ASSERT_TRUE(Decor()->uiOpenChapterReward->IsShow());
    ASSERT_TRUE(Click("Canvas/UiOpenChapterReward/BtnTapToReceive"));
    RunSeconds(6.0);
    ASSERT_TRUE(Click("Canvas/UiUnlockNewChapter/Window/BtnConfirm"));
    RunSeconds(1.0);
    // Comparing pointers is enough, as Chapter() refers to an entry of the chapter list; index 1
    // is the second chapter. The six objects cost 22 stars together, so 118 are left.
    EXPECT_EQ(Decor()->Chapter(), Decor()->ListChapters()[1].get());
    EXPECT_EQ(Store()->GetStar(), 140 - 22);

    // Shown level 4 opens the bags: one, then ten, each torn open by holding.
    Quillo::Minigame::UserLevel::PlayerLevelDataManager::SetLevel(3);
    // The level was changed in the data alone, so the bar is told to check its bag button again
    // before that button is tapped. Stored levels count from 0, which is why 3 is shown as 4.
    Ui()->NavigationBar->CheckBtnBlindBag();
    ASSERT_TRUE(Click(std::string(kNav) + "BtnBlindBag/Button"));
    RunSeconds(1.0);
    auto* bags = Ui()->UIBlindBag.get();
    ASSERT_TRUE(bags->IsShow());
    ASSERT_TRUE(Click("Canvas/UIBlindBag/BtnStampOpen"));
    RunSeconds(0.5);
    Hold(1.7);
    RunSeconds(3.0);
    ASSERT_TRUE(Click("Canvas/UIOpenBlindBag/BtnExit"));
    RunSeconds(1.0);
    EXPECT_TRUE(Store()->IsFramesUnlocked(10));  // the first bag's frame
    ASSERT_TRUE(Click("Canvas/UIBlindBag/BtnStampOpenX10"));
    RunSeconds(0.5);
    Hold(1.7);
    // Ten gifts get 15 seconds where one got 3, and isOpenDone must be set before the exit is
    // tapped.
    RunSeconds(15.0);
    ASSERT_TRUE(bags->uiOpenBlindBag->isOpenDone);
    ASSERT_TRUE(Click("Canvas/UIOpenBlindBag/BtnExit"));
    RunSeconds(1.0);
    EXPECT_EQ(Events("open_blind_bag_x1").size(), 1u);
    EXPECT_EQ(Events("open_blind_bag_x10").size(), 1u);
    // Taken after the last purchase; up to the restart the test only equips things, so the balance
    // must come back unchanged.
    int stars = Store()->GetStar();

    // The chapter's avatar and the bag's frame, equipped from the profile.
    ASSERT_TRUE(Click("Canvas/UiTop/Band/Avatar/HolderBtnAva/BtnAvatar"));
    RunSeconds(1.0);
    const std::string content = "Canvas/UiChooseAvatar/Window/ContentProfile/";
    ASSERT_TRUE(Click(content + "ListAvatars/Avatar12/Btn"));
    // Frames sit on a tab of their own, which has to be chosen before Frame10 can be tapped.
    ASSERT_TRUE(Click(content + "TabFRAMES"));
    ASSERT_TRUE(Click(content + "ListFrames/Frame10/Btn"));
    EXPECT_EQ(Store()->GetEquippedAvatar(), 12);
    EXPECT_EQ(Store()->GetEquippedFrames(), 10);

    // A restart keeps all of it.
    RestartApp();
    StartApp();
    EXPECT_EQ(Store()->GetStar(), stars);
    EXPECT_EQ(Store()->GetEquippedAvatar(), 12);
    EXPECT_EQ(Store()->GetEquippedFrames(), 10);
    EXPECT_TRUE(Store()->IsAvatarUnlocked(12));
    // Read with a default of 0, so a value lost in the restart fails the check.
    EXPECT_EQ(E().prefs().GetInt("FirstBlindBox", 0), 1);
    // The restarted app has not shown the decoration screen yet, so the tab is opened before its
    // chapter is read.
    Ui()->NavigationBar->OnClickBtnNavBar(TypeMenu::HOME_DECOR);
    RunFrames(2);
    EXPECT_EQ(Decor()->Chapter(), Decor()->ListChapters()[1].get());
    for (int id = 0; id < 6; ++id) EXPECT_TRUE(LobbyDecorDataManager::IsObjectUnlocked(0, id));
}

}  // namespace
}  // namespace hubtest
