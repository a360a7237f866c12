/*
 * Runs the game manager inside the complete master scene and follows minigames from launch through
 * play and end to home or replay. Launching a level starts a loading screen and an additive scene
 * load. The level manager in the new scene registers itself, which puts the state machine into
 * LOBBY; starting and ending the level move it on from there. Most of this takes time, so tests
 * let simulated seconds pass before they look. Expected results are read from the scenes, the
 * bars, the sound, the log and the analytics events.
 */
#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/fsm/GameFSM.h"
#include "core/game/CameraShake.h"
#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "core/ui/LoadingCanvas.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/input/Input.h"
#include "engine/sdk/PlatformServices.h"
#include "scenes/SceneTable.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;

namespace {

// A level manager that counts the starts the IN_GAME state gives it.
class ProbeLevelManager : public LevelManager {
public:
    int starts = 0;
    // Counts and does nothing else, so entering IN_GAME can be observed without a real level
    // running.
    void StartLevel() override { ++starts; }
};

class GameManagerTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        ASSERT_NE(GM(), nullptr);
    }
    // The master scene stays at index 0, so a loaded minigame is at index 1. With no minigame the
    // answer is an empty name.
    std::string MinigameScene() {
        return E().scenes().sceneCount() > 1 ? E().scenes().GetSceneAt(1)->name() : std::string();
    }
    void Launch(LEVEL_NAME level, TypeLevelPlay play = TypeLevelPlay::NORMAL) {
        // The play type must be set before the load, because entering the lobby state uses it to
        // choose the bar.
        GM()->typeLevelPlay = play;
        GM()->LoadAddressbleLevel(static_cast<int>(level));
        GM()->CurrentMinigamePlaying = level;
    }
};

TEST_F(GameManagerTest, MasterSceneStartUpSetsItsState) {
    EXPECT_EQ(E().time().targetFrameRate, 60);
    EXPECT_EQ(GM()->CurrentMinigamePlaying, LEVEL_NAME::NONE);
    EXPECT_EQ(GM()->CurrentLevel(), 1);
    EXPECT_TRUE(GM()->isFirstOpenGame);
    EXPECT_TRUE(Quillo::Minigame::HoriEndless::ScreamChickenDataManager::GetSkinUnlocked(
        Quillo::Minigame::HoriEndless::TypeSkin::ORIGINAL));
    EXPECT_EQ(Store()->GetNumberLogin(), 1);
    EXPECT_NE(Store()->GetTimeStoryUpdated(), "");
    // The first start marks itself in the preferences, while the flag above still tells the
    // running session that it is the first.
    EXPECT_EQ(E().prefs().GetInt("_IS_FIRST_OPEN_GAME", 0), 1);
    EXPECT_EQ(GM()->GameStateController()->GetCurrentState(), -1);  // no state until a minigame registers
    auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(
        &E().System<engine::PlatformServices>().device());
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->VibrationReady());  // prepared at the first frame, before anything vibrates
    EXPECT_TRUE(device->Vibrations().empty());
}

// Rewards are handed out while the game starts, so a pass obtained in a running session shows its
// skins after the restart.
TEST_F(GameManagerTest, APassRewardsItsSkinsAtEveryStartWithoutEquippingThem) {
    using Quillo::Minigame::HoriEndless::ScreamChickenDataManager;
    using Quillo::Minigame::HoriEndless::TypeSkin;
    const TypeSkin chickens[] = {TypeSkin::ROOSTER, TypeSkin::CAPYBARA, TypeSkin::CAT, TypeSkin::PARROT_2};
    EXPECT_FALSE(Store()->GetUnlockSkin(TypeEquipment::DO_RE_MI, 2));  // no pass, no reward
    EXPECT_FALSE(ScreamChickenDataManager::GetSkinUnlocked(TypeSkin::CAT));
    Store()->SetNoAds();
    // The restart discards the old scene and its objects, so the master scene is loaded again
    // before anything is read.
    RestartApp();
    LoadMaster();
    for (int id : {0, 2, 5, 8}) EXPECT_TRUE(Store()->GetUnlockSkin(TypeEquipment::DO_RE_MI, id)) << id;
    EXPECT_FALSE(Store()->GetUnlockSkin(TypeEquipment::DO_RE_MI, 1));
    for (TypeSkin skin : chickens) EXPECT_TRUE(ScreamChickenDataManager::GetSkinUnlocked(skin));
    // Unlocking four chickens must not change the worn one.
    EXPECT_EQ(ScreamChickenDataManager::GetEquipSkin(), TypeSkin::ORIGINAL);
}

