/*
 * Plays the cat brushing level with injected mouse input, in normal play from the hub and as a
 * challenge. Moving the pressed brush over the fur earns points; brushing under a dangerous glare
 * or tapping too fast makes the cat bite, which ends the run. Normal play then offers one revive
 * before the lose popup and stores the best score, while a challenge has a target and a countdown
 * and offers no revive. Press, MoveTo and Release run one frame apiece, so the game sees every
 * step of a stroke. Bite and popups follow the loss with a delay, hence the waits after each state
 * change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/pets_music/brushing_cat/BossController.h"
#include "minigames/pets_music/brushing_cat/BrushingCatThemePrefab.h"
#include "minigames/pets_music/brushing_cat/GameManagerBrushingCat.h"
#include "minigames/pets_music/brushing_cat/PlayerController.h"
#include "tests/support/game/HubRoadFixture.h"

namespace bc = Minigame::BrushingCat;

namespace {

// The brush's bristles sit 100 canvas units above the finger; the fur oval is centred at (540, 560).
constexpr float kFurRowY = 460.0f;

// The points passed to the input helpers are finger positions. To put the bristles on the middle
// of the fur, at y 560, the finger has to be at 460.
class BrushingCatRoadTest : public testsupport::HubRoadTest {
protected:
    bc::GameManagerBrushingCat* Game() { return bc::GameManagerBrushingCat::Instance; }
    engine::Input& In() { return *engine::Input::Current(); }

    // Leaves the button down, so moves that follow count as brushing until Release.
    void Press(engine::Vector2 p) {
        In().InjectMouseDown(0, p);
        RunFrames(1);
    }
    void MoveTo(engine::Vector2 p) {
        In().InjectMouseMove(p);
        RunFrames(1);
    }
    void Release(engine::Vector2 p) {
        In().InjectMouseUp(0, p);
        RunFrames(1);
    }
    // Strokes back and forth across the fur in steps of `step` pixels, one step a frame, until `done`
    // or `frames` frames passed; the finger stays down.
    template <typename Done>
    void Stroke(float step, int frames, Done done) {
        // Begins at x 400, where the tests press, so the first move is one step long. The
        // direction flips after a move has passed 700 or 380, so the finger overshoots by up to a
        // step: with step 120 it goes 520, 640, 760 and then back to 640.
        float x = 400.0f, dir = 1.0f;
        // The end condition is tested before each move, so no further brushing follows once the
        // run is over. The caller has to press first and release afterwards.
        for (int i = 0; i < frames && !done(); ++i) {
            x += dir * step;
            if (x > 700.0f || x < 380.0f) dir = -dir;
            MoveTo({x, kFurRowY});
        }
    }
    void Tap(engine::Vector2 p) {
        Press(p);
        Release(p);
    }
    // False means that the tile could not be clicked or that no manager is there after the wait.
    bool OpenFromHub(engine::UiDriver& driver) {
        if (!ClickHubTile(driver, LEVEL_NAME::LVL_BRUSHING_CAT)) return false;
        RunSeconds(2.0);
        return Game() != nullptr;
    }
    void StartChallengeAtBrushingCat() {
        const auto& list = GM()->listChallenge;
        auto at = std::find(list.begin(), list.end(), static_cast<int>(LEVEL_NAME::LVL_BRUSHING_CAT));
        ASSERT_NE(at, list.end());
        // The displayed level counts from 1 while the list counts from 0, so an entry at index 2
        // needs level 3.
        GM()->LevelDisplay = static_cast<int>(at - list.begin()) + 1;
        // Read before the click, while the game manager still points at this challenge; the
        // challenge test compares the level's own index with it later.
        scripted = GM()->GetValueLevel();
        ASSERT_TRUE(engine::UiDriver(E()).Click("Canvas/UIChooseLevel/BtnChallenge"));
        RunSeconds(2.0);
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(Game()->IsChallenge());
    }
    // Stays -1 for a challenge without a scripted level, in which case the game uses its own
    // stored counter.
    int scripted = -1;
};

TEST_F(BrushingCatRoadTest, NormalPlayScoresOnTheFurRevivesOnceAndKeepsTheBestAfterARestart) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(OpenFromHub(driver));
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_BRUSHING_CAT");
    EXPECT_FALSE(driver.IsVisible("BrushingCatCanvas/Screens/UIChooseSkinAll"))
        << "the first play has no chooser";
    EXPECT_EQ(E().prefs().GetInt("FirstPlay_BrushingCat", 0), 1);
    EXPECT_EQ(Game()->stateGame, bc::GameManagerBrushingCat::StateGame::Play);
    EXPECT_TRUE(driver.IsVisible("BrushingCatCanvas/Hud/TapToStart"));
    EXPECT_FALSE(driver.IsVisible("BrushingCatCanvas/Hud/MissionTime"));
    EXPECT_EQ(Count("corvid_level_start"), 1);

    // Off the fur (the bristles above the oval) nothing counts; tiny moves on it count nothing either.
    Press({400, 1200});
    for (float x = 420; x < 700; x += 40) MoveTo({x, 1200});
    Release({700, 1200});
    Press({400, kFurRowY});
    // The finger flips between x 400 and 401. Together these moves cover 59 pixels and still score
    // nothing, so moves that are too small are dropped, not added up.
    for (int i = 0; i < 60; ++i) MoveTo({400.0f + static_cast<float>(i % 2), kFurRowY});
    EXPECT_EQ(Game()->score, 0);
    engine::SceneObject* hair = Game()->currentTheme->fxHair.get();
    ASSERT_NE(hair, nullptr);
    EXPECT_FALSE(hair->activeSelf()) << "no hair flies from moves too small to count";
    auto* tuft = hair->transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
    // Noted while the hair is still off, to show later that the tuft first rises and then returns
    // to its place.
    const float tuftHome = tuft->anchoredPosition().y;
    // One long move scores at most one point; the rest carries over to the next.
    MoveTo({700, kFurRowY});
    // The move from 401 to 700 is worth more than a point, but a single move may add only one.
    EXPECT_EQ(Game()->score, 1);
    EXPECT_TRUE(hair->activeSelf()) << "brushing the fur sends hair flying";
    EXPECT_TRUE(Game()->soundAll->fxSound->isPlaying()) << "the brushing sound";
    EXPECT_TRUE(Game()->soundAllLoop->fxSound->isPlaying()) << "and, for this cat, the idle loop";
    EXPECT_FALSE(driver.IsVisible("BrushingCatCanvas/Hud/TapToStart")) << "the first point hides the hint";
    // Ten pixels score a point here only because the rest of the long move was kept.
    MoveTo({690, kFurRowY});
    EXPECT_EQ(Game()->score, 2);
    EXPECT_GT(tuft->anchoredPosition().y, tuftHome) << "its tufts rise";
    Release({690, kFurRowY});
    EXPECT_FALSE(hair->activeSelf()) << "lifting the finger stops the hair";
    EXPECT_FALSE(Game()->soundAll->fxSound->isPlaying());
    EXPECT_FALSE(Game()->soundAllLoop->fxSound->isPlaying());
    EXPECT_FLOAT_EQ(tuft->anchoredPosition().y, tuftHome);
    EXPECT_EQ(Game()->textScore->text(), "2");
    EXPECT_EQ(E().prefs().GetInt("HighScore_BrushingCat", 0), 2) << "stored at once";

    // Four taps within 1.5 s punch the cat: it bites, darkens, and the free revive is offered.
    for (int i = 0; i < 4; ++i) Tap({540, 1300});
    EXPECT_EQ(Game()->stateGame, bc::GameManagerBrushingCat::StateGame::Lose);
    // The run is lost at once, but the bite and the popup come later; 2.5 s covers both.
    RunSeconds(2.5);
    EXPECT_EQ(Game()->bossController->headState(), bc::BossController::HeadState::Bite);
    ASSERT_TRUE(driver.IsVisible("BrushingCatCanvas/Screens/UiRevive/Panel/BtnRevive"));
    ASSERT_TRUE(driver.Click("BrushingCatCanvas/Screens/UiRevive/Panel/BtnRevive"));
    RunSeconds(0.5);
    EXPECT_EQ(Game()->stateGame, bc::GameManagerBrushingCat::StateGame::Play);
    EXPECT_EQ(Game()->score, 2) << "the score stays";
    EXPECT_EQ(Game()->bossController->headState(), bc::BossController::HeadState::Normal);
    // No lose event yet, because the run can still go on with the revive. It is sent once the run
    // is really over.
    EXPECT_EQ(Count("corvid_level_lose"), 0);

    // Brushing on: the cat glares; brushing in its dangerous part bites, and now the lose popup comes.
    Press({400, kFurRowY});
    bool warned = false;
    // The condition also takes notes: it records a frame in which the head already glares while
    // isGlare is still false, which is the player's time to stop. The limit of 1200 frames ends
    // the loop if no bite comes.
    Stroke(30.0f, 60 * 20, [&] {
        if (Game()->bossController->headState() == bc::BossController::HeadState::Glare &&
            !Game()->bossController->isGlare)
            warned = true;
        return Game()->stateGame != bc::GameManagerBrushingCat::StateGame::Play;
    });
    Release({540, kFurRowY});
    EXPECT_TRUE(warned) << "the glare warns before it gets dangerous";
    ASSERT_EQ(Game()->stateGame, bc::GameManagerBrushingCat::StateGame::Lose);
    // Read only after the bite, since points kept coming in during the stroke.
    int best = Game()->score;
    EXPECT_GT(best, 2);
    RunSeconds(3.0);
    // The one revive is used up, so this loss goes straight to the lose popup.
    EXPECT_FALSE(driver.IsVisible("BrushingCatCanvas/Screens/UiRevive/Panel"));
    ASSERT_TRUE(driver.IsVisible("BrushingCatCanvas/Screens/UILoseHighscore/BtnNoThanks"));
    // The best is stored with each point, so at the end it equals the score. The popup must
    // therefore treat a score equal to the best as a new one, not ask for a higher one.
    EXPECT_TRUE(Game()->losePopup->objectConfetti->activeInHierarchy())
        << "a score that reached the best is a new best";
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");
    EXPECT_EQ(E().prefs().GetInt("HighScore_BrushingCat", 0), best);

    driver.Click("BrushingCatCanvas/Screens/UILoseHighscore/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_EQ(Count("corvid_level_lose"), 1) << "a finished run sends no quit";

    // After a restart the best score waits, and the second play opens the cat chooser first.
    RestartApp();
    StartApp();
    engine::UiDriver again(E());
    ASSERT_TRUE(OpenFromHub(again));
    EXPECT_EQ(Game()->textHighScore->text(), std::to_string(best));
    ASSERT_TRUE(again.IsVisible("BrushingCatCanvas/Screens/UIChooseSkinAll/BtnClose"));
    // The game stays out of play until the chooser is closed.
    EXPECT_EQ(Game()->stateGame, bc::GameManagerBrushingCat::StateGame::None);
    again.Click("BrushingCatCanvas/Screens/UIChooseSkinAll/BtnClose");
    RunSeconds(0.5);
    EXPECT_EQ(Game()->stateGame, bc::GameManagerBrushingCat::StateGame::Play);
    GM()->LoadHome();
    RunSeconds(1.5);
    loses = Events("corvid_level_lose");
    // The event log runs on across the restart, so the quit is its second entry, after the loss of
    // the first run.
    ASSERT_EQ(loses.size(), 2u);
    EXPECT_EQ(loses[1]["params"].value("reason", ""), "quit");
}

TEST_F(BrushingCatRoadTest, ChallengeReachesItsTargetOnTheCountdownThatStartsAtTheFirstPoint) {
    StartApp();
    StartChallengeAtBrushingCat();
    engine::UiDriver driver(E());
    int target = bc::GameManagerBrushingCat::TargetScore(Game()->challengeIndexLvl);
    EXPECT_EQ(Game()->targetScoreChallenge, target);
    EXPECT_TRUE(driver.IsVisible("BrushingCatCanvas/Hud/TextChallengeScore"));
    EXPECT_FALSE(driver.IsVisible("BrushingCatCanvas/Hud/HighScore"));
    EXPECT_EQ(Game()->textChallengeScore->text(), std::string("0/").append(std::to_string(target)));
    // Longer than the whole 30 s limit, so a clock that ran from the start would have ended the
    // challenge by now.
    RunSeconds(40.0);
    EXPECT_FLOAT_EQ(Game()->missionTime->GetTimeRemaining(), 30.0f) << "no countdown before the first point";

    Press({400, kFurRowY});
    // Steps of 120 pixels are long enough to score quickly. With at most one point a move, even
    // the highest target of 30 fits well into 200 frames.
    Stroke(120.0f, 200, [&] { return Game()->stateGame != bc::GameManagerBrushingCat::StateGame::Play; });
    Release({540, kFurRowY});
    ASSERT_EQ(Game()->stateGame, bc::GameManagerBrushingCat::StateGame::Win);
    // The run ends on the very point that reaches the target, so the score does not go past it.
    EXPECT_EQ(Game()->score, target);
    EXPECT_LT(Game()->missionTime->GetTimeRemaining(), 30.0f);
    RunSeconds(2.5);
    EXPECT_TRUE(driver.IsVisible("BrushingCatCanvas/Screens/UIGameWin/BtnHome"));
    EXPECT_EQ(Count("corvid_level_win"), 1);
    EXPECT_EQ(Count("corvid_level_lose"), 0);
    // A scripted challenge level keeps the game's own counter; an unscripted one moves it on.
    EXPECT_EQ(Game()->challengeIndexLvl, scripted == -1 ? 1 : scripted);
    // Without a scripted level the stored counter goes from 0 to 1. With one nothing is written
    // and the default 0 comes back.
    EXPECT_EQ(E().prefs().GetInt("currentLevelBrushingCat", 0), scripted == -1 ? 1 : 0);
    EXPECT_FALSE(E().prefs().GetInt(bc::GameManagerBrushingCat::kHighScoreKey, 0) > 0) << "no normal best";
}

TEST_F(BrushingCatRoadTest, AChallengeTimeOutBitesAndShowsTheLoseScreenOnce) {
    StartApp();
    StartChallengeAtBrushingCat();
    engine::UiDriver driver(E());
    Press({400, kFurRowY});
    // A single long move is enough: it scores one point, and that starts the clock.
    MoveTo({700, kFurRowY});
    // With the finger up there is no brushing for a glare to punish, so the loss below comes from
    // the clock.
    Release({700, kFurRowY});
    ASSERT_EQ(Game()->score, 1);
    // One second of the 30 is left here. The 6 s after it cover the time-out as well as the
    // delayed bite and lose screen.
    RunSeconds(29.0);
    EXPECT_EQ(Game()->stateGame, bc::GameManagerBrushingCat::StateGame::Play);
    RunSeconds(6.0);
    EXPECT_EQ(Game()->stateGame, bc::GameManagerBrushingCat::StateGame::Lose);
    EXPECT_EQ(Game()->bossController->headState(), bc::BossController::HeadState::Bite);
    EXPECT_TRUE(driver.IsVisible("BrushingCatCanvas/Screens/UIGameLose"));
    EXPECT_FALSE(driver.IsVisible("BrushingCatCanvas/Screens/UiRevive/Panel")) << "no revive in a challenge";
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "time_out");
    EXPECT_EQ(Count("corvid_level_win"), 0);
}

// The target is 5 * (level + 1), held between 5 and 30: level 4 gives 25, level 9 would give 50
// and is cut to 30, and level -1 would give 0 and is raised to 5.
TEST(BrushingCatTargetTest, FivePointsMorePerChallengeLevelUpToThirty) {
    const std::pair<int, int> cases[] = {{0, 5}, {1, 10}, {4, 25}, {5, 30}, {9, 30}, {-1, 5}};
    for (auto [level, target] : cases)
        EXPECT_EQ(bc::GameManagerBrushingCat::TargetScore(level), target) << level;
}

// The cat breathes: its y scale rises to 1.015 times over 1.5 s, in-out-sine, and back. Punched, it bites
// 1 s later: the head moves and grows to its bite place over 0.45 s, the screen darkens to 0.9 over 0.25 s
// from 0.25 s after the bite, and 0.3 s after that the revive popup comes.
TEST_F(BrushingCatRoadTest, TheCatBreathesAndItsBiteDarkensTheScreenOnTime) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(OpenFromHub(driver));
    bc::BossController* boss = Game()->bossController.get();
    engine::Transform* chest = Game()->currentTheme->breathingTarget->transform();
    // Starts the breathing afresh, so the waits below count from a known moment and the base scale
    // is read at rest.
    boss->StartBreathing();
    const float base = chest->localScale().y;
    RunSeconds(0.75);
    // The sine ease is symmetric, so half the time gives half the rise: 0.015 / 2 = 0.0075.
    EXPECT_NEAR(chest->localScale().y, base * 1.0075f, base * 0.001f) << "half way, by the sine ease";
    RunSeconds(0.75);
    EXPECT_NEAR(chest->localScale().y, base * 1.015f, base * 0.0005f);
    RunSeconds(1.5);
    EXPECT_NEAR(chest->localScale().y, base, base * 0.0005f) << "and back";

    // The times below count from the end of the last tap. The sample points keep clear of the
    // expected changes, so a frame more or less does no harm.
    for (int i = 0; i < 4; ++i) Tap({540, 1300});
    ASSERT_EQ(Game()->stateGame, bc::GameManagerBrushingCat::StateGame::Lose);
    engine::RectTransform* head = boss->headerBoss->rectTransform();
    RunSeconds(0.9);
    EXPECT_EQ(boss->headState(), bc::BossController::HeadState::Normal);
    RunSeconds(0.15);  // 1.05 s
    EXPECT_EQ(boss->headState(), bc::BossController::HeadState::Bite);
    // The bite has just begun, and the darkening starts only 1.25 s after the punch.
    EXPECT_FLOAT_EQ(boss->panelLose->color.a, 0.0f);
    RunSeconds(0.35);  // 1.4 s: the head nearly there, the screen partly dark
    // The head moves from 1.0 to 1.45 s and the screen darkens from 1.25 to 1.5 s. At 1.4 s the
    // fade is 60 percent through, about 0.54 if it runs evenly, and the bounds leave room for an
    // ease.
    EXPECT_GT(head->anchoredPosition().y, boss->normalHeadPosition.y);
    EXPECT_GT(boss->panelLose->color.a, 0.35f);
    EXPECT_LT(boss->panelLose->color.a, 0.8f);
    RunSeconds(0.1);  // 1.5 s
    // Both movements are over by now, so the head and the panel are checked against their end
    // values and not against a range.
    EXPECT_NEAR(head->anchoredPosition().x, boss->biteHeadPosition.x, 0.01f);
    EXPECT_NEAR(head->anchoredPosition().y, boss->biteHeadPosition.y, 0.01f);
    EXPECT_NEAR(boss->headerBoss->transform()->localScale().x, boss->biteHeadScale.x, 0.001f);
    EXPECT_NEAR(boss->panelLose->color.a, 0.9f, 0.001f);
    RunSeconds(0.2);  // 1.7 s
    // The popup is due at 1.5 + 0.3 = 1.8 s, so it is looked for just before and just after that.
    EXPECT_FALSE(driver.IsVisible("BrushingCatCanvas/Screens/UiRevive/Panel/BtnRevive"));
    RunSeconds(0.15);  // 1.85 s
    EXPECT_TRUE(driver.IsVisible("BrushingCatCanvas/Screens/UiRevive/Panel/BtnRevive"));
}

}  // namespace
