/*
 * Runs the hub's purchases through ExpectAllOrNothing, which takes a label, a step that sets the
 * scene, a step that buys, and the names of the store keys that have to change together. The first
 * step gives the stars or the key where the price needs them and opens the screen. The second
 * makes the one tap or call under test and then runs enough time for what follows it. Steps that
 * tap a button return the tap's result, so a button that was not reached is reported and not taken
 * for a purchase.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "hub/avatar/ItemChooseAvatar.h"
#include "hub/avatar/UiChooseAvatar.h"
#include "hub/legacy/ItemChest.h"
#include "hub/legacy/PopupChestKey.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/profile/UIProfile.h"
#include "shop/stamp/PopupShopStamp.h"
#include "tests/support/game/AllOrNothingFixture.h"

namespace {

using engine::UiFactory;
using engine::UiPlacement;

// The hub's purchases, killed after each store write they make: the price and what it buys are saved
// together or not at all.
class HubPurchaseKillTest : public testsupport::AllOrNothingTest {
protected:
    bool Click(const std::string& path) { return engine::UiDriver(E()).Click(path); }
    // Sets the star balance to an exact number instead of adding to it, so a setup that runs again
    // starts from the same balance. With no store it changes nothing and returns false.
    bool WithStars(int stars) {
        if (!Store()) return false;
        Store()->SetStar(stars);
        return true;
    }
};

TEST_F(HubPurchaseKillTest, ADecorationObjectIsPaidAndUnlockedTogether) {
    ExpectAllOrNothing({"decoration",
                        [this] {
                            WithStars(30);
                            // The tab is opened through the bar's own handler, so this setup does
                            // not depend on a tap reaching the bar.
                            Ui()->NavigationBar->OnClickBtnNavBar(TypeMenu::HOME_DECOR);
                            RunFrames(2);
                            bool opened = Click("Canvas/UiLobbyDecoration/BtnBuild");
                            // The build window gets a second to come up, because the next step
                            // looks for Item0 inside it.
                            RunSeconds(1.0);
                            return opened;
                        },
                        [this] {
                            bool tapped = Click("Canvas/UiDecorBuild/Window/Item0/BtnBuild");
                            RunSeconds(0.5);
                            return tapped;
                        },
                        {"_STAR_AMOUNT", "TotalStampSpend", "LB_CHAPTER_0_OBJECT_0_UNLOCK_STATUS"}});
}

TEST_F(HubPurchaseKillTest, ABlindBagIsPaidAndItsGiftGivenTogether) {
    ExpectAllOrNothing({"blind bag",
                        [this] {
                            WithStars(30);
                            Ui()->NavigationBar->OnClickBtnNavBar(TypeMenu::BLIND_BAG);
                            RunFrames(2);
                            return true;
                        },
                        [this] {
                            bool tapped = Click("Canvas/UIBlindBag/BtnStampOpen");
                            RunSeconds(0.5);
                            return tapped;
                        },
                        {"_STAR_AMOUNT", "TotalStampSpend", "FirstBlindBox", "_FRAME_10_UNLOCKED"}});
}

// The day's free bag for a video: the day's count and the gift the bag gives are saved together.
TEST_F(HubPurchaseKillTest, AFreeBlindBagCountsItsVideoAndGivesItsGiftTogether) {
    ExpectAllOrNothing({"free blind bag",
                        [this] {
                            // No stars are set here: the video stands in for the price, so the
                            // star keys are left out of the list below.
                            Ui()->NavigationBar->OnClickBtnNavBar(TypeMenu::BLIND_BAG);
                            RunFrames(2);
                            return true;
                        },
                        [this] {
                            bool tapped = Click("Canvas/UIBlindBag/BtnVideoOpen");
                            RunSeconds(4.0);  // the video plays to its end
                            return tapped;
                        },
                        {"ClicksTodayVidBB", "FirstBlindBox", "_FRAME_10_UNLOCKED"}});
}

// The star shop's video: the day's count of videos and the stars it pays are saved together.
TEST_F(HubPurchaseKillTest, AStarShopVideoCountsItselfAndPaysItsStarsTogether) {
    ExpectAllOrNothing({"star shop video",
                        [this] {
                            // The popup is shown straight from the controller, and half a second
                            // passes before the next step looks for its video button.
                            Ui()->PopupShopStamp->Show(true, false);
                            RunSeconds(0.5);
                            return true;
                        },
                        [this] {
                            bool tapped = Click("Canvas/PopupShopStamp/Window/PackVideo/BtnVideo");
                            RunSeconds(4.0);  // the video plays to its end
                            return tapped;
                        },
                        {"NumberWatchVideoGetStamp", "_STAR_AMOUNT", "StampCollectV2", "TotalStampEarn"}});
}

// A video watched toward a locked minigame: the count toward its unlock and the video's spend counts are
// saved together.
TEST_F(HubPurchaseKillTest, AVideoTowardAnUnlockIsCountedWithItsSpendTogether) {
    ExpectAllOrNothing({"unlock video",
                        [this] {
                            engine::UiDriver driver(E());
                            // A tap on a locked tile opens the unlock popup and not the minigame,
                            // so the setup counts as done only if that popup is showing two frames
                            // later.
                            if (!ClickHubTile(driver, LEVEL_NAME::LVL_KNIFE_HIT)) return false;
                            RunFrames(2);
                            return Ui()->uiChooseLevel->popUpUnlockLevel->IsShow();
                        },
                        [this] {
                            // The driver and the popup are looked up again and not kept from the
                            // setup, since pointers taken there would be stale if the app had been
                            // started anew in between.
                            engine::UiDriver driver(E());
                            auto* popup = Ui()->uiChooseLevel->popUpUnlockLevel.get();
                            bool tapped = ClickObject(driver, popup->btnUnlockVideo->gameObject());
                            RunSeconds(4.0);  // the video plays to its end
                            return tapped;
                        },
                        {"vid_lock_LVL_KNIFE_HIT", "Total_Item_Spend_VIDEO", "main_total_items"}});
}

TEST_F(HubPurchaseKillTest, AStarAvatarIsPaidAndOwnedTogether) {
    ExpectAllOrNothing({"avatar",
                        [this] {
                            WithStars(30);
                            Ui()->UiChooseAvatar->Show(true, false);
                            RunFrames(2);
                            return true;
                        },
                        [this] {
                            // Index 6 and the key _AVATAR_6_UNLOCKED below name the same avatar
                            // and have to be changed together. The handler is called directly, so
                            // there is no tap result to return.
                            Ui()->UiChooseAvatar->uIProfile->arrAvatars[6]->OnClickBtnChoose();
                            RunFrames(2);
                            return true;
                        },
                        {"_STAR_AMOUNT", "TotalStampSpend", "_AVATAR_6_UNLOCKED"}});
}

TEST_F(HubPurchaseKillTest, AChestTakesItsKeyAndGivesItsGoldTogether) {
    // The older chest screen is placed by scene data only; here it stands on a canvas of its own.
    engine::Ref<Pelican::UI::PopupChestKey> popup;
    // The steps capture by reference because the first one fills popup and the second one reads
    // it. The variable is a local of the test and so outlives both.
    ExpectAllOrNothing(
        {"chest",
         [&] {
             engine::SceneObject* canvas =
                 UiFactory::CreateCanvas(*E().scenes().GetActiveScene(), "LegacyCanvas", 50);
             engine::SceneObject* root = UiFactory::AddPanel(canvas, "PopupChestKey");
             popup = root->AddComponent<Pelican::UI::PopupChestKey>();
             engine::SceneObject* o = root->CreateChild("Chest0");
             auto* chest = o->AddComponent<Pelican::UI::ItemChest>();
             // Scene data would otherwise fill these fields, so they are set by hand before Show
             // and Init run on the popup.
             chest->btnChest = UiFactory::AddButton(o, "Btn", UiPlacement::Center({0, 0}, {100, 100}), "");
             chest->objRewardCoin = o->CreateChild("Coin");
             chest->txtAmountCoin =
                 UiFactory::AddLabel(o, "TxtCoin", UiPlacement::Center({0, 0}, {100, 100}), "");
             popup->listChest.push_back(chest);
             popup->btnVideo =
                 UiFactory::AddButton(root, "BtnVideo", UiPlacement::Center({0, 0}, {100, 100}), "");
             Pelican::Profile& gold = *GM()->GetProfile();
             // Adds the difference that leaves exactly one key, whatever the profile held: with 3
             // keys it adds 1 - 3 = -2, with none it adds 1.
             gold.AddKey(1 - gold.GetKey());
             popup->Show(true, false);
             popup->Init(Pelican::RewardEndGame{Pelican::TypeEquipment::Hat, 3, 1, 500});
             return true;
         },
         [&] {
             // Without a popup there is no chest to press, so the step reports failure before
             // listChest is read.
             if (!popup) return false;
             popup->listChest[0]->OnClickBtnChest();
             RunFrames(2);
             return true;
         },
         {Pelican::PlayerDataManager::GoldKey, Pelican::PlayerDataManager::KeysKey}});
}

}  // namespace