// The mouse is pointer -1 and the first finger is pointer 0; the answer has to take both into
// account.
TEST_F(GameManagerTest, NoTouchOnTheUiAnswersForTheMouseAndTheFirstTouch) {
    GM()->OpenUIMain();
    RunFrames(2);
    auto& input = engine::Input::Of(E());
    EXPECT_TRUE(GM()->CheckNoTouchUI());      // no pointer yet
    input.InjectPointerDown(-1, {540, 960});  // the mouse over the minigame list
    // The interface sees an injected pointer only when a frame processes it.
    RunFrames(1);
    EXPECT_FALSE(GM()->CheckNoTouchUI());
    input.InjectPointerUp(-1, {540, 960});
    // Releasing the button leaves the mouse over the list, so it is also moved away to get a free
    // view again.
    input.InjectMouseMove({5000, 5000});  // off the screen
    RunFrames(1);
    EXPECT_TRUE(GM()->CheckNoTouchUI());
    input.InjectPointerDown(0, {540, 960});  // the first touch over it
    RunFrames(1);
    EXPECT_FALSE(GM()->CheckNoTouchUI());
    input.InjectPointerUp(0, {540, 960});
}

TEST_F(GameManagerTest, AStateWithoutAnActionIsRefusedByName) {
    // The number is cast in because no action is set up for 7. The refusal names it and the
    // machine keeps its state of -1.
    GM()->GameStateController()->ChangeState(static_cast<GameState>(7));
    EXPECT_TRUE(log_.Contains("GameState(7) has not been set up."));
    EXPECT_EQ(GM()->GameStateController()->GetCurrentState(), -1);
    // The older loader with a level type that has no scenes: it says so, loads nothing and enters LOBBY.
    LevelConstraint none;
    // A start index of -1 gives the level type no scene to build.
    none.startIndexes = {-1};
    GM()->DataLevel()->SetLevelConstraint(none);
    GM()->LoadLevel();
    EXPECT_TRUE(log_.Contains("No valid scene is found! \nFailed build index: "));
    EXPECT_FALSE(GM()->IsLevelLoading());
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(GM()->GameStateController()->GetCurrentState(), static_cast<int>(GameState::LOBBY));
}

TEST_F(GameManagerTest, LoadPlayAndHomeCycle) {
    Launch(LEVEL_NAME::LVL_TIC_TAC_TOE);
    EXPECT_TRUE(GM()->IsLevelLoading());
    EXPECT_EQ(GM()->levelNow, 0);  // set once the loading screen covers the view
    // Half a second is enough for the loading screen to cover the view but is checked before the
    // minigame is expected to be there.
    RunSeconds(0.5);
    EXPECT_EQ(GM()->levelNow, 20);
    RunSeconds(0.5);
    EXPECT_EQ(MinigameScene(), "Minigame_LVL_TIC_TAC_TOE");
    EXPECT_FALSE(GM()->IsLevelLoading());
    EXPECT_EQ(GM()->GameStateController()->CurrentGameState, GameState::LOBBY);
    // The normal bar belongs to LOBBY, which the loaded level's registration has entered.
    EXPECT_TRUE(Ui()->uiInGameNormal->IsShow());
    RunSeconds(1.0);
    EXPECT_FALSE(Ui()->Loading->IsCovering());

    GM()->LoadHome();
    RunSeconds(0.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_EQ(GM()->levelNow, 20);  // home leaves the last minigame and the state as they were
    EXPECT_EQ(GM()->GameStateController()->CurrentGameState, GameState::LOBBY);

    // Replay needs no argument: it uses the minigame number that going home left in place.
    GM()->LoadLevelReplay();  // replays the minigame last played
    RunSeconds(1.0);
    EXPECT_EQ(MinigameScene(), "Minigame_LVL_TIC_TAC_TOE");
}

TEST_F(GameManagerTest, ReplayWithAMinigameLoadedUnloadsItFirst) {
    Launch(LEVEL_NAME::LVL_LUDO);
    RunSeconds(1.0);
    // Cleared by hand, and the load is called directly instead of through Launch, so the value
    // found at the end can only come from the manager itself.
    GM()->CurrentMinigamePlaying = LEVEL_NAME::NONE;
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_KNIFE_HIT));
    RunSeconds(1.5);
    // Two scenes are the master and one minigame; a third would mean that the earlier one was not
    // unloaded.
    EXPECT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(MinigameScene(), "Minigame_LVL_KNIFE_HIT");
    EXPECT_EQ(GM()->CurrentMinigamePlaying,
              LEVEL_NAME::LVL_KNIFE_HIT);  // set again once the unload completed
}

