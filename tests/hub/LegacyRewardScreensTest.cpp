#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/ui/PopupDialogCanvas.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/data/HubTables.h"
#include "hub/legacy/LuckyWheel.h"
#include "hub/legacy/PopupRewardEndGame.h"
#include "hub/legacy/PopupShowRewards.h"
#include "hub/legacy/RewardLuckyWheel.h"
#include "hub/legacy/UiLose.h"
#include "hub/legacy/UiMainLobby.h"
#include "hub/legacy/UiTop.h"
#include "hub/ui/WaitingCanvas.h"
#include "tests/hub/HubRoomFixture.h"

namespace hubtest {
namespace {

using namespace Pelican::UI;

// The older gold screens as the master scene places them, hidden under "Canvas/LegacyScreens", opened
// directly (nothing in the game opens them) and driven through their buttons.
class LegacyRewardScreensTest : public HubRoomTest {
protected:
    static constexpr const char* kRoot = "Canvas/LegacyScreens/";

    // The placed object, active or not.
    engine::SceneObject* Object(const std::string& name) {
        engine::Transform* t = Ui()->transform()->Find("LegacyScreens/" + name);
        return t ? t->gameObject() : nullptr;
    }
    template <typename T>
    T* Placed(const std::string& name) {
        engine::SceneObject* o = Object(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    bool ClickOn(const std::string& path) { return Click(std::string(kRoot) + path); }
    bool Shows(const std::string& path) { return Visible(std::string(kRoot) + path); }
    int Impressions(const std::string& placement) {
        int n = 0;
        for (const auto& e : Events("ad_impression"))
            n += e.params.value("placement", "").rfind(placement, 0) == 0 ? 1 : 0;
        return n;
    }
    void Remote(const std::string& json) {
        std::ofstream(dataFolder() + "/" + engine::sdk::SimulatedAnalyticsBackend::kRemoteConfigFileName)
            << json;
    }
    Pelican::Profile& Gold() { return *GM()->GetProfile(); }
};

TEST_F(LegacyRewardScreensTest, TheLoseScreenOffersRetryAfterThreeSecondsAndAReviveVideoForTen) {
    StartApp();
    auto* lose = Placed<UiLose>("UiLose");
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(lose->gameObject()->activeSelf());

    lose->Show(true, false);
    RunSeconds(2.5);
    EXPECT_FALSE(ClickOn("UiLose/Window/BtnRetry"));  // not yet
    RunSeconds(1.1);
    EXPECT_NEAR(lose->txtRetry->color.a, 0.8f, 1e-3f);
    EXPECT_TRUE(Shows("UiLose/Window/BtnSkipLevel"));
    RunSeconds(6.5);  // the ten seconds of the revive are over
    EXPECT_FALSE(Shows("UiLose/Window/BtnSkipLevel"));
    EXPECT_TRUE(ClickOn("UiLose/Window/BtnRetry"));
    RunSeconds(1.0);
    EXPECT_FALSE(lose->IsShow());

    // A revive in time: the video, then the screen closes and the level is reset.
    Pelican::LevelManager* level = GM()->GetLevelManager();
    ASSERT_NE(level, nullptr);
    level->Result = LevelResult::Lose;
    lose->Show(true, false);
    RunSeconds(1.0);
    ASSERT_TRUE(ClickOn("UiLose/Window/BtnSkipLevel"));
    RunSeconds(4.0);
    EXPECT_EQ(Impressions("video_reward_revive"), 1);
    EXPECT_FALSE(lose->IsShow());
    EXPECT_EQ(level->Result, LevelResult::NotDecided);
}

TEST_F(LegacyRewardScreensTest, TheGoldCounterCountsToTheNewGoldAndIgnoresKeys) {
    StartApp();
    Gold().AddGold(100 - Gold().GetGold());
    engine::SceneObject* counter = Object("UiTopGold");
    ASSERT_NE(counter, nullptr);
    counter->SetActive(true);
    RunFrames(2);
    auto* top = counter->GetComponent<UiTop>();
    EXPECT_EQ(top->txtGold->text(), "100");
    Gold().AddGold(300);
    RunSeconds(0.15);
    int halfway = std::stoi(top->txtGold->text());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 400);
    RunSeconds(0.3);
    EXPECT_EQ(top->txtGold->text(), "400");
    Gold().AddKey(1);
    RunSeconds(0.4);
    EXPECT_EQ(top->txtGold->text(), "400");
    // A counter that is gone no longer listens.
    E().Destroy(counter);
    RunFrames(1);
    Gold().AddGold(5);
    RunSeconds(0.4);
    EXPECT_EQ(Gold().GetGold(), 405);
}

TEST_F(LegacyRewardScreensTest, TheWinProgressCountsWinsTowardTheSkinAndWrapsToTheFirstReward) {
    StartApp();
    auto* progress = Placed<PopupShowRewards>("PopupShowRewards");
    ASSERT_NE(progress, nullptr);
    const auto& rewards = HubTables::RewardsEndGame().Datas;
    ASSERT_EQ(rewards[0].NumberWin, 3);
    for (const char* expected : {"33%", "66%"}) {
        progress->Show(true, false);
        RunSeconds(1.2);
        EXPECT_EQ(progress->txtProcessReward->text(), expected);
        EXPECT_TRUE(ClickOn("PopupShowRewards/Window/BtnClose"));
        RunSeconds(0.6);
    }
    EXPECT_EQ(Store()->GetProcessReceiveRewardEndGame(), 2);
    progress->Show(true, false);
    RunSeconds(1.2);
    EXPECT_EQ(progress->txtProcessReward->text(), "100%");
    EXPECT_EQ(Store()->GetProcessReceiveRewardEndGame(), 0);  // the count starts over
    // With the remote threshold at its default the rating stays on offer.
    EXPECT_EQ(E().prefs().GetInt(Pelican::PlayerDataManager::ShowRateKey, 0), 0);

    // Past the last reward the progress goes back to the first one.
    Store()->SetCurrentIndexRewardEndGame(static_cast<int>(rewards.size()));
    progress->Show(true, false);
    RunSeconds(1.2);
    EXPECT_EQ(Store()->GetCurrentIndexRewardEndGame(), 0);
    EXPECT_EQ(progress->txtProcessReward->text(), "33%");
}

TEST_F(LegacyRewardScreensTest, TheRemoteRateThresholdMarksTheRatingDoneOnceTheShownLevelReachesIt) {
    Remote(R"({"config_show_rate_game": 1})");
    StartApp();
    ASSERT_EQ(E().prefs().GetInt(Pelican::PlayerDataManager::ShowRateKey, 0), 0);
    Placed<PopupShowRewards>("PopupShowRewards")->Show(true, false);
    RunSeconds(1.2);
    EXPECT_EQ(E().prefs().GetInt(Pelican::PlayerDataManager::ShowRateKey, 0), 1);
}

TEST_F(LegacyRewardScreensTest, TheSkinRewardIsWonForAVideoOrLostOnClose) {
    StartApp();
    auto* popup = Placed<PopupRewardEndGame>("PopupRewardEndGame");
    ASSERT_NE(popup, nullptr);
    const Pelican::RewardEndGame hat{Pelican::TypeEquipment::Hat, 4, 3, 250};
    ASSERT_FALSE(Store()->GetUnlockSkin(hat.Type, hat.Id));
    Store()->SetProcessReceiveRewardEndGame(2);

    popup->Show(true, false);
    popup->Init(hat, TypeDialogReward::END_GAME);
    RunFrames(2);
    EXPECT_TRUE(Shows("PopupRewardEndGame/Window/BtnVideo"));
    EXPECT_FALSE(Shows("PopupRewardEndGame/Window/BtnClaim"));
    ASSERT_TRUE(ClickOn("PopupRewardEndGame/Window/BtnVideo"));
    RunSeconds(4.0);
    EXPECT_EQ(Impressions("video_reward_end_game"), 1);
    EXPECT_TRUE(Store()->GetUnlockSkin(hat.Type, hat.Id));
    EXPECT_EQ(Store()->GetIdEquipSkin(hat.Type), hat.Id);
    EXPECT_EQ(Store()->GetCurrentIndexRewardEndGame(), 1);
    EXPECT_EQ(Store()->GetProcessReceiveRewardEndGame(), 0);
    EXPECT_FALSE(popup->IsShow());

    // The skin is owned now: the popup offers its gold instead, and closing moves on to the next reward.
    popup->Show(true, false);
    popup->Init(hat, TypeDialogReward::END_GAME);
    RunFrames(2);
    EXPECT_EQ(popup->txtCoinReplace->text(), "+250");
    int gold = Gold().GetGold();
    ASSERT_TRUE(ClickOn("PopupRewardEndGame/Window/BtnClose"));
    RunSeconds(0.6);
    EXPECT_EQ(Gold().GetGold(), gold);
    EXPECT_EQ(Store()->GetCurrentIndexRewardEndGame(), 2);

    // From the lucky wheel there is only the claim.
    popup->Show(true, false);
    popup->Init(hat, TypeDialogReward::LUCKY_WHEEL);
    RunFrames(2);
    EXPECT_FALSE(Shows("PopupRewardEndGame/Window/BtnVideo"));
    EXPECT_FALSE(Shows("PopupRewardEndGame/Window/BtnClose"));
    EXPECT_FALSE(Shows("PopupRewardEndGame/Window/TxtCoinReplace"));
    EXPECT_TRUE(ClickOn("PopupRewardEndGame/Window/BtnClaim"));
}

TEST_F(LegacyRewardScreensTest, ARewardSkinTheCatalogueHasNoIconForLeavesThePictureAndIsReported) {
    StartApp();
    auto* popup = Placed<PopupRewardEndGame>("PopupRewardEndGame");
    popup->Show(true, false);
    engine::SpriteRef before = popup->imgIcon->sprite();
    // The catalogue keeps no icons for the DoReMi slot, nor a hat of id 40.
    for (Pelican::RewardEndGame odd : {Pelican::RewardEndGame{Pelican::TypeEquipment::DO_RE_MI, 1, 3, 100},
                                       Pelican::RewardEndGame{Pelican::TypeEquipment::Hat, 40, 3, 100}}) {
        popup->Init(odd, TypeDialogReward::END_GAME);
        EXPECT_EQ(popup->imgIcon->sprite(), before);
    }
    EXPECT_TRUE(log_.Contains("The skin catalogue has no icon for reward skin 1"));
    EXPECT_TRUE(log_.Contains("The skin catalogue has no icon for reward skin 40"));
}

TEST_F(LegacyRewardScreensTest, WithTheRemoteFlagOffAClosedSkinRewardStaysTheCurrentOne) {
    Remote(R"({"next_reward_end_game_user_lose_it": false})");
    StartApp();
    auto* popup = Placed<PopupRewardEndGame>("PopupRewardEndGame");
    popup->Show(true, false);
    popup->Init(HubTables::RewardsEndGame().Datas[0], TypeDialogReward::END_GAME);
    RunFrames(2);
    ASSERT_TRUE(ClickOn("PopupRewardEndGame/Window/BtnClose"));
    RunSeconds(0.6);
    EXPECT_EQ(Store()->GetCurrentIndexRewardEndGame(), 0);
    EXPECT_FALSE(popup->IsShow());
}

TEST_F(LegacyRewardScreensTest, ThePlacedWheelSpinsForFreeThroughItsButton) {
    StartApp();
    auto* wheel = Placed<LuckyWheel>("LuckyWheel");
    ASSERT_NE(wheel, nullptr);
    wheel->Show(true, false);
    RunFrames(2);
    int spins = Store()->GetNumberWatchVideoSpin();
    ASSERT_TRUE(ClickOn("LuckyWheel/Window/BtnFreeSpin"));
    EXPECT_EQ(wheel->txtClockFreeSpin->text(), "30M 00S");
    // While the wheel turns, each slot's picture and label stay level.
    auto degrees = [](float z) { return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f); };
    RunSeconds(1.5);
    EXPECT_GT(std::fabs(degrees(wheel->wheel->transform()->eulerAngles().z) - 0.0f), 1.0f);
    ASSERT_FALSE(wheel->listItemRewards.empty());
    for (engine::Transform* part : {wheel->listItemRewards[0]->iconReward->transform(),
                                    wheel->listItemRewards[0]->txtNumberCoin->transform()}) {
        float z = degrees(part->eulerAngles().z);
        EXPECT_LT(std::min(z, 360.0f - z), 0.01f);
    }
    RunSeconds(2.0);
    // It comes to rest on the drawn slot, five turns on.
    EXPECT_NEAR(degrees(wheel->wheel->transform()->eulerAngles().z),
                degrees(45.0f * static_cast<float>(wheel->slotWheel) - 2160.0f), 0.5f);
    EXPECT_EQ(Store()->GetNumberWatchVideoSpin(), spins + 1);
    EXPECT_FALSE(ClickOn("LuckyWheel/Window/BtnFreeSpin"));  // the next free spin is half an hour away
    // The turn that brings a slot to the top after five full turns.
    EXPECT_EQ(LuckyWheel::CalculateAngle(2).z, -1890.0f);
    ASSERT_TRUE(ClickOn("LuckyWheel/Window/BtnClose"));
    RunSeconds(0.6);
    EXPECT_FALSE(wheel->IsShow());
}

// A video spin waits behind the cover and asks the ad manager itself, so the wheel, not the facade, says
// what went wrong and reports it.
TEST_F(LegacyRewardScreensTest, AVideoSpinWaitsBehindTheCoverAndReportsWhyNoVideoCame) {
    Remote(R"({"config_off_fire_old_by_name_event": false})");  // named events reach the backend
    auto& platform = E().System<engine::PlatformServices>();
    // No advertisement ever fills.
    auto& mediation = dynamic_cast<engine::sdk::SimulatedMediationSdk&>(platform.mediation());
    for (auto& format : mediation.knobs().formats) format.forceNoFill = true;
    dynamic_cast<engine::sdk::SimulatedAdNetworkSdk&>(platform.adNetwork()).knobs().forceNoFill = true;
    StartApp();
    auto* wheel = Placed<LuckyWheel>("LuckyWheel");
    ASSERT_NE(wheel, nullptr);
    auto count = [this](const char* name) { return static_cast<int>(Events(name).size()); };
    auto dialog = [] { return Pelican::UI::PopupDialogCanvas::Instance(); };
    auto waiting = [] { return Pelican::UI::WaitingCanvas::Instance()->IsShow(); };
    Store()->SetNumberWatchDailyVideo(3);
    wheel->Show(true, false);
    RunFrames(2);

    // Offline: the first answer ends the wait at once (called directly: the offline panel covers the
    // screen once it notices).
    platform.http().SetOffline(true);
    wheel->OnClickBtnVideoSpin();
    RunFrames(2);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(dialog()->IsShow());
    EXPECT_EQ(dialog()->text->text(), "No Internet!");
    EXPECT_EQ(count("Monetize_reward_no_internet"), 1);
    EXPECT_EQ(count("Monetize_interstitial_no_internet"), 1);
    EXPECT_EQ(count("Monetize_no_reward"), 0);
    dialog()->Hide();
    platform.http().SetOffline(false);
    RunSeconds(1.0);

    // Nothing ready: the cover stays up while the wheel asks again, and after two seconds it gives up.
    ASSERT_TRUE(ClickOn("LuckyWheel/Window/BtnVideoSpin"));
    RunSeconds(1.9);
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(dialog()->IsShow());
    RunSeconds(0.2);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(dialog()->text->text(), "No Video!");
    EXPECT_EQ(count("Monetize_no_reward"), 1);
    EXPECT_EQ(count("Monetize_no_reward_no_interstitial"), 1);
    EXPECT_EQ(Store()->GetNumberWatchDailyVideo(), 3);  // no spin was used
}

// The older lobby is placed hidden; its play button only chooses CHALLENGE play and hides the lobby.
TEST_F(LegacyRewardScreensTest, TheLegacyLobbysPlayButtonOnlySetsThePlayType) {
    StartApp();
    auto* lobby = Placed<UiMainLobby>("UiMainLobby");
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->gameObject()->activeSelf());
    lobby->Show(true, false);
    RunFrames(2);
    EXPECT_TRUE(Shows("UiMainLobby/Window/BtnPlay/TutHand"));
    ASSERT_TRUE(ClickOn("UiMainLobby/Window/BtnPlay"));
    RunSeconds(1.0);
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    EXPECT_FALSE(lobby->IsShow());
    EXPECT_EQ(E().scenes().sceneCount(), 1);  // no minigame was started
    EXPECT_EQ(E().prefs().GetInt("TutLobby", 0), 1);
}

}  // namespace
}  // namespace hubtest
