#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/legacy/ForceBar.h"
#include "minigames/soccer/campaign/GoalFlag.h"
#include "minigames/soccer/pvp/HealthBar.h"
#include "minigames/soccer/pvp/Pvp_Timer.h"
#include "minigames/soccer/pvp/UiIndicator.h"
#include "minigames/soccer/pvp/UiPlayPvp.h"
#include "minigames/soccer/pvp/Ui_PvpDraw.h"
#include "minigames/soccer/pvp/Ui_PvpLose.h"
#include "minigames/soccer/pvp/Ui_PvpWin.h"
#include "minigames/soccer/shop/UiChooseTeam.h"
#include "tests/minigames/soccer/pvp/SoccerPvpFixture.h"

namespace {

using namespace soccerpvp;
using namespace Pelican::VintorSoccer;

const std::string kBet = "SoccerCanvas/UiPlayPvp/Panel/";

class SoccerPvpPanelsTest : public SoccerPvpTest {
protected:
    std::string TextOf(engine::UiDriver& driver, const std::string& path) {
        engine::SceneObject* o = driver.Find(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string();
    }
    // The analytics records of an advertisement event whose placement starts with `placement`.
    size_t AdCount(const std::string& name, const std::string& placement) {
        size_t n = 0;
        for (const auto& e : Events(name))
            if (e.contains("params") && e["params"].value("location", "").rfind(placement, 0) == 0) ++n;
        return n;
    }
    // Advertisements shown at a placement, native stand-ins for an interstitial included.
    size_t Impressions(const std::string& placement) {
        size_t n = 0;
        for (const auto& e : Events("ad_impression"))
            if (e.contains("params") && e["params"].value("placement", "") == placement) ++n;
        return n;
    }
    // Into the soccer menu from the hub tile, then into a match by the menu's PvP button.
    void StartMatch(engine::UiDriver& driver) {
        ASSERT_TRUE(OpenFromHubTile(driver));
        ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnPvp"));
        ASSERT_TRUE(RunUntil([] { return Match() != nullptr; }, 3.0));
    }
};

TEST_F(SoccerPvpPanelsTest, TheBetPanelShowsItsStakesChoosesOneAndStartsAMatchWithoutTakingGold) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(OpenFromHubTile(driver));
    auto* bet = E().FindObjectOfType<UiPlayPvp>(true);
    ASSERT_NE(bet, nullptr);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiPlayPvp"));
    bet->Show(true, true);
    RunFrames(2);
    EXPECT_EQ(TextOf(driver, kBet + "Bet_0/TxtAmount"), "100");
    EXPECT_EQ(TextOf(driver, kBet + "Bet_1/Off/TxtAmountOff"), "300");
    EXPECT_EQ(bet->GetLeastGoldRequired(), 100);
    // The first stake is chosen: its overlay off, the others' on. Opening marks the match notice seen.
    EXPECT_EQ(bet->CurrentBetOption(), 0);
    EXPECT_FALSE(driver.IsVisible(kBet + "Bet_0/Off"));
    EXPECT_TRUE(driver.IsVisible(kBet + "Bet_2/Off"));
    EXPECT_EQ(E().prefs().GetInt("IS_AVAILABLE_NOTI_PVP_", 0), 1);
    ASSERT_TRUE(driver.Click(kBet + "Bet_2"));
    EXPECT_EQ(bet->CurrentBetOption(), 2);
    EXPECT_TRUE(driver.IsVisible(kBet + "Bet_0/Off"));
    EXPECT_FALSE(driver.IsVisible(kBet + "Bet_2/Off"));