TEST_F(GameManagerTest, BarRulesOfTheLobbyState) {
    struct Case {
        LEVEL_NAME level;
        TypeLevelPlay play;
        bool normalBar, challengeBar;
    };
    const Case cases[] = {
        {LEVEL_NAME::LVL_LUDO, TypeLevelPlay::NORMAL, true, false},
        // The soccer shows the normal bar from its own hub's first frame, not from the core's lobby state.
        {LEVEL_NAME::LVL_SOCCER_WC, TypeLevelPlay::NORMAL, true, false},
        {LEVEL_NAME::LVL_PERFECT_PITCH, TypeLevelPlay::NORMAL, false, false},
        {LEVEL_NAME::LVL_SOCCER_WC, TypeLevelPlay::CHALLENGE, false, true},
    };
    for (const Case& c : cases) {
        // Both bars are hidden by hand first, since one left over from the previous case would
        // look like a correct answer.
        Ui()->uiInGameNormal->Show(false, false);
        Ui()->uiInGameChallenge->Show(false, false);
        Launch(c.level, c.play);
        // Later cases also have to unload the previous minigame, which is why the wait is longer
        // than for a first launch.
        RunSeconds(1.5);
        EXPECT_EQ(Ui()->uiInGameNormal->IsShow(), c.normalBar) << ToString(c.level);
        EXPECT_EQ(Ui()->uiInGameChallenge->IsShow(), c.challengeBar) << ToString(c.level);
    }
    // The minigames with a bar of their own get no normal bar when the lobby state is entered.
    for (LEVEL_NAME own :
         {LEVEL_NAME::LVL_CUT_CHALLENGE, LEVEL_NAME::LVL_SCREAM_CHICKEN, LEVEL_NAME::LVL_LUDO}) {
        GM()->typeLevelPlay = TypeLevelPlay::NORMAL;
        GM()->levelNow = static_cast<int>(own);
        Ui()->uiInGameNormal->Show(false, false);
        // The detour through IN_GAME makes the next change a real entry into LOBBY, with no scene
        // load involved.
        GM()->GameStateController()->ChangeState(GameState::IN_GAME);
        GM()->GameStateController()->ChangeState(GameState::LOBBY);
        RunFrames(2);
        EXPECT_EQ(Ui()->uiInGameNormal->IsShow(), own == LEVEL_NAME::LVL_LUDO) << ToString(own);
    }
}

// Each registration enters LOBBY again; in challenge play each entry sends its level start.
TEST_F(GameManagerTest, EveryRegistrationReentersTheLobby) {
    RunSeconds(2.0);  // the analytics hub is up
    // Only the difference is compared, so level starts sent earlier do not matter.
    size_t starts = Events("corvid_level_start").size();
    Launch(LEVEL_NAME::LVL_LUDO, TypeLevelPlay::CHALLENGE);
    RunSeconds(1.5);
    EXPECT_EQ(Events("corvid_level_start").size(), starts + 1);
    // The state is already LOBBY and would look the same either way. Hiding the bar makes a second
    // entry visible, because only that entry shows it again.
    Ui()->uiInGameChallenge->Show(false, false);
    // Adding the component is enough to register it, and the registration takes effect during the
    // next frame.
    E().CreateObject("Probe")->AddComponent<ProbeLevelManager>();
    RunFrames(1);
    EXPECT_EQ(GM()->GameStateController()->CurrentGameState, GameState::LOBBY);
    EXPECT_TRUE(Ui()->uiInGameChallenge->IsShow());
    EXPECT_EQ(Events("corvid_level_start").size(), starts + 2);
}

