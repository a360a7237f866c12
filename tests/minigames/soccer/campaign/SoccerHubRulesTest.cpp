/*
 * Drives the soccer hub in a running app to check which campaign scene a saved level opens, how a
 * tried ball stays separate from the equipped one, which continue flag is used first, and which
 * trail a ball shows. Each test writes its prefs before opening the hub, enters a level by a
 * button or a continue flag, lets simulated time pass, then reads scene names, hub fields and the
 * newest ball. Where a test kicks, the team popup has to be dismissed first, and the ball chooser
 * too if it opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/ui/DataTextureSkin.h"
#include "core/ui/UIChooseSkinAll.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDriver.h"
#include "minigames/soccer/campaign/Baller.h"
#include "minigames/soccer/campaign/CampaignLevels.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/Projectile.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "tests/minigames/soccer/SoccerSceneFixture.h"

namespace {

using Pelican::TypeEquipment;

class SoccerHubRulesTest : public soccertest::SoccerSceneTest {
protected:
    // Levels load on top of the hub's scene, so the last scene in the list is the current level
    // while one is open.
    std::string LastSceneName() { return E().scenes().GetSceneAt(E().scenes().sceneCount() - 1)->name(); }
    // The ball of the last kick.
    int LastShotBall() {
        // Takes the last projectile found as the newest. The -2 for no ball or no visual cannot be
        // mistaken for skin 0 or for the -1 that means no ball is being tried.
        std::vector<Projectile*> balls = E().FindObjectsOfType<Projectile>();
        if (balls.empty() || !balls.back()->VisualChanger()) return -2;
        return balls.back()->VisualChanger()->shownIndex;
    }
    // A failed click returns from this helper only; the calling test still runs its next lines.
    void StartLevelWithoutTeam(engine::UiDriver& driver) {
        ASSERT_TRUE(driver.Click("SoccerCanvas/UiChooseTeam/Panel/BtnNoThanks"));
        RunSeconds(0.6);
    }
};

TEST_F(SoccerHubRulesTest, TheCampaignStartsOverFromItsFirstSceneAfterTheLast) {
    const int count = SoccerCampaign::LevelCount();
    // The second case needs at least three levels: with two, count + 2 would wrap to scene 1
    // instead of 3.
    ASSERT_GT(count, 2);
    struct Case {
        int saved;
        int scene;
    };
    // The scene is the saved level modulo the count, plus one. With 5 levels, saved 5 gives 5 % 5
    // + 1 = 1, saved 7 gives 3 and saved 11 gives 2.
    for (Case c : {Case{count, 1}, Case{count + 2, 3}, Case{2 * count + 1, 2}}) {
        E().prefs().SetInt("Soccer_CampaignLevel", c.saved);
        ASSERT_NE(OpenSoccer(), nullptr);
        engine::UiDriver driver(E());
        ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnCampaign"));
        RunSeconds(2.0);
        std::string want = std::string("Soccer_Campaign_0").append(std::to_string(c.scene));
        EXPECT_EQ(LastSceneName(), want) << "saved level " << c.saved;
    }
}

TEST_F(SoccerHubRulesTest, ABallTriedFromTheChooserIsKickedButNeverEquippedAndTheMenuEndsTheTry) {
    E().prefs().SetInt("Soccer_CampaignLevel", 1);
    SimpleLevelMenuManager* hub = OpenSoccer();
    ASSERT_NE(hub, nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnCampaign"));
    RunSeconds(2.0);
    // From the second level on the ball chooser opens with the level.
    ASSERT_TRUE(driver.IsVisible("SoccerCanvas/Screens/UIChooseSkinAll/BtnSkinOne"));
    ASSERT_TRUE(hub->IsChooseSkin);
    // The team popup opens over it once the level is in; the ball is chosen after the team.
    StartLevelWithoutTeam(driver);
    ASSERT_TRUE(driver.Click("SoccerCanvas/Screens/UIChooseSkinAll/BtnSkinOne"));
    RunSeconds(4.0);  // a video when the ball is not free
    int tried = hub->uiChooseSkinObject->numChooseFinal;
    // Ball 0 is the equipped one, so only a higher index lets the later checks tell the tried ball
    // from the owned one.
    ASSERT_GT(tried, 0);
    EXPECT_EQ(hub->TemporaryBallSkinId, tried);
    EXPECT_FALSE(hub->IsChooseSkin);
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    ASSERT_NE(level, nullptr);
    const auto& balls = hub->DataTextureSkin->arrBallVisuals;
    // The ball at the kicker's feet must already wear the tried skin before any kick.
    EXPECT_EQ(level->player->Baller()->defaultBall->sprite, balls[static_cast<size_t>(tried)].sprite);
    // The pull is 480 left and 240 down, about 537 long, which is past the 480 cap and so kicks at
    // full power.
    driver.DragScreen({540, 900}, {60, 660}, 8);
    RunSeconds(0.3);
    EXPECT_EQ(LastShotBall(), tried);
    // Both the store's equipped id and the saved pref are read, so a try that leaked into either
    // would show.
    EXPECT_EQ(Store()->GetIdEquipSkin(TypeEquipment::Ball), 0);
    EXPECT_EQ(E().prefs().GetInt("DataEquipSkinBall", 0), 0);

    // Back to the soccer menu: the try is over, and the next level, without a choice, kicks the own ball.
    ASSERT_TRUE(driver.Click("SoccerCanvas/UiSingleInGame/BtnHome"));
    RunSeconds(1.0);
    // The hub outlives the level, so its pointer still serves here; the level's pointer must not
    // be used after going home.
    EXPECT_EQ(hub->TemporaryBallSkinId, -1);
    ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnCampaign"));
    RunSeconds(2.0);
    StartLevelWithoutTeam(driver);
    ASSERT_TRUE(driver.Click("SoccerCanvas/Screens/UIChooseSkinAll/BtnClose"));
    RunSeconds(0.5);
    driver.DragScreen({540, 900}, {60, 660}, 8);
    RunSeconds(0.3);
    EXPECT_EQ(LastShotBall(), 0);
}

// With both continue flags up the campaign resumes and only its flag is used up; the match's waits.
TEST_F(SoccerHubRulesTest, BothContinueFlagsResumeTheCampaignAndLeaveTheMatchsFlagForLater) {
    // Both flags must be set before the hub opens, because it reads them as it starts.
    E().prefs().SetInt(SimpleLevelMenuManager::kContinueCampaignKey, 1);
    E().prefs().SetInt(SimpleLevelMenuManager::kContinuePvpKey, 1);
    SimpleLevelMenuManager* hub = OpenSoccer();
    ASSERT_NE(hub, nullptr);
    RunSeconds(1.0);
    EXPECT_EQ(hub->gameMode, SimpleLevelMenuManager::kModeCampaign);
    EXPECT_EQ(LastSceneName(), "Soccer_Campaign_01");
    // Each default is the opposite of the expected value, so a missing key fails the check instead
    // of passing it.
    EXPECT_EQ(E().prefs().GetInt("Continue_Level_Soccer_Campaign", 1), 0);
    EXPECT_EQ(E().prefs().GetInt("Continue_Level_Soccer_Pvp", 0), 1);
}

// A shot ball shows its skin's trail, one at a time; a negative skin keeps what is shown.
TEST_F(SoccerHubRulesTest, AShotBallDrawsTheTrailOfItsSkinAndOnlyThatOne) {
    ASSERT_NE(OpenSoccer(), nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnCampaign"));
    RunSeconds(2.0);
    StartLevelWithoutTeam(driver);
    driver.DragScreen({540, 900}, {60, 660}, 8);
    RunSeconds(0.3);
    std::vector<Projectile*> balls = E().FindObjectsOfType<Projectile>();
    ASSERT_FALSE(balls.empty());
    Pelican::VintorSoccer::Baller_BallVisual* look = balls.back()->VisualChanger();
    ASSERT_NE(look, nullptr);
    ASSERT_EQ(look->arrTrails.size(), 7u);
    // Collects names rather than a count, so both a wrong trail and a second one left on fail the
    // comparison.
    auto lit = [look] {
        std::vector<std::string> on;
        for (const auto& t : look->arrTrails)
            if (t && t->activeSelf()) on.push_back(t->name());
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<std::string>{"Trail_SMOKE_WHITE"}));  // the equipped ball 0
    look->Change(2);
    EXPECT_EQ(lit(), (std::vector<std::string>{"Trail_STAR"}));
    look->Change(-1);
    EXPECT_EQ(lit(), (std::vector<std::string>{"Trail_STAR"}));
    EXPECT_EQ(look->shownIndex, 2);
}

}  // namespace