    int gold = Store()->GetGold();
    ASSERT_TRUE(driver.Click(kBet + "BtnPlay"));
    ASSERT_TRUE(RunUntil([] { return Match() != nullptr; }, 3.0));
    RunSeconds(0.5);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiPlayPvp"));
    EXPECT_TRUE(driver.IsVisible("PvpCanvas/UiPvpLobby/TxtVs"));
    EXPECT_EQ(E().prefs().GetInt("Level_pvp_soccer_wc", 0), 1);
    EXPECT_EQ(Events("corvid_level_start").size(), 1u);
    EXPECT_EQ(Store()->GetGold(), gold);
}

TEST_F(SoccerPvpPanelsTest, TheLosePanelsWaysOutPassTheSoccerGateOnceAMinuteAndRetryStartsANewMatch) {
    E().prefs().SetInt("CheckNoShowAds60s", 1);  // past the first-run window without ads
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    RunSeconds(31.0);  // past the core's own 30 s from the start
    // The first request after the soccer scene starts passes the gate.
    Match()->screens.lose->Show(true, true);
    RunFrames(2);
    ASSERT_TRUE(driver.Click("PvpCanvas/Ui_PvpLose/Panel/BtnCampaign"));
    RunSeconds(1.0);
    EXPECT_FALSE(driver.IsVisible("PvpCanvas/Ui_PvpLose"));
    EXPECT_EQ(Impressions("inter_endgame_pvp_lose"), 1u);
    // 40 s later the core's own 30 s capping would let one through, the soccer's 60 s gate does not.
    RunSeconds(39.0);
    Match()->screens.lose->Show(true, true);
    RunFrames(2);
    engine::Ref<PvpGameplayManager> first(Match());
    // The click reaches the button; the match scene then goes with it.
    driver.Click("PvpCanvas/Ui_PvpLose/Panel/BtnRetry");
    ASSERT_TRUE(RunUntil([&] { return !first && Match() != nullptr; }, 3.0));
    RunSeconds(1.0);
    EXPECT_EQ(Impressions("inter_pvp_lose_retry"), 0u);
    EXPECT_EQ(E().prefs().GetInt("Level_pvp_soccer_wc", 0), 2);
    // Past the minute the gate is open again.
    RunSeconds(22.0);
    Match()->screens.lose->Show(true, true);
    RunFrames(2);
    ASSERT_TRUE(driver.Click("PvpCanvas/Ui_PvpLose/Panel/BtnCampaign"));
    RunSeconds(1.0);
    EXPECT_EQ(Impressions("inter_endgame_pvp_lose"), 2u);
}

TEST_F(SoccerPvpPanelsTest, TheDrawPanelsVideoGivesADrawnMatchNinetySecondsMoreOnce) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    PlayThroughLobby(driver);
    // The clock runs out at 0-0 half a second from now: a draw.
    Pvp_TurnManager& turns = Match()->TurnManager();
    turns.timeEachMatch = turns.ElapsedTime() + 0.5f;
    ASSERT_TRUE(RunUntil([] { return Match()->CurrentState() == GameplayState::ENDGAME; }, 3.0));
    ASSERT_EQ(Match()->GetLevelResult(), LevelResult::Failed);
    Match()->screens.draw->Open(50);
    RunFrames(2);
    EXPECT_EQ(TextOf(driver, "PvpCanvas/Ui_PvpDraw/Panel/TxtPayback"), "+50");
    ASSERT_TRUE(driver.Click("PvpCanvas/Ui_PvpDraw/Panel/BtnAddTime"));
    ASSERT_TRUE(RunUntil([] { return Match()->CurrentState() == GameplayState::INGAME; }, 8.0));
    EXPECT_EQ(AdCount("corvid_ad_reward_received", "rv_pvp_add_time_"), 1u);
    RunFrames(2);
    EXPECT_FALSE(driver.IsVisible("PvpCanvas/Ui_PvpDraw"));
    EXPECT_FLOAT_EQ(turns.timeEachMatch, 90.0f);
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::PLAYER);
    EXPECT_TRUE(driver.IsVisible("PvpCanvas/UiPvpTimer/TxtTimer"));
    float left = turns.MatchTimeLeft();
    EXPECT_GT(left, 85.0f);
    EXPECT_LE(left, 90.0f);
    RunSeconds(2.0);
    EXPECT_LT(turns.MatchTimeLeft(), left - 1.5f);
    EXPECT_EQ(TextOf(driver, "PvpCanvas/UiPvpTimer/TxtTimer"), UiPvpTimer::Format(turns.MatchTimeLeft()));
    // A second reward for the same ending adds nothing.
    turns.timeEachMatch = 120.0f;
    Match()->screens.draw->OnRewardVideo();
    EXPECT_FLOAT_EQ(turns.timeEachMatch, 120.0f);
    EXPECT_EQ(Match()->CurrentState(), GameplayState::INGAME);
}