// IN_GAME starts the registered level; leaving it fades the music out over a second and stops it.
TEST_F(GameManagerTest, InGameStartsTheLevelAndItsEndFadesTheMusic) {
    Launch(LEVEL_NAME::LVL_LUDO);
    RunSeconds(1.5);
    auto* probe = E().CreateObject("Probe")->AddComponent<ProbeLevelManager>();
    RunFrames(1);
    // The probe has replaced the minigame's own level manager, so the start below reaches the
    // counter.
    ASSERT_EQ(GM()->GetLevelManager(), probe);
    GM()->StartLevel();
    EXPECT_EQ(probe->starts, 1);
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    sound->PlayBGM(0);
    RunFrames(2);
    ASSERT_TRUE(sound->bgMusic->isPlaying());
    GM()->EndLevel(LevelResult::Lose);
    RunSeconds(0.5);
    // Halfway through the fade the track still plays, but its volume has clearly dropped.
    EXPECT_TRUE(sound->bgMusic->isPlaying());
    EXPECT_LT(sound->bgMusic->volume, 0.9f);
    // Together 1.2 seconds have passed, a little more than the fade lasts.
    RunSeconds(0.7);
    EXPECT_FALSE(sound->bgMusic->isPlaying());
    // Ending the level must not start it again.
    EXPECT_EQ(probe->starts, 1);
}

TEST_F(GameManagerTest, MakeUpScenesCloseTheLoadingScreenThemselves) {
    Launch(LEVEL_NAME::LVL_MAKE_UP_HUMAN);
    RunSeconds(2.0);
    EXPECT_EQ(MinigameScene(), "Minigame_LVL_MAKE_UP_HUMAN");
    // The scene's own manager closes it once its level list is up.
    EXPECT_FALSE(Ui()->Loading->IsCovering());
    ASSERT_NE(E().Find("MakeUpCanvas/UILevelMakeUp"), nullptr);
}

TEST_F(GameManagerTest, AFailedLoadClosesTheLoadingScreenAndReturnsHome) {
    // The scene is told to fail, which exercises the way back without damaging real data.
    E().scenes().SetFailingScene("Minigame_LVL_LUDO", true);
    Launch(LEVEL_NAME::LVL_LUDO);
    RunSeconds(2.0);
    // All three matter to the player: a flag or a cover left behind would keep the lobby from
    // being used.
    EXPECT_FALSE(GM()->IsLevelLoading());
    EXPECT_FALSE(Ui()->Loading->IsCovering());
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_TRUE(log_.Contains("failed to load"));
}

TEST_F(GameManagerTest, EndGameOnceThenEndLevelAdvancesTheRecord) {
    Launch(LEVEL_NAME::LVL_LUDO);
    RunSeconds(1.0);
    LevelManager* lm = GM()->GetLevelManager();
    ASSERT_NE(lm, nullptr);
    lm->EndGame(LevelResult::Win);
    // The first result stands. The second request is logged and dropped, so the win is not turned
    // into a loss.
    lm->EndGame(LevelResult::Lose);
    EXPECT_TRUE(
        log_.Contains("Level has already ended with result $Win but another request for result $Lose"));
    // The end of a level arrives after a short delay, so neither the state nor the record is read
    // at once.
    RunSeconds(0.6);
    EXPECT_EQ(GM()->GameStateController()->CurrentGameState, GameState::END_GAME);
    // The win moved the display level from 1 to 2, and it moved once although the end was
    // requested twice.
    EXPECT_EQ(GM()->DataLevel()->DisplayLevel(), 2);
}

