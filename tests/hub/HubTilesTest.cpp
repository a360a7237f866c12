/*
 * Drives the hub's tiles, list, navigation bar and popups inside a loaded master scene and checks
 * what the player would see next to what is stored. Each test starts the app first, through
 * LoadMaster or StartApp, and writes beforehand the preferences or config file that the start has
 * to pick up. Input is mostly a direct Press() on a button or a call to the handler, and RunFrames
 * or RunSeconds then lets lists fill, tweens move and loads finish. Results are read back from the
 * widgets, from GM() for the current order and selection, from Store() for player data and from
 * the raw preferences.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/PopupDialogCanvas.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UISetting.h"
#include "core/ui/UiController.h"
#include "core/ui/UiPopupNoti.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/AnimalCellView.h"
#include "hub/chooser/ItemChoose.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "hub/chooser/UIChooseItem.h"
#include "hub/navigation/NavBarButton.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/ui/UICanvasPopup.h"
#include "hub/ui/WaitingCanvas.h"
#include "services/analytics/notifications/NotificationHelper.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;

namespace {

// Holds one spare tile that tests point at any slot with Init, so a tile can be checked without
// scrolling the real list to it. Init is called on the same object again and again, which also
// exercises what a recycled tile must reset.
class HubTilesTest : public testsupport::MasterSceneTest {
protected:
    // Creates the tile on first use and returns the same one afterwards. The parent is looked up
    // by name, so the master scene has to be loaded before the first call.
    ItemChooseLevel* Tile() {
        if (!tile_) tile_ = ItemChooseLevel::Create(E().Find("Canvas"), "TestTile");
        return tile_;
    }
    ItemChooseLevel* tile_ = nullptr;
    void ExpectRows(int rows, bool row3Full);
};

TEST_F(HubTilesTest, TileShowsHubEntryWithBadgesAndLock) {
    LoadMaster();
    const DataLevel& data = *Store()->dataLevel;
    for (int slot = 0; slot < 4; ++slot) {
        Tile()->Init(slot);
        // numChoose holds the minigame's enum value, not the slot: the slot is only an index into
        // the order kept by GM().
        EXPECT_EQ(Tile()->numChoose, static_cast<int>(GM()->ListLevelChoose[static_cast<size_t>(slot)]));
        EXPECT_NE(Tile()->txtNameGame->text(), "AD SPOT");
        // A recycled tile is named after the minigame it shows, and found by that name.
        std::string name = "Tile_" + std::string(ToString(GM()->ListLevelChoose[static_cast<size_t>(slot)]));
        EXPECT_EQ(Tile()->gameObject()->name(), name);
        EXPECT_EQ(E().Find(name), Tile()->gameObject());
    }
    // Hot wins over new; a new minigame loses its badge once its first play was reported.
    LEVEL_NAME hot = data.ListLevelHot.front();
    LEVEL_NAME fresh = data.ListLevelNew.front();
    // Turns a minigame into its slot in the current order by linear search. It gives -1 for a
    // minigame that is not listed, so the callers rely on the hot, new and locked entries all
    // being in the order.
    auto slotOf = [&](LEVEL_NAME l) {
        for (size_t i = 0; i < GM()->ListLevelChoose.size(); ++i)
            if (GM()->ListLevelChoose[i] == l) return static_cast<int>(i);
        return -1;
    };
    Tile()->Init(slotOf(hot));
    EXPECT_TRUE(Tile()->objHot->activeSelf());
    EXPECT_FALSE(Tile()->objNew->activeSelf());
    Tile()->Init(slotOf(fresh));
    EXPECT_TRUE(Tile()->objNew->activeSelf());
    // Marking the play as reported changes only stored data. The tile drops its badge when Init
    // runs again, so every state change in this test is followed by a new Init.
    Store()->SetFireEventPlayedMinigames(fresh);
    Tile()->Init(slotOf(fresh));
    EXPECT_FALSE(Tile()->objNew->activeSelf());
    // A locked minigame is grey with its video badge until it is unlocked.
    LEVEL_NAME locked = data.ListLevelLock.front().levelName;
    Tile()->Init(slotOf(locked));
    EXPECT_TRUE(Tile()->isVideo);
    EXPECT_TRUE(Tile()->objVideo->activeSelf());
    // The lock shows as a tint on the icon: 0.6 while locked, back to 1.0 after the unlock. A
    // recycled tile must write both values, or it would keep the grey of its previous minigame.
    EXPECT_FLOAT_EQ(Tile()->iconBtn->color.r, 0.6f);
    Store()->SetUnlockLvl(locked);
    Tile()->Init(slotOf(locked));
    EXPECT_FALSE(Tile()->isVideo);
    EXPECT_FLOAT_EQ(Tile()->iconBtn->color.r, 1.0f);
}

// Seven minigames in the hub order, two tiles a row: `rows` rows, and whether row 3 shows its second tile.
void HubTilesTest::ExpectRows(int rows, bool row3Full) {
    // A copy is cut to seven entries, so the record the store pointed at keeps its full list. The
    // store then points at this local copy while the list is built.
    DataLevel record = *Store()->dataLevel;
    record.ListLevelChoose.resize(7);
    Store()->dataLevel = &record;
    GM()->CheckChangeShowLevelMusicBox();  // as at the master scene's creation with this record
    Ui()->OpenChooseLevel(true);
    RunFrames(2);
    engine::RecyclingListView* list = Ui()->uiChooseLevel->enhancedScroller.get();
    EXPECT_EQ(list->numberOfCells(), rows);
    // Row 3 is the fourth row. It is the last one without advertisements (7 tiles: 2 + 2 + 2 + 1)
    // and the last but one with them (9 tiles: 2 + 2 + 2 + 2 + 1), so its second tile tells the
    // two layouts apart.
    list->JumpToDataIndex(3);  // in view whatever height a banner leaves the list
    RunFrames(1);
    // The cast gives null both for a row that has no view and for a view of another type, so the
    // one assertion below covers both before the row is used.
    auto* row3 = dynamic_cast<AnimalCellView*>(list->GetCellViewAtDataIndex(3));
    ASSERT_NE(row3, nullptr);
    EXPECT_TRUE(row3->itemLevel1->gameObject()->activeSelf());
    EXPECT_EQ(row3->itemLevel2->gameObject()->activeSelf(), row3Full);
    Ui()->OpenChooseLevel(false);
    // The record is a local of this function, so the store lets go of it here. A caller that needs
    // level data afterwards has to set the pointer again.
    Store()->dataLevel = nullptr;
}

TEST_F(HubTilesTest, WithoutTheAdvertisementTilesAnOddListEndsOnASingleTile) {
    LoadMaster();  // the remote flag for the list's advertisements is off by default
    ExpectRows(4, false);
}

TEST_F(HubTilesTest, TheAdvertisementTilesAddARowAfterTheMinigames) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The
    // file is therefore complete on disk before StartApp runs, which is why this test writes it
    // first and does not begin with LoadMaster.
    std::ofstream(dataFolder() + "/" + engine::sdk::SimulatedAnalyticsBackend::kRemoteConfigFileName)
        << R"({"config_show_native_main_menu": true})";
    StartApp();
    ASSERT_FALSE(GM()->IsNoAds());
    // Kept because ExpectRows leaves the store's pointer null; it is put back before the tile is
    // used below.
    auto* data = Store()->dataLevel;
    ExpectRows(5, true);  // the two advertisement tiles follow the seventh minigame, the last alone on row 4
    // A tile that showed an advertisement takes the minigame's name back when it shows that minigame again.
    Store()->dataLevel = data;
    const int adSlot = Store()->dataLevel->numAds1;
    const int gameSlot = adSlot + 2;  // past both advertisement slots
    Tile()->Init(gameSlot);
    const std::string name = Tile()->gameObject()->name();
    ASSERT_EQ(name, "Tile_" + GM()->MinigameName(Tile()->numChoose));
    // The same tile goes minigame, advertisement, minigame. The last step would fail if Init set a
    // name only for advertisements and left it standing for the minigame that follows.
    Tile()->Init(adSlot);
    EXPECT_EQ(Tile()->gameObject()->name(), ItemChooseLevel::kAdSpotName);
    Tile()->Init(gameSlot);
    EXPECT_EQ(Tile()->gameObject()->name(), name);
}

TEST_F(HubTilesTest, TapOnALockedTileOpensTheUnlockPopup) {
    LoadMaster();
    LEVEL_NAME locked = Store()->dataLevel->ListLevelLock.front().levelName;
    for (size_t i = 0; i < GM()->ListLevelChoose.size(); ++i)
        if (GM()->ListLevelChoose[i] == locked) Tile()->Init(static_cast<int>(i));
    ASSERT_TRUE(Tile()->isVideo);
    // On a locked tile the press records the minigame as the current one and opens the popup for
    // it, but starts no load.
    Tile()->btnChoose->Press();
    PopUpUnlockLevel* popup = Ui()->uiChooseLevel->popUpUnlockLevel.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->numChoose, static_cast<int>(locked));
    EXPECT_EQ(GM()->CurrentMinigamePlaying, locked);
    EXPECT_FALSE(GM()->IsLevelLoading());
}

TEST_F(HubTilesTest, TapLaunchesTheMinigameAndSchedulesTheReturnNotifications) {
    // Written before the scene loads, as the start reads it. The launch itself must leave the
    // count alone: it is still 2 further down.
    E().prefs().SetInt("Number_Open_Game", 2);  // a returning player: notifications are set up
    LoadMaster();
    RunFrames(2);
    Tile()->Init(1);
    auto level = static_cast<LEVEL_NAME>(Tile()->numChoose);
    // These two are set to values a normal launch must not keep, so that the reset to 0 and NORMAL
    // after the press is a visible change.
    GM()->numChooseVertical = 3;
    GM()->typeLevelPlay = TypeLevelPlay::CHALLENGE;
    Tile()->btnChoose->Press();
    EXPECT_TRUE(GM()->IsLevelLoading());
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::NORMAL);
    EXPECT_EQ(GM()->numChooseVertical, 0);
    EXPECT_EQ(GM()->levelEnterChoose, 1);
    EXPECT_EQ(GM()->CurrentMinigamePlaying, level);
    EXPECT_EQ(GM()->CurrentSubModePlaying(), std::string(ToString(level)));
    EXPECT_FALSE(GM()->IsFirstOpenNormalGame);
    EXPECT_EQ(E().prefs().GetInt("ChooseLevel" + std::to_string(static_cast<int>(level)), 0), 1);
    EXPECT_EQ(E().prefs().GetInt("Number_Open_Game", 0), 2);
    EXPECT_EQ(E().prefs().GetInt("FirstOpen", 0), 1);
    // Long enough for the load to end: IsLevelLoading is true right after the press and false
    // after this wait, when levelNow has become the launched minigame.
    RunSeconds(3.0);
    using Notifications::Message;
    auto& pushed = Notifications::NotificationHelper::PushedMessageID();
    for (Message m : {Message::CAMPAIGN_15_MIN, Message::DAILY_CHALLENGE, Message::CAMPAIGN_1_DAY,
                      Message::CAMPAIGN_7_DAY})
        EXPECT_TRUE(pushed.count(m)) << static_cast<int>(m);
    EXPECT_FALSE(GM()->IsLevelLoading());
    EXPECT_EQ(GM()->levelNow, static_cast<int>(level));
}

TEST_F(HubTilesTest, HeartRemovesTheFavouriteAndRebuildsTheOrder) {
    LoadMaster();
    Ui()->OpenChooseLevel(true);
    RunFrames(2);  // the list's rows are filled
    // The last entry is used because a favourite moves to the front, so the move cannot be
    // mistaken for the order it had before.
    LEVEL_NAME last = Store()->dataLevel->ListLevelChoose.back();
    Store()->SetHeartLevel(static_cast<int>(last), true);
    // Hiding the list leaves its order; showing it rebuilds it.
    Ui()->OpenChooseLevel(false);
    EXPECT_NE(GM()->ListLevelChoose.front(), last);
    Ui()->OpenChooseLevel(true);
    ASSERT_EQ(GM()->ListLevelChoose.front(), last);
    // The list's first tile, filled again in place, now shows the favourite's name and icon.
    auto* row =
        dynamic_cast<AnimalCellView*>(Ui()->uiChooseLevel->enhancedScroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    ItemChooseLevel* first = row->itemLevel1.get();
    EXPECT_EQ(first->numChoose, static_cast<int>(last));
    const DataLevel& data = *Store()->dataLevel;
    EXPECT_EQ(first->txtNameGame->text(), data.nameGame[static_cast<size_t>(last)]);
    EXPECT_EQ(first->iconBtn->sprite(),
              engine::SpriteLibrary::Load(data.spriteItem[static_cast<size_t>(last)]));
    Tile()->Init(0);
    EXPECT_TRUE(Tile()->btnHeart->gameObject()->activeSelf());
    // Unlike setting the heart through the store, pressing the button rebuilds the order at once:
    // the minigame is back at the end without the list being shown again.
    Tile()->btnHeart->Press();
    EXPECT_FALSE(Store()->GetIsHeartLevel(static_cast<int>(last)));
    EXPECT_EQ(GM()->ListLevelChoose.back(), last);
}

// In a vertical row of four, item i stands for choice 3 - i, so item 0 is choice 3 and item 1 is
// choice 2. The video flags and the stored keys go by choice, not by position: isVideo[2] belongs
// to item 1, and its unlock is saved as "RowKey2".
TEST_F(HubTilesTest, ItemRowsReverseVerticalRowsAndRememberVideoUnlocks) {
    LoadMaster();
    engine::SceneObject* rowObj = E().CreateObject("Row");
    auto* row = rowObj->AddComponent<UIChooseItem>();
    row->isVertical = true;
    row->stringDataVideo = "RowKey";
    row->isVideo = {false, false, true, false};
    row->spriteBG = {"bg_off", "bg_on"};
    for (int i = 0; i < 4; ++i) {
        auto* item = rowObj->CreateChild("Item" + std::to_string(i))->AddComponent<ItemChoose>();
        item->btnChoose = item->gameObject()->AddComponent<engine::Button>();
        item->iconBG = item->gameObject()->CreateChild("Bg")->AddComponent<engine::Image>();
        row->itemChoose.push_back(item);
    }
    int touched = 0;
    // The callback runs once per choice made. The count is 1 after the first press, so Init does
    // not call it by itself.
    row->Init([&] { ++touched; });
    EXPECT_EQ(row->itemChoose[0]->numChoose, 3);
    EXPECT_EQ(row->itemChoose[3]->numChoose, 0);
    EXPECT_TRUE(row->itemChoose[1]->isVideo);  // item 2
    row->itemChoose[0]->btnChoose->Press();
    EXPECT_EQ(GM()->numChooseVertical, 3);
    EXPECT_EQ(GM()->numChooseHorizontal, 0);
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(row->itemChoose[0]->iconBG->sprite()->name, "bg_on");
    EXPECT_EQ(row->itemChoose[3]->iconBG->sprite()->name, "bg_off");
    // The reward does two things: it stores the unlock, so choice 2 no longer asks for a video,
    // and it selects that choice as a press would.
    row->itemChoose[1]->OnVideoRewarded();
    EXPECT_EQ(E().prefs().GetInt("RowKey2", 0), 1);
    EXPECT_FALSE(row->GetIsVideo(2));
    EXPECT_EQ(GM()->numChooseVertical, 2);
    // With no key to store unlocks under, choice 0 counts as free even though its flag says video.
    row->stringDataVideo.clear();
    row->isVideo = {true, true, true, true};
    EXPECT_FALSE(row->GetIsVideo(0));
}

// The stored level counts from zero and the shown one is a step higher: stored 2 is shown as 3 and
// stays locked, stored 3 is shown as 4 and opens the tab. The value has to be in the preferences
// before LoadMaster, so each round ends with a restart.
TEST_F(HubTilesTest, BlindBagTabLocksBelowShownLevelFour) {
    for (int stored : {2, 3}) {
        E().prefs().SetInt("_PLAYER_LEVEL_CURRENT_LEVEL", stored);
        LoadMaster();
        RunFrames(2);
        NavigationBar* nav = Ui()->NavigationBar.get();
        nav->arrBtn[2]->button->Press();
        bool locked = stored == 2;
        EXPECT_EQ(nav->arrBtn[2]->lockObject->activeSelf(), locked);
        EXPECT_EQ(nav->cardNotiLockBlindBag->activeSelf(), locked);
        EXPECT_EQ(nav->currentMenu == TypeMenu::BLIND_BAG, !locked);
        RestartApp();
    }
}

TEST_F(HubTilesTest, BannerRaisesTheBarOnceAndNoAdsLowersIt) {
    LoadMaster();
    RunFrames(2);
    NavigationBar* nav = Ui()->NavigationBar.get();
    EXPECT_FLOAT_EQ(nav->rectTransformBar->anchoredPosition().y, 0.0f);
    EXPECT_FALSE(nav->objBg->activeSelf());
    // The handler is called directly in place of a real banner. rectTransformBar jumps to its new
    // height at once, while rectTransformRealBar, the part that is seen, starts at pendingAnchorY
    // and follows over time.
    nav->OnBannerAdLoadedEvent();
    EXPECT_FLOAT_EQ(nav->rectTransformBar->anchoredPosition().y, 162.0f);
    // The visible bar slides in from below over half a second.
    EXPECT_FLOAT_EQ(nav->rectTransformRealBar->anchoredPosition().y, nav->pendingAnchorY);
    RunSeconds(0.4);
    EXPECT_LT(nav->rectTransformRealBar->anchoredPosition().y, 161.0f);
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(nav->rectTransformRealBar->anchoredPosition().y, 162.0f);
    // Packs 4 and 5 leave the banner in place, so the bar must stay raised; pack 1 lowers it.
    for (int starPack : {4, 5}) {
        nav->OnPurchaseSuccess(starPack, true);
        EXPECT_FLOAT_EQ(nav->rectTransformBar->anchoredPosition().y, 162.0f) << starPack;
    }
    nav->OnPurchaseSuccess(1, true);
    EXPECT_FLOAT_EQ(nav->rectTransformBar->anchoredPosition().y, 0.0f);
    nav->OnBannerAdLoadedEvent();  // a later banner signal changes nothing
    EXPECT_FLOAT_EQ(nav->rectTransformBar->anchoredPosition().y, 0.0f);
}

TEST_F(HubTilesTest, SettingsToggleTwiceRestoresTheStoredValueAndLook) {
    LoadMaster();
    auto* setting = Ui()->uISetting.get();
    setting->Open();
    // The starting value is read rather than assumed, so the test holds for either default. If
    // music was on, the label reads OFF after one press and ON after two.
    bool before = Store()->GetMusicSetting();
    setting->btnMusic->Press();
    EXPECT_NE(Store()->GetMusicSetting(), before);
    EXPECT_EQ(setting->txtMusic->text(), before ? "OFF" : "ON");
    setting->btnMusic->Press();
    EXPECT_EQ(Store()->GetMusicSetting(), before);
    EXPECT_EQ(setting->txtMusic->text(), before ? "ON" : "OFF");
}

TEST_F(HubTilesTest, DialogShowsTheLatestMessageAndClosesOnce) {
    LoadMaster();
    auto* dialog = UI::PopupDialogCanvas::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsShow());
    dialog->Show("No Video!");
    // The second message replaces the first instead of queuing behind it, so a single press on
    // close is enough to hide the dialog.
    dialog->Show("No Internet!");
    EXPECT_EQ(dialog->text->text(), "No Internet!");
    dialog->btnClose->Press();
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

// The notice rises and fades in, stays, and fades out with its text going first; a second notice restarts
// it with its own text. It runs on real time.
TEST_F(HubTilesTest, ANoticeRisesStaysAndFadesWithItsTextFirst) {
    LoadMaster();
    UiPopupNoti* noti = Ui()->uiPopupNoti.get();
    // Game time is stopped, so the notice can only move and fade if it runs on unscaled time.
    E().time().timeScale = 0.0f;
    Ui()->PopupText("FIRST");
    Ui()->PopupText("SECOND");
    EXPECT_EQ(noti->txtDisplay->text(), "SECOND");
    EXPECT_TRUE(noti->gameObject()->activeSelf());
    struct Step {
        double at;  // seconds since the notice
        float y, bg, text;
    };
    double now = 0.0;
    // The times count from the second notice, and each round runs only the difference to the one
    // before. The later points fit straight fades that both begin at 1.25 s: the text takes 0.5 s
    // (half left at 1.5, none at 1.8), the background 0.75 s (two thirds left at 1.5, 0.2667 at
    // 1.8).
    for (Step s : {Step{0.25, -20.0f, 0.75f, 0.75f}, Step{1.0, 0.0f, 1.0f, 1.0f},
                   Step{1.5, 0.0f, 2.0f / 3.0f, 0.5f}, Step{1.8, 0.0f, 0.2667f, 0.0f}}) {
        RunSeconds(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(noti->imgBg->transform()->localPosition().y, s.y, 2.5f);
        EXPECT_NEAR(noti->imgBg->color.a, s.bg, 0.04f);
        EXPECT_NEAR(noti->txtDisplay->color.a, s.text, 0.04f);
    }
    // This brings the total to 2.1 s, just past the end of the background's fade at 2.0 s, when
    // the object is switched off.
    RunSeconds(0.3);
    EXPECT_FALSE(noti->gameObject()->activeSelf());
    Ui()->PopupText("THIRD");
    EXPECT_TRUE(noti->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(noti->txtDisplay->color.a, 0.0f) << "the next notice starts clear again";
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(noti->txtDisplay->color.a, 1.0f);
}

// A second cover within the time-out keeps only its own time-out, which runs on real time.
TEST_F(HubTilesTest, AWaitingCoverShownAgainKeepsOnlyTheSecondTimeOut) {
    LoadMaster();
    auto* cover = UI::WaitingCanvas::Instance();
    ASSERT_NE(cover, nullptr);
    int first = 0, second = 0;
    E().time().timeScale = 0.0f;
    // The first time-out would fall at 15 s. Showing the cover again at 10 s moves the end to 25
    // s, so at 20 s the cover is still up and neither callback has run; at 25.5 s it is gone and
    // only the second has run.
    cover->Show(
        "", [&] { ++first; }, 15.0f);
    RunSeconds(10.0);
    cover->Show(
        "", [&] { ++second; }, 15.0f);
    RunSeconds(10.0);
    EXPECT_TRUE(cover->IsShow());
    EXPECT_EQ(first, 0);
    RunSeconds(5.5);
    EXPECT_FALSE(cover->IsShow());
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    E().time().timeScale = 1.0f;
}

TEST_F(HubTilesTest, APopupScreenClosesWhenItsBackgroundIsTapped) {
    LoadMaster();
    RunFrames(2);
    engine::SceneObject* root = Ui()->gameObject()->CreateChild("TapAway");
    auto* rect = root->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the popup fill its parent, so its
    // stretched background covers the whole area.
    rect->setAnchors({0, 0}, {1, 1});
    rect->setSizeDelta({0, 0});
    auto* popup = root->AddComponent<UI::UICanvasPopup>();
    popup->btnBG = engine::UiFactory::AddButton(root, "BG", engine::UiPlacement::Stretch(), "", {},
                                                engine::Color(0, 0, 0, 0.5f));
    popup->Show(true, false);
    RunFrames(1);
    ASSERT_TRUE(popup->IsShow());
    // The background is found by its path and clicked through the UI driver rather than with
    // Press(), so the tap has to reach the button as a player's would.
    ASSERT_TRUE(engine::UiDriver(E()).Click("Canvas/TapAway/BG"));
    EXPECT_FALSE(popup->IsShow());
}

}  // namespace