TEST_F(SoccerPvpPanelsTest, TheWinPanelsBonusFollowsTheBarAndTheSparePiecesKeepTheirValues) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    RunSeconds(0.5);
    Ui_PvpWin* win = Match()->screens.win.get();
    ASSERT_NE(win, nullptr);
    win->Show(true, true);
    RunFrames(2);
    EXPECT_EQ(TextOf(driver, "PvpCanvas/Ui_PvpWin/Panel/TxtCoin"), "+100");
    // The handle swings by itself; stopped in the middle fifth it pays six times the gold, near an end twice.
    Pelican::UI::ForceBar* bar = win->forceBar.get();
    ASSERT_NE(bar, nullptr);
    float before = bar->handle->anchoredPosition().x;
    RunSeconds(0.3);
    EXPECT_NE(bar->handle->anchoredPosition().x, before);
    bar->StopRunning();
    bar->handle->setAnchoredPosition({250, 0});
    RunFrames(1);
    EXPECT_EQ(TextOf(driver, "PvpCanvas/Ui_PvpWin/Panel/TxtCoinBonus"), "+600");
    bar->handle->setAnchoredPosition({30, 0});
    RunFrames(1);
    EXPECT_EQ(TextOf(driver, "PvpCanvas/Ui_PvpWin/Panel/TxtCoinBonus"), "+200");
    int gold = Store()->GetGold();
    ASSERT_TRUE(driver.Click("PvpCanvas/Ui_PvpWin/Panel/BtnCollect"));
    EXPECT_EQ(Store()->GetGold(), gold);

    auto* indicator = dynamic_cast<UiIndicator*>(Match()->screens.indicator.get());
    ASSERT_NE(indicator, nullptr);
    indicator->SetDistanceText("12 m");
    EXPECT_EQ(indicator->GetDistanceText(), "12 m");

    // The match bar's health bar eases two health units a second and lands on its target.
    HealthBar* health = Match()->screens.ingame->PlayerHealthBar();
    ASSERT_NE(health, nullptr);
    health->SetMaxHealth(100.0f);
    EXPECT_FLOAT_EQ(health->slider->maxValue(), 100.0f);
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        health->UpdateHealth(90.0f);
    }
    EXPECT_NEAR(health->slider->value(), 98.0f, 0.01f);
    for (int i = 0; i < 600; ++i) {
        RunFrames(1);
        health->UpdateHealth(90.0f);
    }
    EXPECT_FLOAT_EQ(health->slider->value(), 90.0f);

    // The match's stopwatch counts only while started and not paused, and wraps at its length.
    Pvp_Timer* timer = Match()->Timer();
    ASSERT_NE(timer, nullptr);
    timer->timeEachMatch = 2.0f;
    timer->StartTimer();
    auto tick = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            timer->UpdateTimer();
        }
    };
    tick(60);
    EXPECT_NEAR(timer->elapsedTime, 1.0f, 0.01f);
    tick(66);
    EXPECT_NEAR(timer->elapsedTime, 0.1f, 0.02f);
    timer->PauseTimer();
    tick(30);
    EXPECT_NEAR(timer->elapsedTime, 0.1f, 0.02f);
    timer->ResumeTimer();
    tick(30);
    EXPECT_NEAR(timer->elapsedTime, 0.6f, 0.02f);
    timer->StopTimer();
    EXPECT_FLOAT_EQ(timer->elapsedTime, 0.0f);
    EXPECT_FALSE(timer->isCounting);
}

// The match's flag choice is always of the MIRSO competition: the player's goal wears the equipped flag,
// the three offered flags and the rival goal's flag are other MIRSO flags, each once; a flag won by video
// goes on the player's goal and the tour of the field follows.
TEST_F(SoccerPvpPanelsTest, TheFlagChoiceDealsMirsoFlagsAndAVideoFlagGoesOnThePlayersGoal) {
    StartApp();
    Pelican::PlayerDataManager::Instance()->SetIdEquipSkin(Pelican::TypeEquipment::Flag, 3);
    engine::UiDriver driver(E());
    StartMatch(driver);
    ASSERT_TRUE(RunUntil([&] { return driver.IsVisible("PvpCanvas/UiPvpChooseTeam/Panel/Item_0"); }, 6.0));
    EXPECT_EQ(TextOf(driver, "PvpCanvas/UiPvpChooseTeam/Panel/TxtCompetition"), "MIRSO LEAGUE");
    auto flagOf = [](Pvp_Goal* goal) {
        return goal->Flag()->currentFlag ? goal->Flag()->currentFlag->name : "";
    };
    EXPECT_EQ(flagOf(Match()->playerGoal.get()), "icon_flag_3");
    std::set<std::string> dealt{flagOf(Match()->enemyGoal.get())};
    std::vector<std::string> offered;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* item =
            driver.Find(std::string("PvpCanvas/UiPvpChooseTeam/Panel/Item_").append(std::to_string(i)));
        ASSERT_NE(item, nullptr);
        const std::string name = item->GetComponent<ItemChooseTeam>()->currentFlag->name;
        offered.push_back(name);
        dealt.insert(name);
    }
    EXPECT_EQ(dealt.size(), 4u);
    for (const std::string& name : dealt) EXPECT_EQ(name.rfind("Flag_Mirso_", 0), 0u) << name;
    ASSERT_TRUE(driver.Click("PvpCanvas/UiPvpChooseTeam/Panel/Item_1"));
    ASSERT_TRUE(RunUntil([] { return Match()->CurrentState() == GameplayState::INGAME; }, 15.0));
    EXPECT_EQ(AdCount("corvid_ad_reward_received", "rv_pvp_choose_team_"), 1u);
    EXPECT_EQ(flagOf(Match()->playerGoal.get()), offered[1]);
    EXPECT_FALSE(driver.IsVisible("PvpCanvas/UiPvpChooseTeam"));
    // Never saved: the equipped flag stays.
    EXPECT_EQ(Pelican::PlayerDataManager::Instance()->GetIdEquipSkin(Pelican::TypeEquipment::Flag), 3);
}

}  // namespace