// A win and a loss each have their own event and sound, while Failed has neither. Both kinds are
// counted in every case, so a wrong event beside the right one is noticed too.
TEST_F(GameManagerTest, TheEndOfALevelSendsItsLevelEventAndPlaysItsJingle) {
    struct Case {
        LevelResult result;
        const char* event;  // the level event the backend receives, if any
        const char* jingle;
    };
    const Case cases[] = {{LevelResult::Win, "corvid_level_win", "win"},
                          {LevelResult::Lose, "corvid_level_lose", "lose"},
                          {LevelResult::Failed, nullptr, nullptr}};
    RunSeconds(2.0);  // the analytics hub is up
    auto& audio = E().System<engine::AudioSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.result));
        Launch(LEVEL_NAME::LVL_LUDO);
        RunSeconds(1.0);
        // Fetched anew for every case, because going home unloads the scene that held the previous
        // one.
        LevelManager* lm = GM()->GetLevelManager();
        ASSERT_NE(lm, nullptr);
        // Events and sound starts add up across the cases, so each is counted before the end and
        // compared by its increase.
        size_t wins = testsupport::BackendEvents(dataFolder(), "corvid_level_win").size();
        size_t loses = testsupport::BackendEvents(dataFolder(), "corvid_level_lose").size();
        int winJingles = audio.CountStarts("win"), loseJingles = audio.CountStarts("lose");
        lm->EndGame(c.result);
        RunSeconds(0.6);
        ASSERT_EQ(GM()->GameStateController()->CurrentGameState, GameState::END_GAME);
        auto winEvents = testsupport::BackendEvents(dataFolder(), "corvid_level_win");
        auto loseEvents = testsupport::BackendEvents(dataFolder(), "corvid_level_lose");
        bool isWin = c.event && std::string(c.event) == "corvid_level_win";
        bool isLose = c.event && std::string(c.event) == "corvid_level_lose";
        EXPECT_EQ(winEvents.size(), wins + (isWin ? 1 : 0));
        EXPECT_EQ(loseEvents.size(), loses + (isLose ? 1 : 0));
        // The check for an empty list keeps the access to the last event valid when the count
        // above has already failed.
        if (isLose && !loseEvents.empty()) {
            EXPECT_EQ(loseEvents.back()["params"]["reason"], "stuck_level");
        }
        EXPECT_EQ(audio.CountStarts("win"), winJingles + (isWin ? 1 : 0));
        EXPECT_EQ(audio.CountStarts("lose"), loseJingles + (isLose ? 1 : 0));
        // Going home closes the minigame, so the next case begins from the lobby like the first.
        GM()->LoadHome();
        RunSeconds(1.0);
    }
}

// Durations are rounded to hundredths before the lookup: 0.499 and 0.504 both become 0.50 and
// share one object, so the addresses are equal. 0.125 lies exactly between two steps and goes to
// 0.12.
TEST_F(GameManagerTest, YieldersShareOneWaitPerRoundedDuration) {
    const auto* a = &Yielders::Get(0.5f);
    EXPECT_EQ(&Yielders::Get(0.499f), a);
    EXPECT_EQ(&Yielders::Get(0.504f), a);
    EXPECT_NE(&Yielders::Get(0.2f), a);
    EXPECT_FLOAT_EQ(Yielders::Get(0.125f).duration(), 0.12f);  // ties go to even
}

TEST_F(GameManagerTest, CameraShakeReturnsExactlyToItsPosition) {
    CameraShake* shake = GM()->cameraShake.get();
    ASSERT_NE(shake, nullptr);
    engine::Vector3 start = shake->transform()->localPosition();
    shake->Shake();
    RunFrames(3);
    // A moved camera proves that the shake was running; without it the final comparison would also
    // pass for a shake that did nothing.
    EXPECT_NE(shake->transform()->localPosition(), start);
    RunSeconds(0.5);
    // The comparison is exact, without a tolerance, so that repeated shakes cannot let the camera
    // drift.
    EXPECT_EQ(shake->transform()->localPosition(), start);
}

}  // namespace
