/*
 * Plays the brainrot host minigame through its screens and checks what each kind of round shows,
 * stores and reports. The preference LevelBrainrotHost decides which round opens, so most tests
 * start the app, write that value and only then open the minigame. It counts finished rounds from
 * zero, while the analytics events number levels from one. One test walks four rounds in a row and
 * across a restart; the others jump straight to a single round. RunSeconds and RunFrames carry the
 * play past pauses and screen delays, so their lengths are part of what is checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotMinigames.h"
#include "minigames/brainrot_voice/brainrot_host/UIMinigamesBrainrot.h"
#include "minigames/brainrot_voice/brainrot_host/battle/Enemy.h"
#include "minigames/brainrot_voice/brainrot_host/battle/EnemySpawner.h"
#include "minigames/brainrot_voice/brainrot_host/battle/GameManagerBrainRot.h"
#include "minigames/brainrot_voice/brainrot_host/battle/PlayerSpineController.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotAnswerOption.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuiz.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/LobbyRenderer.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/SoundController.h"
#include "minigames/brainrot_voice/brainrot_host/ranking/BrainRotGameManager.h"
#include "minigames/brainrot_voice/brainrot_host/ranking/RankingSlot.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/AimShooting.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainRotShootingManager.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotMoving.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotWanted.h"
#include "tests/minigames/brainrot_voice/merge/MergeTestKit.h"

namespace host = TobiRK::Minigame::BrainRot::Minigames;
namespace battle = TobiRK::Minigame::BrainRot::Battle;
namespace ranking = TobiRK::Minigame::BrainRot::Ranking;
namespace quiz = Minigame::ValdekJO;

namespace {

// Adds lookups for the round managers and helpers that play a round. Objects found on one visit
// belong to that visit, so the lookups are repeated after each opening of the minigame.
class BrainrotHostRoadTest : public mergetest::MergeTest {
protected:
    host::BrainrotMinigames* Host() { return host::BrainrotMinigames::Ins.get(); }
    // Searches afresh on each call and gives null when no ranking round is loaded.
    ranking::BrainRotGameManager* Ranking() {
        auto found = E().FindObjectsOfType<ranking::BrainRotGameManager>();
        return found.empty() ? nullptr : found.front();
    }
    // One quiz class serves the who-is, difference, background and merge rounds, so this finds
    // whichever of them is open.
    quiz::BrainrotQuiz* Quiz() {
        auto found = E().FindObjectsOfType<quiz::BrainrotQuiz>();
        return found.empty() ? nullptr : found.front();
    }
    // Places the seven drawn characters into ranks 1 to 7, waiting out each roll.
    void PlayRanking(engine::UiDriver& driver) {
        for (int rank = 1; rank <= 7; ++rank) {
            RunSeconds(1.7);
            // A failed ASSERT returns from this helper only; the calling test runs on, and its
            // later checks see the incomplete ranking.
            ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/Ranking/Slots/Slot_" + std::to_string(rank)))
                << rank;
        }
    }
    // Taps the middle of the screen every `gap` seconds until `done` or the time runs out.
    void Shoot(engine::UiDriver& driver, const std::function<bool()>& done, double seconds,
               double gap = 0.15) {
        // The condition is tested before each tap, so nothing is fired once it holds. With the
        // default gap, 6 seconds allow about 40 taps. Running out of time is not reported, so the
        // caller has to check the outcome itself.
        for (double t = 0; t < seconds && !done(); t += gap) {
            driver.ClickAt({540, 900});
            RunSeconds(gap);
        }
    }
    // Null while no host is loaded, which lets WinShown and LoseShown answer false instead of
    // dereferencing it.
    host::UIMinigamesBrainrot* Screens() { return Host() ? Host()->uiMinigamesBrainrot.get() : nullptr; }
    bool WinShown() { return Screens() && Screens()->UIGameWin && Screens()->UIGameWin->IsShow(); }
    // The loss is read from the object's own active flag, whereas the win goes through the
    // screen's IsShow.
    bool LoseShown() {
        return Screens() && Screens()->UIGameLose && Screens()->UIGameLose->gameObject()->activeSelf();
    }
};

// Each win raises LevelBrainrotHost by one, from 0 to 3, and the loss in the fourth round leaves
// it at 3. Every kind of round also keeps a counter of its own, checked along the way.
TEST_F(BrainrotHostRoadTest, FromTheHubTileARankingAQuizAndABattleWonThenAQuizLostAcrossARestart) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_BRAINROT_BATTLE));
    RunSeconds(2.0);
    // The minigame is loaded as a second scene beside the one at index 0.
    ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_BRAINROT_BATTLE");
    ASSERT_NE(Host(), nullptr);
    EXPECT_EQ(Host()->playedType, host::TypeGameplay::RANKING);
    ExpectOneEvent("corvid_level_start", 1);

    // The first ranking draws the preset characters in order; ranks 1 to 3 get their badges.
    ranking::BrainRotGameManager* rank = Ranking();
    ASSERT_NE(rank, nullptr);
    ASSERT_EQ(rank->charactersToRank.size(), 7u);
    EXPECT_EQ(rank->charactersToRank[0].name, "Zapzapino");
    // The first play points a finger at the slots for the first character only; each roll has its sound.
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    // The finger is checked before anything is placed. PlayRanking then waits once more by itself,
    // which only leaves the first character unplaced a little longer.
    RunSeconds(1.7);
    EXPECT_TRUE(rank->objFinger->activeSelf());
    PlayRanking(driver);
    EXPECT_FALSE(rank->objFinger->activeSelf());
    EXPECT_EQ(audio.CountStarts("brainrot_roll"), 7);
    EXPECT_TRUE(rank->rankingSlots[0]->imgTop->gameObject()->activeSelf());
    // Index 3 is rank 4, the first rank without a badge.
    EXPECT_FALSE(rank->rankingSlots[3]->imgTop->gameObject()->activeSelf());
    // PlayRanking puts the nth character into the nth slot, so the last slot must carry the
    // seventh drawn name.
    EXPECT_EQ(rank->rankingSlots[6]->txtName->text(), rank->charactersToRank[6].name);
    RunSeconds(2.0);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(E().prefs().GetInt("LevelBrainrotHost", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("isFirstPlayRanking", 0), 1);
    ExpectOneEvent("corvid_level_win", 1);
    GM()->LoadHome();
    RunSeconds(1.5);
    // A quit would be reported as corvid_level_lose, so zero events shows that leaving after a win
    // isn't taken for one.
    EXPECT_EQ(Count("corvid_level_lose"), 0);

    // Level 2, the who-is quiz: the level table's first entry, three questions, each answered right.
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::QUIZ_WHO_IS);
    quiz::BrainrotQuiz* q = Quiz();
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/QuizWhoIs/Lobby/BtnTapToPlay"));
    ASSERT_EQ(q->quizQuanlity, 3);
    EXPECT_NE(q->question->text().find("Zapzapino"), std::string::npos);
    // The right option is read again in each pass because it belongs to the question now on
    // screen.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(
            ClickObject(driver, q->answers[static_cast<size_t>(q->correctOptionIndex)]->gameObject()));
        // A second tap during the pause does nothing.
        ClickObject(driver, q->answers[static_cast<size_t>(q->correctOptionIndex)]->gameObject());
        RunSeconds(1.2);
    }
    RunSeconds(2.0);
    ASSERT_TRUE(WinShown());
    // This counter starts at 1, so finishing the first quiz level stores 2. LevelBrainrotHost
    // starts at 0 and holds 2 because two rounds have been won.
    EXPECT_EQ(E().prefs().GetInt("BrainrotQuizMemeLvl", 0), 2);
    EXPECT_EQ(E().prefs().GetInt("LevelBrainrotHost", 0), 2);
    GM()->LoadHome();
    RunSeconds(1.5);

    // Level 3 is a battle: two enemies of tiers 1 and 2, the first frozen until the first tap.
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_NE(Host(), nullptr);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::BATTLE);
    battle::GameManagerBrainRot* gm = battle::GameManagerBrainRot::Instance.get();
    ASSERT_NE(gm, nullptr);
    // The first battle has no skin to choose, so the choice counts as made from the start; the
    // second battle opens the chooser.
    EXPECT_TRUE(gm->isChooseSkinDone);
    ASSERT_EQ(gm->enemySpawner->spawnedCharacters.size(), 2u);
    EXPECT_EQ(static_cast<int>(gm->enemySpawner->spawnedCharacters[0].level), 1);
    EXPECT_EQ(static_cast<int>(gm->enemySpawner->spawnedCharacters[1].level), 2);
    battle::Enemy* first = gm->enemySpawner->enemyNow.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->maxHealth, 120.0f);
    engine::Vector3 waiting = first->transform()->position();
    RunSeconds(1.0);
    // Compared exactly, since a frozen enemy may not move at all.
    EXPECT_EQ(first->transform()->position().y, waiting.y);
    EXPECT_TRUE(driver.IsVisible("BrainrotCanvas/Gameplay/Battle/Tut"));
    // The enemy object can go away when it dies. The reference then turns null, where the raw
    // pointer would dangle, so both loop and check test it first.
    engine::Ref<battle::Enemy> firstRef(first);
    Shoot(
        driver, [&] { return !firstRef || firstRef->IsDead(); }, 6.0);
    ASSERT_TRUE(!firstRef || firstRef->IsDead());
    // Twelve shots against 120 health is 10 health each; as a lower bound, the check allows for
    // extra taps.
    EXPECT_GE(gm->playerSpineController->shots, 12);
    // Shoot ends silently when its 8 seconds are over, so the win check below is what catches a
    // battle that never finished.
    Shoot(
        driver, [&] { return gm->isDoneGame; }, 8.0);
    RunSeconds(2.0);
    ASSERT_TRUE(WinShown());
    // Counts won battles from zero; a stored 1 makes the next battle the second one.
    EXPECT_EQ(E().prefs().GetInt("currentLevelBrainRot", 0), 1);
    EXPECT_EQ(gm->playerSpineController->skeletonAnimation->AnimationName(), "win");
    EXPECT_EQ(E().prefs().GetInt("isTutBattleBrainRot", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("LevelBrainrotHost", 0), 3);
    // Guards the call to back(), which is undefined on an empty vector.
    ASSERT_FALSE(Events("corvid_level_win").empty());
    // The event says level 3 for the round that was opened with LevelBrainrotHost at 2.
    EXPECT_EQ(Events("corvid_level_win").back()["params"].value("level", 0), 3);
    GM()->LoadHome();
    RunSeconds(1.5);

    // Level 4, the difference quiz: a wrong tap loses; the level stays for the next run.
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::QUIZ_DIFFENCE);
    // The quiz of the earlier visit went with its scene, so it has to be found again.
    q = Quiz();
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/QuizDifference/Lobby/BtnTapToPlay"));
    ASSERT_EQ(q->answers.size(), 2u);
    // With two answers, one minus the right index is the other one: 0 gives 1, and 1 gives 0.
    ASSERT_TRUE(
        ClickObject(driver, q->answers[static_cast<size_t>(1 - q->correctOptionIndex)]->gameObject()));
    EXPECT_TRUE(q->wrongEffect->activeSelf());
    RunSeconds(2.0);
    EXPECT_TRUE(LoseShown());
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");
    EXPECT_EQ(loses[0]["params"].value("level", 0), 4);
    // A loss leaves the stored value alone, so the same round is offered again.
    EXPECT_EQ(E().prefs().GetInt("LevelBrainrotHost", 0), 3);
    GM()->LoadHome();
    RunSeconds(1.5);

    // The stored preferences outlive the restart but the objects do not, so host and quiz are
    // looked up anew.
    RestartApp();
    StartApp();
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_NE(Host(), nullptr);
    EXPECT_EQ(Host()->playedType, host::TypeGameplay::QUIZ_DIFFENCE);
    // The difference quiz counts its levels from 1 on its own; its only try was lost, so it is
    // still at the first.
    EXPECT_EQ(Quiz()->currentLevelIndex, 1);
}

// A chosen skin brings its own skeleton and projectile; a tap plays the attack once and the idle loop
// follows, and a loss plays the lose animation.
TEST_F(BrainrotHostRoadTest, EachSkinFiresItsOwnShotAndThePlayerAttacksIdlesAndLoses) {
    StartApp();
    // Value 2 opens the third round, a battle, and one battle already won makes it the second,
    // which is the one that brings up the skin chooser.
    E().prefs().SetInt("LevelBrainrotHost", 2);
    E().prefs().SetInt("currentLevelBrainRot", 1);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    battle::GameManagerBrainRot* gm = battle::GameManagerBrainRot::Instance.get();
    ASSERT_NE(gm, nullptr);
    battle::PlayerSpineController* player = gm->playerSpineController.get();
    // Describes track 0 in one string, such as "idle+loop" or "attack", and gives an empty string
    // when nothing plays. The animation state is read at each call, so the lambda stays valid
    // after a skin change replaces the skeleton.
    auto track = [player] {
        auto entry = player->animationState ? player->animationState->GetCurrent(0) : nullptr;
        return entry ? entry->animationName() + (entry->Loop ? "+loop" : "") : std::string();
    };
    EXPECT_EQ(player->skeletonAnimation->gameObject()->name(), "Skin0");
    EXPECT_EQ(track(), "idle+loop");
    // The skin number is set first because neither call after it takes one.
    gm->uIChooseSkinAll->numChooseFinal = 2;
    gm->uIChooseSkinAll->ActionTouchBtn();
    gm->uIChooseSkinAll->Show(false, false);
    // Gives the new skeleton time to take over before its name and track are read.
    RunFrames(2);
    ASSERT_TRUE(player->skeletonAnimation);
    EXPECT_EQ(player->skeletonAnimation->gameObject()->name(), "Skin2");
    EXPECT_EQ(track(), "idle+loop");

    driver.ClickAt({540, 900});
    // A single frame, because the attack must still be on the track and the projectile still in
    // the scene.
    RunFrames(1);
    EXPECT_EQ(track(), "attack");
    // A set merges several projectiles with the same picture, while a shot with any other picture
    // would break the equality below.
    std::set<std::string> shots;
    for (engine::SpriteRenderer* r : E().FindObjectsOfType<engine::SpriteRenderer>())
        if (r->gameObject()->name() == "Projectile" && r->sprite) shots.insert(r->sprite->name);
    EXPECT_EQ(shots, std::set<std::string>{"BattleShot2_Round"});
    // Half a second outlasts the attack, so the track must have fallen back to the loop without
    // another tap.
    RunSeconds(0.5);
    EXPECT_EQ(track(), "idle+loop");
    // Only one shot has been fired, too little to stop the enemy, so the battle ends in a loss.
    RunSeconds(9.0);  // the enemy walks in
    ASSERT_TRUE(gm->isDoneGame);
    EXPECT_EQ(track(), "lose");
}

// Covers the chooser blocking fire, the skin being declined, and a lost battle that moves neither
// the round nor the battle counter.
TEST_F(BrainrotHostRoadTest, TheSecondBattleOffersTheChooserAndAnEnemyReachingThePlayerLoses) {
    StartApp();
    E().prefs().SetInt("LevelBrainrotHost", 2);
    E().prefs().SetInt("currentLevelBrainRot", 1);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::BATTLE);
    battle::GameManagerBrainRot* gm = battle::GameManagerBrainRot::Instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_FALSE(gm->isChooseSkinDone);
    ASSERT_TRUE(gm->uIChooseSkinAll->IsShow());
    driver.ClickAt({540, 900});
    RunSeconds(0.5);
    EXPECT_EQ(gm->playerSpineController->shots, 0);  // no shot while the chooser is open
    // Declining settles the choice too: isChooseSkinDone turns true and the battle can begin.
    gm->uIChooseSkinAll->OnClickNoThank();
    RunSeconds(1.0);
    EXPECT_TRUE(gm->isChooseSkinDone);
    // One tap and then nothing for nine seconds, which lets the enemy get through to the player.
    driver.ClickAt({540, 900});
    RunSeconds(9.0);
    EXPECT_TRUE(gm->isDoneGame);
    RunSeconds(1.5);
    EXPECT_TRUE(LoseShown());
    auto loses = Events("corvid_level_lose");
    ASSERT_FALSE(loses.empty());
    EXPECT_EQ(loses.back()["params"].value("reason", ""), "stuck_level");
    // Both counters keep the values written at the top, so the same battle comes again on the next
    // visit.
    EXPECT_EQ(E().prefs().GetInt("LevelBrainrotHost", 0), 2);
    EXPECT_EQ(E().prefs().GetInt("currentLevelBrainRot", 0), 1);
}

TEST_F(BrainrotHostRoadTest, AQuizLevelEntryWithoutNamesIsWonAtOnce) {
    StartApp();
    E().prefs().SetInt("LevelBrainrotHost", 1);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::QUIZ_WHO_IS);
    quiz::BrainrotQuiz* q = Quiz();
    // Quiz levels count from 1 and the table from 0. The bounds are asserted first because
    // operator[] doesn't check them.
    int at = q->currentLevelIndex - 1;
    ASSERT_GE(at, 0);
    ASSERT_LT(at, static_cast<int>(q->brainrotLevelData.brainrotMemeQuizzes.size()));
    // The names are emptied after the round has loaded and before the start tap, which is when the
    // number of questions is worked out from them.
    q->brainrotLevelData.brainrotMemeQuizzes[static_cast<size_t>(at)].levelKeyName.clear();
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/QuizWhoIs/Lobby/BtnTapToPlay"));
    EXPECT_EQ(q->quizQuanlity, 0);
    EXPECT_EQ(q->currentGameState, 2);  // no question asked: won
    // The win screen follows the end of the round with a delay.
    RunSeconds(1.6);
    EXPECT_TRUE(WinShown());
}

// The countdown running out in the pause after a right answer loses the level when the next question
// opens; before, the time-out was dropped and the rest of the play had no time limit.
TEST_F(BrainrotHostRoadTest, ATimeOutDuringThePauseAfterARightAnswerLosesAtTheNextQuestion) {
    StartApp();
    E().prefs().SetInt("LevelBrainrotHost", 1);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::QUIZ_WHO_IS);
    quiz::BrainrotQuiz* q = Quiz();
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/QuizWhoIs/Lobby/BtnTapToPlay"));
    // So little of the countdown is left at 29.6 s that it runs out within the pause after the
    // answer below.
    RunSeconds(29.6);
    ASSERT_FALSE(LoseShown());
    ASSERT_TRUE(ClickObject(driver, q->answers[static_cast<size_t>(q->correctOptionIndex)]->gameObject()));
    // Covers the rest of the pause, the opening of the next question and the delay of the lose
    // screen.
    RunSeconds(3.0);
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(WinShown());
    // The time-out must be reported once, not once when it happens and again when the question
    // opens.
    EXPECT_EQ(Count("corvid_level_lose"), 1);
    // The default of 1 lets a key that was never written pass as well; either way the quiz level
    // hasn't risen.
    EXPECT_EQ(E().prefs().GetInt("BrainrotQuizMemeLvl", 1), 1);
}

TEST_F(BrainrotHostRoadTest, TheSpokenQuestionWaitsForItsClipAndAWrongAnswerCutsIt) {
    StartApp();
    E().prefs().SetInt("LevelBrainrotHost", 1);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::QUIZ_WHO_IS);
    quiz::BrainrotQuiz* q = Quiz();
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/QuizWhoIs/Lobby/BtnTapToPlay"));
    EXPECT_EQ(audio.CountStarts("quiz_question"), 1) << "the first question is spoken at once";
    ASSERT_TRUE(ClickObject(driver, q->answers[static_cast<size_t>(q->correctOptionIndex)]->gameObject()));
    EXPECT_EQ(audio.CountStarts("quiz_right"), 1);
    // The next question is spoken: the question clip, and the asked character's song once it has ended.
    for (int i = 0; i < 120 && audio.CountStarts("quiz_question") == 1; ++i) RunFrames(1);
    // The loop above gives up after 120 frames, so this check tells an opened question from a wait
    // that ran out.
    ASSERT_EQ(audio.CountStarts("quiz_question"), 2);
    // Looked up only now, since currentQuizIndex has to point at the new question for the right
    // song to be found.
    const auto* asked = TobiRK::Minigame::BrainRot::CharacterTable().Find(
        q->keyQuizList[static_cast<size_t>(q->currentQuizIndex)]);
    ASSERT_NE(asked, nullptr);
    // The two waits straddle the end of the clip: 1.2 s falls short of its 1.4 s, and 0.3 s more
    // makes 1.5 s, just past it.
    RunSeconds(1.2);
    EXPECT_EQ(audio.CountStarts(asked->songChar), 0) << "the question clip lasts 1.4 s";
    RunSeconds(0.3);
    EXPECT_EQ(audio.CountStarts(asked->songChar), 1);

    // The third question: a wrong answer during the question clip stops it, and no song follows.
    ASSERT_TRUE(ClickObject(driver, q->answers[static_cast<size_t>(q->correctOptionIndex)]->gameObject()));
    for (int i = 0; i < 120 && audio.CountStarts("quiz_question") == 2; ++i) RunFrames(1);
    ASSERT_EQ(audio.CountStarts("quiz_question"), 3);
    const auto* third = TobiRK::Minigame::BrainRot::CharacterTable().Find(
        q->keyQuizList[static_cast<size_t>(q->currentQuizIndex)]);
    // A baseline instead of zero, so an earlier start of the same song doesn't disturb the final
    // check.
    int songs = audio.CountStarts(third->songChar);
    // Well inside the 1.4 s clip, so the wrong answer interrupts the clip and not the song.
    RunSeconds(0.5);
    // Takes the first answer unless that is the right one, then the second.
    size_t wrong = q->correctOptionIndex == 0 ? 1 : 0;
    ASSERT_TRUE(ClickObject(driver, q->answers[wrong]->gameObject()));
    EXPECT_EQ(audio.CountStarts("quiz_lose"), 1);
    ASSERT_TRUE(q->wrongEffect->activeSelf());
    auto anchored = [](engine::SceneObject* o) {
        return o->GetComponent<engine::RectTransform>()->anchoredPosition();
    };
    EXPECT_EQ(anchored(q->wrongEffect.get()), anchored(q->answers[wrong]->gameObject()))
        << "the wrong mark sits over the tapped button";
    // With the half second before the tap this makes 2.5 s, past the moment when the song would
    // have begun.
    RunSeconds(2.0);
    EXPECT_EQ(audio.CountStarts(third->songChar), songs);
}

TEST_F(BrainrotHostRoadTest, WithSoundOffTheQuizControllerIsSilent) {
    StartApp();
    // Switched off before the minigame opens, so the quiz's sound controller comes up already
    // muted.
    Store()->SetSoundSetting(false);
    E().prefs().SetInt("LevelBrainrotHost", 1);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    quiz::BrainrotQuiz* q = Quiz();
    ASSERT_TRUE(q->soundController->isNotSound);
    EXPECT_EQ(quiz::SoundController::Instance.get(), q->soundController.get());
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    // Drops what the app played on the way in, leaving only starts from the quiz itself to be
    // examined.
    audio.ClearLog();
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/QuizWhoIs/Lobby/BtnTapToPlay"));
    ASSERT_TRUE(ClickObject(driver, q->answers[static_cast<size_t>(q->correctOptionIndex)]->gameObject()));
    // Long enough for the pause, the second question's clip and the start of a song, each of which
    // would show up in the log.
    RunSeconds(3.0);
    size_t wrong = q->correctOptionIndex == 0 ? 1 : 0;
    ASSERT_TRUE(ClickObject(driver, q->answers[wrong]->gameObject()));
    RunSeconds(0.5);
    // Other sources may still play; only starts that came from the quiz controller are ruled out.
    for (const auto& start : audio.log()) EXPECT_NE(start.sourceName, "SoundController") << start.clipName;
}

TEST_F(BrainrotHostRoadTest, LeavingMidLevelIsOneQuitAndLevelsPastTheListAreDrawnAtRandom) {
    StartApp();
    // Forty lies past the end of the level list, where the kind of round is random.
    E().prefs().SetInt("LevelBrainrotHost", 40);
    E().prefs().SetInt("currentLevelBrainRot", 5);
    int battles = 0;
    int visits = 0;
    // As the draw is random, visits go on until two battles have come up or 30 visits are spent.
    // The number of visits is kept, because each one must account for one quit below.
    for (; visits < 30 && battles < 2; ++visits) {
        Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
        ASSERT_NE(Host(), nullptr);
        if (Host()->playedType == host::TypeGameplay::BATTLE) {
            ++battles;
            // The sixth battle on: four enemies, one per tier, with health 120 to 210.
            auto* gm = battle::GameManagerBrainRot::Instance.get();
            ASSERT_NE(gm, nullptr);
            const auto& enemies = gm->enemySpawner->spawnedCharacters;
            ASSERT_EQ(enemies.size(), 4u);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(static_cast<int>(enemies[static_cast<size_t>(i)].level), i + 1);
            EXPECT_FLOAT_EQ(battle::EnemySpawner::HealthOfTier(4), 210.0f);
        }
        GM()->LoadHome();
        RunSeconds(1.5);
    }
    // The loop aims for two battles, but a single one is enough to have run the enemy checks.
    EXPECT_GT(battles, 0);
    // Quitting neither raises nor lowers the stored round, however many visits there were.
    EXPECT_EQ(E().prefs().GetInt("LevelBrainrotHost", 0), 40);
    auto quits = Events("corvid_level_lose");
    // Each visit is left before its round is finished, so quits and visits must match one to one.
    ASSERT_EQ(quits.size(), static_cast<size_t>(visits));
    for (const auto& q : quits) EXPECT_EQ(q["params"].value("reason", ""), "quit");
}

}  // namespace

namespace {

// The merge-emoji quiz has no level table: five random entries in 30 s, answered right one by one.
TEST_F(BrainrotHostRoadTest, TheMergeEmojiQuizAsksFiveRandomEntriesAndWinsWhenAllAreRight) {
    StartApp();
    // Value 6 opens the seventh round, the merge quiz.
    E().prefs().SetInt("LevelBrainrotHost", 6);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::QUIZ_MERGE);
    quiz::BrainrotQuiz* q = Quiz();
    ASSERT_NE(q, nullptr);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/QuizMerge/Lobby/BtnTapToPlay"));
    ASSERT_EQ(q->quizQuanlity, 5);
    // Its own chimes: one at each question, one at each right answer; nothing is spoken.
    EXPECT_EQ(audio.CountStarts("emoji_question"), 1);
    EXPECT_EQ(audio.CountStarts("quiz_question"), 0);
    EXPECT_FLOAT_EQ(q->playTime, 30.0f);
    // The set drops repeats, so a size of five proves that no entry is asked twice.
    std::set<std::string> asked(q->keyQuizList.begin(), q->keyQuizList.end());
    EXPECT_EQ(asked.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(
            ClickObject(driver, q->answers[static_cast<size_t>(q->correctOptionIndex)]->gameObject()));
        RunSeconds(1.2);
    }
    EXPECT_EQ(audio.CountStarts("emoji_right"), 5);
    // One chime came with the first question and four more follow; no question opens after the
    // fifth right answer.
    EXPECT_EQ(audio.CountStarts("emoji_question"), 5);
    EXPECT_EQ(audio.CountStarts("quiz_right"), 0);
    RunSeconds(2.0);
    EXPECT_TRUE(WinShown());
    // This quiz's own level still rises from 1 to 2 with a win.
    EXPECT_EQ(E().prefs().GetInt("BrainrotQuizMergeLvl", 0), 2);
}

TEST_F(BrainrotHostRoadTest, TheBackgroundQuizBuzzesAtEveryWrongTapEvenAfterItsLoss) {
    StartApp();
    E().prefs().SetInt("LevelBrainrotHost", 4);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::QUIZ_BG);
    quiz::BrainrotQuiz* q = Quiz();
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/QuizBG/Lobby/BtnTapToPlay"));
    // The vibration log exists only on the simulated device; with any other the cast gives null
    // and the test stops here.
    auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(
        &E().System<engine::PlatformServices>().device());
    ASSERT_NE(device, nullptr);
    size_t wrong = q->correctOptionIndex == 0 ? 1 : 0;
    size_t before = device->Vibrations().size();
    // The handler is invoked directly, so the second tap reaches it even though the row is locked
    // by then.
    q->answers[wrong]->button->onClick.Invoke();
    EXPECT_EQ(device->Vibrations().size(), before + 1);
    // State 2 means the round is over. Here a loss leads to it, while the quiz without questions
    // gets there by a win.
    EXPECT_EQ(q->currentGameState, 2);
    q->answers[wrong]->button->onClick.Invoke();
    EXPECT_EQ(device->Vibrations().size(), before + 2) << "the locked row still buzzes";
}

// The timer bar counts against 30 s whatever the level's own time: a 35-second level shows 25/30 after 10 s.
TEST_F(BrainrotHostRoadTest, TheQuizTimerBarCountsAgainstThirtySeconds) {
    StartApp();
    E().prefs().SetInt("LevelBrainrotHost", 1);
    // The third quiz level is the one with 35 seconds and five questions.
    E().prefs().SetInt("BrainrotQuizMemeLvl", 3);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::QUIZ_WHO_IS);
    quiz::BrainrotQuiz* q = Quiz();
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/QuizWhoIs/Lobby/BtnTapToPlay"));
    ASSERT_EQ(q->quizQuanlity, 5);
    RunSeconds(10.0);
    // 35 minus 10 leaves 25, and 25/30 is about 0.83. Measured against the level's own 35 s the
    // bar would show about 0.71, far outside the tolerance.
    EXPECT_NEAR(q->fillBar->fillAmount(), 25.0f / 30.0f, 0.01f);
}

}  // namespace

namespace {

namespace shooting = Minigame::ValdekJO::BrainrotShooting;

// Extends the host fixture with the shooting round's manager and a player that fires only when a
// hit is due.
class BrainrotShootingTest : public BrainrotHostRoadTest {
protected:
    shooting::BrainRotShootingManager* Shooting() {
        return shooting::BrainRotShootingManager::Instance.get();
    }
    // Taps the crosshair the moment the target is under it, until `done` or the time runs out.
    void ShootTargets(engine::UiDriver& driver, const std::function<bool()>& done, double seconds) {
        // Needs an open shooting round, as the manager is used without a null check.
        shooting::BrainRotShootingManager* gm = Shooting();
        engine::SceneObject* cross = gm->aimShooting->shootingPoint.get();
        // Each pass counts as a sixtieth of a second, passes that shoot included.
        for (double t = 0; t < seconds && !done(); t += 1.0 / 60.0) {
            engine::Vector3 aim = cross->transform()->position();
            engine::Vector3 at = gm->brainrotMoving->transform()->position();
            // The target must be up and within 0.3 units of the crosshair; a shot at any other
            // moment would be wasted.
            if (gm->TargetShown() && (aim - at).magnitude() < 0.3f) {
                driver.ClickAt(ScreenOf(aim));
                // Skips the frame step, so the end condition is tested right after the shot.
                continue;
            }
            RunFrames(1);
        }
    }
};

TEST_F(BrainrotShootingTest, EveryWantedTargetShotUnderTheCrosshairWinsAndMissesCostNothing) {
    StartApp();
    E().prefs().SetInt("LevelBrainrotHost", 7);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::SHOOTING);
    shooting::BrainRotShootingManager* gm = Shooting();
    ASSERT_NE(gm, nullptr);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/Shooting/Lobby/BtnTapToPlay"));
    // The start tap fires once by itself, so later shot counts build on 1: the deliberate miss
    // makes it 2.
    EXPECT_EQ(audio.CountStarts("shoot_shot"), 1);
    EXPECT_TRUE(gm->fxShoot->activeSelf()) << "the start fires the burst with the shot";
    ASSERT_EQ(gm->killRequire, 3);
    EXPECT_EQ(gm->brainrotMoving->selectedStrategyInLevel, (std::vector<int>{0, 1, 2}));
    RunSeconds(0.6);
    ASSERT_TRUE(gm->TargetShown());
    // A tap far from the target hits nothing.
    engine::Vector3 aim = gm->aimShooting->shootingPoint->transform()->position();
    while ((gm->brainrotMoving->transform()->position() - aim).magnitude() < 0.9f) RunFrames(1);
    // The target is at least 0.9 units off by now, three times the distance at which ShootTargets
    // fires.
    driver.ClickAt(ScreenOf(aim));
    // The miss adds no kill, and the round goes on and can still be won.
    EXPECT_EQ(gm->currentKill, 0);
    EXPECT_EQ(audio.CountStarts("shoot_shot"), 2) << "a miss still fires";
    EXPECT_EQ(audio.CountStarts("quiz_right"), 0);
    ShootTargets(
        driver, [&] { return gm->currentGameState == 2; }, 25.0);
    // Equals killRequire: the round ends with the third kill, leaving no room for a fourth.
    EXPECT_EQ(gm->currentKill, 3);
    for (auto& w : gm->brainrotWanteds) EXPECT_TRUE(w->gotKilledEffect->activeSelf());
    RunSeconds(2.0);
    EXPECT_TRUE(WinShown());
    // The shooting level starts at 1 as well, so its first win stores 2.
    EXPECT_EQ(E().prefs().GetInt("BrainrotShootingLvl", 0), 2);
}

TEST_F(BrainrotShootingTest, TheSpriteLobbyShowsRandomCharactersEveryTwoSeconds) {
    StartApp();
    E().prefs().SetInt("LevelBrainrotHost", 7);
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    // The argument includes inactive objects; without it the search would miss the lobby, which is
    // switched off here.
    auto found = E().FindObjectsOfType<quiz::LobbyRenderer>(true);
    ASSERT_EQ(found.size(), 1u);
    quiz::LobbyRenderer* lobby = found.front();
    EXPECT_FALSE(lobby->gameObject()->activeSelf()) << "no lobby of sprites shows it";
    // A table of one character shows it in every slot.
    lobby->brainRotCharacterData.characters.resize(1);
    const std::string only = lobby->brainRotCharacterData.characters[0].characterImage;
    // Switched on only after the table was cut down, so the first pictures can come from nowhere
    // else.
    lobby->gameObject()->SetActive(true);
    RunFrames(1);
    ASSERT_EQ(lobby->imageSlots.size(), 3u);
    for (auto& slot : lobby->imageSlots) EXPECT_EQ(slot->sprite->name, only);
    // The full table: the pictures change on the two-second beat, each slot drawn on its own.
    lobby->brainRotCharacterData = TobiRK::Minigame::BrainRot::TieredCharacterTable();
    std::set<std::string> seen;
    for (int beat = 0; beat < 6; ++beat) {
        RunSeconds(2.0);
        for (auto& slot : lobby->imageSlots) seen.insert(slot->sprite->name);
    }
    // Three slots show at most three different pictures at a time, so a fourth name proves that
    // they changed. Six beats of three slots give 18 chances for it.
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(BrainrotShootingTest, TheTimeOutLoses) {
    StartApp();
    E().prefs().SetInt("LevelBrainrotHost", 7);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/Shooting/Lobby/BtnTapToPlay"));
    // Nothing is shot, and the wait covers both the time limit and the delay of the lose screen.
    RunSeconds(32.0);
    EXPECT_TRUE(LoseShown());
    // An unwritten key reads as 1 too, so this only requires that the level hasn't gone up.
    EXPECT_EQ(E().prefs().GetInt("BrainrotShootingLvl", 1), 1);
}

TEST_F(BrainrotShootingTest, ATapOnAButtonDoesNotFire) {
    StartApp();
    E().prefs().SetInt("LevelBrainrotHost", 7);
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_BRAINROT_BATTLE);
    ASSERT_EQ(Host()->playedType, host::TypeGameplay::SHOOTING);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    ASSERT_TRUE(driver.Click("BrainrotCanvas/Gameplay/Shooting/Lobby/BtnTapToPlay"));
    RunSeconds(0.6);
    // The start tap's own shot is the baseline; the count must still be 1 after the button has
    // been tapped.
    ASSERT_EQ(audio.CountStarts("shoot_shot"), 1);
    // The in-game bar's home button takes the tap: no shot goes with it.
    ASSERT_TRUE(driver.Click("Canvas/UIInGameNormal/BtnHome"));
    EXPECT_EQ(audio.CountStarts("shoot_shot"), 1);
}

}  // namespace
