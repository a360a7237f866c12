/*
 * Builds older hub screens by hand on a separate canvas and checks their payouts, counters and
 * button states by calling their handlers directly instead of clicking. A test creates a hidden
 * screen, fills its public fields with buttons, labels and data, and then opens it with Show, so
 * the wiring has to come before Show. Results are read back from the player's profile and store,
 * which the screens share. Gold is therefore compared with a reading taken just before the action,
 * not with a fixed total.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "core/tools/DeveloperMode.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/legacy/ForceBar.h"
#include "hub/legacy/ItemChest.h"
#include "hub/legacy/LuckyWheel.h"
#include "hub/legacy/PopupChestKey.h"
#include "hub/legacy/UiMainLobby.h"
#include "hub/legacy/UiWin.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using namespace Pelican::UI;
using engine::UiFactory;
using engine::UiPlacement;

// The older screens are placed by scene data only; these fixtures place them on a canvas of their own.
class LegacyScreensTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        // The canvas goes into whichever scene is active at this moment, so it is created after
        // LoadMaster.
        canvas_ = UiFactory::CreateCanvas(*E().scenes().GetActiveScene(), "LegacyCanvas", 50);
    }
    void TearDown() override {
        // Developer mode is switched through a static call, not held by the fixture. Turning it
        // off here also covers a test that ends early on a failed assertion.
        Tools::DeveloperMode::SetEnabled(false);
        MasterSceneTest::TearDown();
    }
    template <typename T>
    T* Screen(const std::string& name) {
        engine::SceneObject* root = UiFactory::AddPanel(canvas_, name);
        // Switched off before the component is added, so the screen starts hidden and the test can
        // fill its fields before opening it.
        root->SetActive(false);
        return root->AddComponent<T>();
    }
    // Buttons and labels all get the same centred spot and overlap, which does no harm because the
    // tests call the handlers and never click by position.
    engine::Button* Button(engine::SceneObject* parent, const std::string& name) {
        return UiFactory::AddButton(parent, name, UiPlacement::Center({0, 0}, {100, 100}), "");
    }
    engine::Text* Label(engine::SceneObject* parent, const std::string& name) {
        return UiFactory::AddLabel(parent, name, UiPlacement::Center({0, 0}, {100, 100}), "");
    }
    Pelican::Profile& Gold() { return *GM()->GetProfile(); }

    engine::SceneObject* canvas_ = nullptr;
};

TEST_F(LegacyScreensTest, TheForceBarPaysMostInTheMiddleFifth) {
    auto* bar = canvas_->CreateChild("ForceBar")->AddComponent<ForceBar>();
    bar->MinPosition = 0;
    bar->MaxPosition = 500;
    bar->handle = UiFactory::Place(canvas_->CreateChild("Handle"), UiPlacement::Center({0, 0}, {10, 10}));
    // With a range of 0 to 500 each fifth is 100 wide: 150 falls in the second and pays 4, 250 in
    // the third and pays 6, 399 is still in the fourth and pays 4. The far end, 500, must count as
    // the last fifth and not as a sixth.
    for (auto [x, value] :
         {std::pair{10.0f, 2}, {150.0f, 4}, {250.0f, 6}, {399.0f, 4}, {450.0f, 2}, {500.0f, 2}}) {
        bar->handle->setAnchoredPosition({x, 0});
        EXPECT_EQ(bar->GetValue(), value) << x;
    }
    bar->MaxPosition = bar->MinPosition;  // no range: the end bucket
    EXPECT_EQ(bar->GetValue(), 2);
    // A bar without a handle must still answer with the lowest value.
    bar->handle = nullptr;
    EXPECT_EQ(bar->GetValue(), 2);
}

TEST_F(LegacyScreensTest, TheLuckyWheelHasAFreeSpinEveryHalfHourAndDailyVideoSpins) {
    Pelican::DataLuckyWheel data;
    data.NumberSpinDaily = 3;
    // Eight identical slots make the payout 100 gold whichever slot is drawn.
    for (int i = 0; i < 8; ++i) data.ListDataRewrds.push_back({Pelican::TypeGift::GOLD, 0, 100, 0});
    auto* wheel = Screen<LuckyWheel>("LuckyWheel");
    wheel->data = &data;
    wheel->wheel = wheel->gameObject()->CreateChild("Wheel");
    wheel->btnFreeSpin = Button(wheel->gameObject(), "BtnFreeSpin");
    wheel->btnVideoSpin = Button(wheel->gameObject(), "BtnVideoSpin");
    wheel->txtNumberDaily = Label(wheel->gameObject(), "TxtDaily");
    wheel->objClockFreeSpin = wheel->gameObject()->CreateChild("Clock");
    wheel->txtClockFreeSpin = Label(wheel->objClockFreeSpin.get(), "TxtClock");

    // The clock is pinned before the first Show so that the half-hour wait can be crossed later by
    // setting it again.
    E().clock().SetNow(engine::DateTime(2026, 12, 27, 12, 0, 0));
    wheel->Show(true, false);
    EXPECT_TRUE(wheel->btnFreeSpin->interactable());
    EXPECT_EQ(wheel->txtNumberDaily->text(), "3");  // a new day restores the video spins
    int gold = Gold().GetGold();
    wheel->OnClickBtnFreeSpin();
    EXPECT_EQ(wheel->txtClockFreeSpin->text(), "30M 00S");
    // The gold is checked only after the wheel has had time to finish turning.
    RunSeconds(3.5);
    EXPECT_EQ(Gold().GetGold(), gold + 100);
    EXPECT_FALSE(wheel->btnFreeSpin->interactable());
    // A free spin raises this counter too, despite its name.
    EXPECT_EQ(Store()->GetNumberWatchVideoSpin(), 1);

    wheel->Show(false, false);
    // 31 minutes after the first spin, just past the half hour, so reopening the wheel offers the
    // free spin again and hides the countdown.
    E().clock().SetNow(engine::DateTime(2026, 12, 27, 12, 31, 0));
    wheel->Show(true, false);
    EXPECT_TRUE(wheel->btnFreeSpin->interactable());
    EXPECT_FALSE(wheel->objClockFreeSpin->activeSelf());

    // Video spins count down and stop at the day's number.
    Store()->SetNumberWatchDailyVideo(1);
    // Stands in for a finished video. It uses the one spin left, so the label goes from 1 to 0 and
    // the button locks.
    wheel->OnRewardVideo();
    RunSeconds(3.5);
    EXPECT_EQ(wheel->txtNumberDaily->text(), "0");
    EXPECT_FALSE(wheel->btnVideoSpin->interactable());
}

TEST_F(LegacyScreensTest, ChestsGiveGoldAndAfterAVideoOneHoldsTheSkinAndClosingTakesTheKeys) {
    auto* popup = Screen<PopupChestKey>("PopupChestKey");
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* o = popup->gameObject()->CreateChild("Chest" + std::to_string(i));
        auto* chest = o->AddComponent<ItemChest>();
        chest->btnChest = Button(o, "Btn");
        chest->objRewardCoin = o->CreateChild("Coin");
        chest->txtAmountCoin = Label(o, "TxtCoin");
        popup->listChest.push_back(chest);
    }
    popup->btnVideo = Button(popup->gameObject(), "BtnVideo");
    popup->btnClose = Button(popup->gameObject(), "BtnClose");
    popup->btnDone = Button(popup->gameObject(), "BtnDone");
    Pelican::RewardEndGame prize{Pelican::TypeEquipment::Hat, 3, 1, 500};
    // AddKey takes a difference, so this leaves exactly one key whatever the profile held before.
    Gold().AddKey(1 - Gold().GetKey());
    popup->Show(true, false);
    popup->Init(prize);

    int gold = Gold().GetGold();
    popup->listChest[0]->OnClickBtnChest();  // before any video: gold
    // A lower bound, because the test does not rely on the exact amount a chest gives.
    EXPECT_GE(Gold().GetGold(), gold + 100);
    EXPECT_EQ(Gold().GetKey(), 0);
    // The last key is spent, and the popup now offers the video for more.
    EXPECT_TRUE(popup->btnVideo->gameObject()->activeSelf());
    popup->OnRewardedVideo();
    // From here the keys run 3, then 2 after the prize chest, then 1 after the next gold chest.
    EXPECT_EQ(Gold().GetKey(), 3);
    popup->listChest[1]->OnClickBtnChest();  // the prize
    EXPECT_TRUE(Store()->GetUnlockSkin(Pelican::TypeEquipment::Hat, 3));
    EXPECT_EQ(Store()->GetCurrentIndexRewardEndGame(), 1);
    gold = Gold().GetGold();
    popup->listChest[2]->OnClickBtnChest();  // gold again
    EXPECT_GE(Gold().GetGold(), gold + 100);
    EXPECT_EQ(Gold().GetKey(), 1);
    // One key is still unspent, so the zero below shows that closing takes it.
    popup->OnClickBtnClose();
    EXPECT_EQ(Gold().GetKey(), 0);
}

TEST_F(LegacyScreensTest, TheOlderWinScreenMultipliesForFreeAtTheFirstLevel) {
    auto* win = Screen<UiWin>("UiWin");
    win->btnCollectGold = Button(win->gameObject(), "BtnCollect");
    win->btnX3Coin = Button(win->gameObject(), "BtnX3");
    // The order of these two children matters: the check further down finds the active one by
    // index 1, not by name.
    win->btnX3Coin->gameObject()->CreateChild("Video");
    win->btnX3Coin->gameObject()->CreateChild("Free");
    win->txtCoin = Label(win->gameObject(), "TxtCoin");
    auto* bar = win->gameObject()->CreateChild("ForceBar")->AddComponent<ForceBar>();
    // Position 250 puts the handle in the bar's best-paying part, and the test runs no frames
    // before collecting.
    bar->handle =
        UiFactory::Place(win->gameObject()->CreateChild("Handle"), UiPlacement::Center({250, 0}, {10, 10}));
    win->forceBar = bar;
    win->Show(true, false);
    win->Init(20);
    EXPECT_EQ(win->txtCoin->text(), "COLLECT 20");
    EXPECT_FALSE(win->isShowAd);
    EXPECT_FALSE(win->btnCollectGold->gameObject()->activeSelf());
    EXPECT_TRUE(win->btnX3Coin->transform()->GetChild(1)->gameObject()->activeSelf());
    int gold = Gold().GetGold();
    win->OnClickBtnX3Coin();
    // The bar's value of 6 multiplies the 20 passed to Init, which adds 120 gold.
    EXPECT_EQ(Gold().GetGold(), gold + 6 * 20);
    EXPECT_FALSE(win->btnX3Coin->gameObject()->activeSelf());
}

TEST_F(LegacyScreensTest, TheGoldCheatWorksOnlyInDeveloperMode) {
    auto* lobby = Screen<UiMainLobby>("UiMainLobby");
    int gold = Gold().GetGold();
    // This first call needs developer mode to be off already, so a test that left it on would
    // break this one.
    lobby->Hack();
    EXPECT_EQ(Gold().GetGold(), gold);
    Tools::DeveloperMode::SetEnabled(true);
    lobby->Hack();
    EXPECT_EQ(Gold().GetGold(), gold + 100000);
}

}  // namespace
