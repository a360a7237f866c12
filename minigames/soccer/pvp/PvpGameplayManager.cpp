/*
 * Runs one turn-based match from building the arena to the result screen, as a state machine of
 * lobby, ingame and endgame. BuildMatch wires the score keeper and turn manager, creates the level
 * and enters the lobby; the camera tour started by IntroduceMap leads to ingame. There the turn
 * manager drives play and reaches the scene through hooks and turn callbacks. Its endgame hook
 * stores the result and switches to endgame, from which AddTime can return to play.
 */
#include "minigames/soccer/pvp/PvpGameplayManager.h"

#include <limits>
#include <memory>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/DataTextureSkin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/campaign/BoosterManager.h"
#include "minigames/soccer/hub/CameraControllerNew.h"
#include "minigames/soccer/hub/D_VisualConfig.h"
#include "minigames/soccer/hub/FeelManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoundController.h"
#include "minigames/soccer/pvp/PvpCollisionHandler.h"
#include "minigames/soccer/pvp/PvpProjectile.h"
#include "minigames/soccer/pvp/PvpScreens.h"
#include "minigames/soccer/pvp/Pvp_Baller.h"
#include "minigames/soccer/pvp/Pvp_Enemy.h"
#include "minigames/soccer/pvp/Pvp_Goal.h"
#include "minigames/soccer/pvp/Pvp_LevelManager.h"
#include "minigames/soccer/pvp/Pvp_MatchRecord.h"
#include "minigames/soccer/pvp/Pvp_Player.h"
#include "minigames/soccer/pvp/Pvp_Sizer.h"
#include "minigames/soccer/pvp/Pvp_Stadium.h"
#include "minigames/soccer/pvp/UiPvpChooseTeam.h"
#include "services/analytics/SDKManager.h"

namespace Pelican::VintorSoccer {

namespace {

SimpleLevelMenuManager* Hub() {
    return SimpleLevelMenuManager::Instance();
}

// Null when there is no hub, so callers check the camera before they move it.
CameraControllerNew* Cam() {
    SimpleLevelMenuManager* hub = Hub();
    return hub ? hub->MainCamera() : nullptr;
}

FeelManager* Feel() {
    SimpleLevelMenuManager* hub = Hub();
    return hub ? hub->FeelManager() : nullptr;
}

// Accepts null, so call sites need no check for a screen the scene lacks.
void Show(UICanvas* screen, bool on, bool animated = true) {
    if (screen) screen->Show(on, animated);
}

int PvpEventLevel(engine::Engine& engine) {
    return engine.prefs().GetIntInRange(SimpleLevelMenuManager::kPvpLevelKey, 1, 1,
                                        engine::PreferenceStore::kMaxCount);
}

// More than a getter: it also sets the mode as the game manager's current one. The ending calls it
// before it sends the win or lose event.
std::string PvpSubMode() {
    std::string mode = SimpleLevelMenuManager::SubMode("pvp");
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->SetCurrentSubModePlaying(mode);
    return mode;
}

// Base of the three states, with empty handlers so that each overrides just what it needs. The raw
// match pointer holds because the manager owns its states.
class Pvp_State : public Quillo::BaseState<GameplayState> {
public:
    Pvp_State(GameplayState key, PvpGameplayManager* m) : BaseState(key), match(m) {}
    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnFixedUpdate() override {}
    // Answers with its own key, so a state does not ask for a change here; changes are made
    // through TransitionToState.
    GameplayState GetNextState() override { return StateKey; }

protected:
    PvpGameplayManager* match;
};

}  // namespace

// The versus screen for 3 s, then the flag choice; the camera tour that follows ends the lobby.
class Pvp_LobbyState : public Pvp_State {
public:
    explicit Pvp_LobbyState(PvpGameplayManager* m) : Pvp_State(GameplayState::LOBBY, m) {}

    void OnEnter() override {
        Pvp_MatchRecord::StartMatch();
        engine::Random& random = match->engine().random();
        std::string name = Pvp_MatchRecord::DrawOpponentName(random);
        SimpleLevelMenuManager* hub = Hub();
        // The hub's skin table is used when it has one, otherwise the built-in default.
        const Pelican::DataTextureSkin& skins =
            hub && hub->DataTextureSkin ? *hub->DataTextureSkin : Pelican::DataTextureSkin::Default();
        int hair = skins.GetRandomSkinIndex(TypeEquipment::Hair);
        int color = D_VisualConfig::Default().GetRandomColorIndex();
        // The drawn look is saved even when the arena has no rival to dress, and the same two
        // indexes go to his sizer below.
        Pelican::PlayerDataManager::SetPvpEnemyHairIndex(hair);
        Pelican::PlayerDataManager::SetPvpEnemyHairColorIndex(color);
        if (match->enemy && match->enemy->Sizer()) match->enemy->Sizer()->TakeOpponentLook(hair, color);
        if (UiPvpLobby* lobby = match->screens.lobby.get()) {
            if (lobby->enemyName) lobby->enemyName->setText(name);
            if (lobby->playerName) lobby->playerName->setText("YOU");
            lobby->Show(true, true);
        }
        if (hub) hub->SetGameState(SimpleLevelMenuManager::SimpleGameState::PvpLobby);
        match->StartCoroutine(DelayIntro(match));
    }

    // Static, with the match passed as a Ref: the coroutine keeps its own copy and checks after
    // each timed wait that the match still exists. It waits a frame and 3 s, hides the versus
    // screen, and shows the flag choice a frame later.
    static engine::Routine DelayIntro(engine::Ref<PvpGameplayManager> m) {
        co_await engine::NextFrame();
        co_await engine::WaitSeconds(3.0f);
        if (!m) co_return;
        Show(m->screens.lobby.get(), false);
        co_await engine::NextFrame();
        if (!m) co_return;
        // The state stays LOBBY after this; the step to INGAME is made at the end of the camera
        // tour.
        Show(m->screens.chooseTeam.get(), true);
    }
};

// The turns (run by the turn manager) and what the scene shows and moves for them.
class Pvp_IngameState : public Pvp_State {
public:
    // The callbacks are added in the constructor because OnEnter runs again after AddTime; adding
    // them there would run every turn step twice. They capture this, so the state object must live
    // as long as the turn manager calls them.
    explicit Pvp_IngameState(PvpGameplayManager* m) : Pvp_State(GameplayState::INGAME, m) {
        Pvp_TurnManager& turns = match->TurnManager();
        turns.OnTurnEnter.push_back([this](TypeTurn t) { TurnEnter(t); });
        turns.OnTurnExit.push_back([this](TypeTurn t) { TurnExit(t); });
        turns.OnTurnUpdate.push_back([this](TypeTurn t) { TurnUpdate(t); });
    }

    // Cleared on each entry, so play resumed with added time gets a kick-off whistle again.
    bool isFirstWhistle = false;

    void OnEnter() override {
        if (SimpleLevelMenuManager* hub = Hub())
            hub->SetGameState(SimpleLevelMenuManager::SimpleGameState::PvpInGame);
        // The player takes the first turn, both at kick-off and when play resumes after an ending.
        match->TurnManager().InitializeTurn(TypeTurn::PLAYER);
        Show(match->screens.ingame.get(), true);
        Show(match->screens.timer.get(), true);
        isFirstWhistle = false;
        SoundController::Play(GameSound::STD_LOOP);
    }
    void OnExit() override { Show(match->screens.timer.get(), false); }
    void OnUpdate() override { match->TurnManager().UpdateInGame(match->engine().time().deltaTime); }
    // Runs after the frame's updates, so the flip check sees the aim and positions they left.
    void OnLateUpdate() override {
        if (match->player) match->player->CheckFlip();
        if (match->enemy) match->enemy->CheckFlip();
    }

    // Reached through the turn manager's onCameraArrived hook. The booster check runs on each
    // arrival, the whistle only on the first one since OnEnter.
    void CameraArrived() {
        if (BoosterManager* boosters = BoosterManager::Instance()) boosters->CheckBooster();
        Show(match->screens.booster.get(), true);
        if (!isFirstWhistle) {
            SoundController::Play(GameSound::KO_WHISTLE);
            isFirstWhistle = true;
        }
    }

private:
    // Prepares the side whose turn begins: one more ball, its visual, the minimap, the turn badge
    // and the goal check. A turn of another kind, or a missing kicker, changes nothing.
    void TurnEnter(TypeTurn t) {
        Pvp_Player* player = match->player.get();
        Pvp_Enemy* enemy = match->enemy.get();
        if (t == TypeTurn::PLAYER && player) {
            // The cameraSpeed hook reports infinity until LateUpdate measures again, so a low
            // speed left from before the turn cannot be taken for a camera at rest.
            match->cameraSpeed = std::numeric_limits<float>::infinity();
            if (Pvp_Baller* b = player->Baller()) {
                b->IncreaseAmmo(1);
                b->ToggleBallVisual(true);
            }
            if (match->minimap) match->minimap->SetActive(true);
            Show(match->screens.playerTurn.get(), true);
            if (UiPvpIngame* bar = match->screens.ingame.get()) bar->ToggleBtnHome(true);
            // A player left of his own goal's centre stands behind it and would kick into its
            // back, so the goal is switched off for the turn. With the centre at x -9, a kicker at
            // -10 switches it off and one at -6 does not.
            if (match->playerGoal && player->transform()->position().x < match->playerGoal->Center().x)
                match->playerGoal->ToggleAvailable(false);
        } else if (t == TypeTurn::ENEMY && enemy) {
            if (Pvp_Baller* b = enemy->Baller()) {
                b->IncreaseAmmo(1);
                b->ToggleBallVisual(true);
            }
            // Forgets the rival's last ball, so BallInPlay cannot return it before a new one is
            // set.
            enemy->SetCurrentBall(nullptr);
            if (match->minimap) match->minimap->SetActive(true);
            Show(match->screens.enemyTurn.get(), true);
            // Mirror of the player's check: this goal is on the right, so the rival is behind it
            // when his x is larger.
            if (match->enemyGoal && enemy->transform()->position().x > match->enemyGoal->Center().x)
                match->enemyGoal->ToggleAvailable(false);
            if (Pvp_EnemyBoosterManager* boosters = match->enemyBoosters.get())
                enemy->EnemyAction(match->TurnManager(), *boosters);
        }
    }

    void TurnExit(TypeTurn t) {
        if (t == TypeTurn::PLAYER) {
            if (match->minimap) match->minimap->SetActive(false);
            Show(match->screens.playerTurn.get(), false);
            Show(match->screens.playerInfo.get(), false, false);
            Show(match->screens.booster.get(), false);
            if (match->player && match->player->Baller()) match->player->Baller()->ToggleBallVisual(false);
        } else if (t == TypeTurn::ENEMY) {
            if (match->minimap) match->minimap->SetActive(false);
            Show(match->screens.enemyTurn.get(), false);
            if (match->enemy && match->enemy->Baller()) match->enemy->Baller()->ToggleBallVisual(false);
        } else {
            // Other turns, such as WAIT, have nothing here to take down, so they also skip the
            // sound stop and the goal delay below.
            return;
        }
        if (SoundController* sound = SoundController::Instance()) sound->StopSound(GameSound::WARNING_TIMER);
        // A goal switched off for a kicker behind it stays off for another second and a frame,
        // which gives the ball time to pass.
        match->StartCoroutine(match->DelayTurnOnGoal(1.0f));
    }

    void TurnUpdate(TypeTurn t) {
        CameraControllerNew* cam = Cam();
        const D_PvpConfig& config = match->DataConfig();
        Pvp_TurnManager& turns = match->TurnManager();
        if (t == TypeTurn::PLAYER && match->player) {
            Pvp_Player* player = match->player.get();
            float z = config.ingamePlayerFocusOffset.z;
            // Control input is read only while the turn is counting, so the player cannot aim
            // before that.
            if (turns.IsCounting()) {
                player->UpdateControl();
                // Full force moves the camera back by 2: with the default offset of 10, 100
                // percent gives 12 and 50 percent gives 11.
                if (player->IsTouch()) z += player->ForcePercentage() * 2.0f / 100.0f;
            }
            if (cam)
                cam->LerpCam(player->transform()->position(), config.ingamePlayerFocusOffset.y, z,
                             match->camSpeed);
            if (UiPvpTurn* badge = match->screens.playerTurn.get(); badge && turns.IsCounting())
                badge->DisplayTimer(turns.TurnTimeLeft());
        } else if (t == TypeTurn::ENEMY && match->enemy) {
            if (cam)
                cam->LerpCam(match->enemy->transform()->position(), config.ingamePlayerFocusOffset.y,
                             config.ingamePlayerFocusOffset.z, match->camSpeed);
            if (UiPvpTurn* badge = match->screens.enemyTurn.get()) badge->DisplayTimer(turns.TurnTimeLeft());
        } else if (t == TypeTurn::WAIT) {
            // Between turns the camera follows the last kicker's ball. Once that ball is back in
            // its pool this is null and the camera gets no new target.
            PvpProjectile* ball = match->BallInPlay();
            if (cam && ball) cam->LerpCamFixedUpdate(ball->transform()->position(), 1.0f, 20.0f, 10.0f);
        }
        // Outside the branches, so the match clock display is refreshed during WAIT as well.
        if (UiPvpTimer* clock = match->screens.timer.get()) clock->UpdateTimerDisplay(turns.MatchTimeLeft());
    }
};

// The result: the close-up, the counters and events, then the shared win or lose screen.
class Pvp_EndgameState : public Pvp_State {
public:
    explicit Pvp_EndgameState(PvpGameplayManager* m) : Pvp_State(GameplayState::ENDGAME, m) {}

    void OnEnter() override {
        match->TurnManager().EndMatch();
        Show(match->screens.ingame.get(), false);
        Show(match->screens.booster.get(), false);
        Show(match->screens.playerInfo.get(), false, false);
        Show(match->screens.playerTurn.get(), false, false);
        Show(match->screens.enemyTurn.get(), false, false);
        if (SoundController* sound = SoundController::Instance()) sound->StopSound(GameSound::STD_LOOP);
        SoundController::Play(GameSound::FT_WHISTLE);
        // The match can end in the middle of an aim, which would otherwise leave the camera
        // shaking and the trajectory drawn.
        if (FeelManager* feel = Feel()) feel->StopFeedback(TypeFeedback::AIMING_CAMERA_SHAKE);
        if (match->player) match->player->DisableTrajectory();
        // Read once and passed on by value, so the match record and the result screen are given
        // the same result.
        LevelResult result = match->GetLevelResult();
        Pvp_MatchRecord::FinishMatch(result);
        // The handle lets AddTime stop the ending before it reports.
        match->endRoutine = match->StartCoroutine(Endgame(match, result));
    }

    // Waits a frame, moves the camera to the player for 2 s, undoes a size booster, poses the
    // player, and after another 1.5 s sends the event and opens the screen. The match is checked
    // again after every wait, and stopping the routine before the last one ends means nothing is
    // reported.
    static engine::Routine Endgame(engine::Ref<PvpGameplayManager> m, LevelResult result) {
        co_await engine::NextFrame();
        if (!m) co_return;
        const D_PvpConfig& config = m->DataConfig();
        if (CameraControllerNew* cam = Cam(); cam && m->player)
            cam->TweenMoveCam(m->player->transform()->position(), config.endgamePlayerFocusOffset.y,
                              config.endgamePlayerFocusOffset.z, 2.0f, engine::Ease::InBack);
        co_await engine::WaitSeconds(2.0f);
        if (!m) co_return;
        // A player still enlarged shrinks before the pose. Only then is the extra second spent, so
        // at normal speed the ending takes about 4.5 s instead of 3.5 s.
        if (Pvp_Sizer* sizer = m->player ? m->player->Sizer() : nullptr;
            sizer && sizer->CurrentTypeSize() != TypeSize::SHORT) {
            sizer->ChangeType(TypeSize::SHORT);
            co_await engine::WaitSeconds(1.0f);
            if (!m) co_return;
        }
        // The kicker jumps for joy after a win and drops to the grass after a loss; a draw shows neither.
        if (result == LevelResult::Win && m->player) {
            engine::Vector3 at = m->player->transform()->position();
            m->player->transform()->setPosition(at + engine::Vector3{0, 0.6f, 0});
        } else if (result == LevelResult::Lose && m->player && m->player->Baller()) {
            // Tips each part by 80 degrees about z and keeps its y angle; x is set to 0.
            for (const auto& part : m->player->Baller()->arrFlipObject)
                if (part)
                    part->transform()->setLocalEulerAngles({0, part->transform()->localEulerAngles().y, 80});
        }
        // Any other result, such as a draw, stops here without an event or a result screen. Failed
        // goes on and takes the losing branch below.
        if (result != LevelResult::Win && result != LevelResult::Lose && result != LevelResult::Failed)
            co_return;
        co_await engine::WaitRealtime(1.5f);
        if (!m) co_return;
        std::string mode = PvpSubMode();
        Pelican::SDKManager* sdk = Pelican::SDKManager::Instance();
        SimpleLevelMenuManager* hub = Hub();
        if (result == LevelResult::Win) {
            if (sdk) sdk->WinLevelEvent(PvpEventLevel(m->engine()), mode);
            if (hub) hub->EndLevel(LevelResult::Win);
        } else {
            if (sdk) sdk->LoseLevelEvent(PvpEventLevel(m->engine()), mode, REASON_LOSE::STUCK_LEVEL);
            // The hub gets the exact result, so Failed stays distinct from Lose here although both
            // send the same event and open the same screen.
            if (hub) hub->EndLevel(result);
            if (UILoseNormal* lose = hub ? hub->UIGameLose() : nullptr) lose->Show(true);
        }
    }
};

void PvpGameplayManager::Awake() {
    instance_ = this;
}

void PvpGameplayManager::OnDestroy() {
    turnManager.EndMatch();
    // Empties the slots from index 2 on, the numbers of the two PVP entries in TypeBooster, and
    // leaves slots 0 and 1 alone.
    if (BoosterManager* boosters = BoosterManager::Instance())
        for (size_t i = 2; i < boosters->arrBooster.size(); ++i) boosters->arrBooster[i].reset();
    // The loop plays on the sound controller's own source, so it would go on after this object is
    // gone.
    if (SoundController* sound = SoundController::Instance()) sound->StopSound(GameSound::STD_LOOP);
    if (instance_.get() == this) instance_.reset();
}

// An index outside the list gives an empty path; with the three shipped arenas 0 to 2 are valid.
std::string PvpGameplayManager::LevelPath() const {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(dataConfig->arrLevelPrefab.size())) return {};
    return dataConfig->arrLevelPrefab[static_cast<size_t>(levelIndex)];
}

// LOBBY is also the answer before any state has started, so AddTime does nothing that early.
GameplayState PvpGameplayManager::CurrentState() const {
    auto* state = StateManager::CurrentState();
    return state ? state->StateKey : GameplayState::LOBBY;
}

void PvpGameplayManager::Start() {
    BuildMatch();
}

// The order matters: the score keeper is initialised before the turn manager takes its address,
// and the arena is created before the states, because the lobby dresses the rival as soon as it is
// entered.
void PvpGameplayManager::BuildMatch() {
    if (collisionHandler) collisionHandler->Init();
    secretary.Init();
    engine::Ref<PvpGameplayManager> self(this);
    // The two values passed in are ignored, as the bar's UpdateScore takes no arguments. The
    // stadium blinks only if the score keeper's flag is on at that moment.
    secretary.onScoreChanged = [self](int, int) {
        if (!self) return;
        if (self->stadium && self->secretary.isBlinkOn) self->stadium->ToggleFxBlink(true);
        if (UiPvpIngame* bar = self->screens.ingame.get()) bar->UpdateScore();
    };
    turnManager.Init(&secretary, dataConfig->timeEachMatch, MakeHooks());
    levelIndex =
        Pvp_MatchRecord::ChooseLevel(static_cast<int>(dataConfig->arrLevelPrefab.size()), engine().random());
    // A negative index means no level was chosen, and the short circuit then skips the attempt to
    // create one.
    if (levelIndex < 0 || !InstantiateLevel()) {
        // Nothing to play on: back to the soccer menu.
        if (SimpleLevelMenuManager* hub = Hub()) hub->ReturnToMainMenu();
        // Leaves before InitializeStates, so no lobby starts while the hub goes back to its menu.
        return;
    }
    if (player) {
        // Links a kick to the turn manager, which learns of it before the sound plays.
        player->onKicked = [self] {
            if (!self) return;
            self->turnManager.OnKicked(TypeTurn::PLAYER);
            SoundController::Play(GameSound::BALL_KICK);
        };
    }
    InitializeStates();
    SoundController::Play(GameSound::PVP_START_GAME);
}

// On failure the created object is destroyed again and false is returned, before any of the
// match's level members are set.
bool PvpGameplayManager::InstantiateLevel() {
    const std::string path = LevelPath();
    engine::SceneObject* arena = engine().Instantiate(path);
    Pvp_LevelManager* level = arena ? arena->GetComponent<Pvp_LevelManager>() : nullptr;
    if (!level) {
        engine::Log::Error("[PvpGameplayManager] The level template '" + path + "' has no level manager.");
        if (arena) engine().Destroy(arena);
        return false;
    }
    // Into the match scene, at the arena's place without rotation.
    arena->transform()->SetParent(transform(), true);
    // The arena ends as a root object, so it does not move along with the match's transform.
    arena->transform()->SetParent(nullptr, true);
    arena->transform()->setPosition(kArenaOrigin);
    arena->transform()->setRotation(engine::Quaternion::identity());
    levelManager = level;
    level->Init();
    player = level->Player();
    enemy = level->Enemy();
    playerGoal = level->PlayerGoal();
    enemyGoal = level->EnemyGoal();
    stadium = level->Stadium();
    context = {this, player.get(), enemy.get()};
    // The log line reads the position of all four pieces, so it is skipped if one is missing.
    if (player && enemy && playerGoal && enemyGoal)
        engine::Log::Info(std::string("PVP ARENA ")
                              .append(arena->name())
                              .append(": kickers at ")
                              .append(std::to_string(player->transform()->position().x))
                              .append(" and ")
                              .append(std::to_string(enemy->transform()->position().x))
                              .append(", goals at ")
                              .append(std::to_string(playerGoal->transform()->position().x))
                              .append(" and ")
                              .append(std::to_string(enemyGoal->transform()->position().x)));
    // The minimap belongs to the hub's camera rig and not to the arena. Without a rig it is left
    // unset, and the turn code checks for that.
    if (CameraControllerNew* rig = Cam()) minimap = rig->minimapCam;
    return true;
}

// All three states exist before the first one starts, since constructing the ingame state is what
// registers the turn callbacks.
void PvpGameplayManager::InitializeStates() {
    IsFunctioning = true;
    States[GameplayState::LOBBY] = std::make_unique<Pvp_LobbyState>(this);
    States[GameplayState::INGAME] = std::make_unique<Pvp_IngameState>(this);
    States[GameplayState::ENDGAME] = std::make_unique<Pvp_EndgameState>(this);
    StartWith(GameplayState::LOBBY);
}

// The turn manager acts on the scene through these callbacks. Those that need the match hold a Ref
// and fall back to a neutral answer when it is gone: speed 0, false, or zero velocity.
Pvp_TurnManager::Hooks PvpGameplayManager::MakeHooks() {
    engine::Ref<PvpGameplayManager> self(this);
    Pvp_TurnManager::Hooks h;
    h.cameraSpeed = [self] { return self ? self->cameraSpeed : 0.0f; };
    h.onCameraArrived = [self] {
        if (!self) return;
        // The cast gives null while no ingame state has been created, and the arrival is then
        // ignored.
        if (auto* ingame = dynamic_cast<Pvp_IngameState*>(self->States[GameplayState::INGAME].get()))
            ingame->CameraArrived();
    };
    // Turns an aim still held into a release. The trajectory is hidden in either case; without a
    // touch the answer is false, otherwise it is whatever OnControlUp returns.
    h.releaseHeldAim = [self] {
        if (!self || !self->player) return false;
        Pvp_Player* p = self->player.get();
        p->DisableTrajectory();
        if (!p->IsTouch()) return false;
        p->SetIsTouch(false);
        p->SetPlayerState(PlayerState::IDLE);
        return p->OnControlUp();
    };
    // Ends the aim of one side. The rival only needs his state reset, while the player's
    // trajectory must be hidden too; the aiming shake stops for either side.
    h.stopKicker = [self](TypeTurn side) {
        if (!self) return;
        if (side == TypeTurn::ENEMY && self->enemy) self->enemy->state = PlayerState::IDLE;
        if (side == TypeTurn::PLAYER && self->player) {
            self->player->SetPlayerState(PlayerState::IDLE);
            self->player->DisableTrajectory();
        }
        if (FeelManager* feel = Feel()) feel->StopFeedback(TypeFeedback::AIMING_CAMERA_SHAKE);
    };
    h.ballVelocity = [self] {
        PvpProjectile* ball = self ? self->BallInPlay() : nullptr;
        engine::Rigidbody2D* body = ball ? ball->Rb() : nullptr;
        // No ball or no body reads as zero velocity, the same as a ball at rest.
        if (!body) return engine::Vector3{};
        engine::Vector2 v = body->velocity();
        return engine::Vector3{v.x, v.y, 0};
    };
    h.freezeBall = [self] {
        if (PvpProjectile* ball = self ? self->BallInPlay() : nullptr) ball->FreezeBall();
    };
    h.removeBallInPlay = [self] {
        if (!self) return;
        // Fetched once and kept, because BallInPlay no longer returns the ball after RemoveSelf
        // has made it inactive.
        PvpProjectile* ball = self->BallInPlay();
        if (ball) {
            // The puff is spawned first, while the ball's position is still where it came to rest.
            self->dataVfx.Spawn(Pvp_TypeFx::SMOKE_WHITE_BLAST, ball->transform()->position());
            ball->RemoveSelf();
        }
        // Runs even when no ball was found: a pooled ball that is activated again would otherwise
        // still count as this kicker's.
        if (self->turnManager.PrevTurn() == TypeTurn::ENEMY) {
            if (self->enemy) self->enemy->SetCurrentBall(nullptr);
        } else if (self->player) {
            self->player->SetCurrentBall(nullptr);
        }
    };
    h.playWarning = [] { SoundController::Play(GameSound::WARNING_TIMER); };
    h.playWhistle = [] { SoundController::Play(GameSound::KO_WHISTLE); };
    h.endgame = [self](LevelResult r) {
        if (self) self->Endgame(r);
    };
    return h;
}

// The ball belongs to the side of the previous turn, since it flies after that turn has ended: in
// a WAIT after the rival's turn this is the rival's ball. Any other previous turn gives the
// player's.
PvpProjectile* PvpGameplayManager::BallInPlay() const {
    PvpProjectile* ball = nullptr;
    if (turnManager.PrevTurn() == TypeTurn::ENEMY)
        ball = enemy ? enemy->CurrentBall() : nullptr;
    else
        ball = player ? player->CurrentBall() : nullptr;
    // A ball back in its pool is out of play.
    return ball && ball->gameObject()->activeSelf() ? ball : nullptr;
}

void PvpGameplayManager::Update() {
    StateManager::Update();
}

// Measures the camera speed for the turn manager's hook, after the states have done their own late
// update.
void PvpGameplayManager::LateUpdate() {
    StateManager::LateUpdate();
    CameraControllerNew* cam = Cam();
    engine::VirtualCamera* live = cam ? cam->CurrentCamera() : nullptr;
    if (!live) return;
    engine::Vector3 now = live->transform()->position();
    float dt = engine().time().deltaTime;
    // The first frame has no earlier position and a paused frame has a time step of 0, so the old
    // speed is kept in both cases. A move of 0.5 units in 0.02 s gives 25 units a second.
    if (hasLastCamPos && dt > 0.0f) cameraSpeed = (now - lastCamPos).magnitude() / dt;
    lastCamPos = now;
    hasLastCamPos = true;
}

void PvpGameplayManager::FixedUpdate() {
    StateManager::FixedUpdate();
}

void PvpGameplayManager::Endgame(LevelResult result) {
    // A second report during the ending would otherwise record the result again and start another
    // ending routine.
    if (CurrentState() == GameplayState::ENDGAME) return;
    // Stored before the transition, because the endgame state asks for the result as soon as it is
    // entered.
    levelResult = result;
    TransitionToState(GameplayState::ENDGAME);
}

// Works only from the ending; during normal play the call changes nothing.
void PvpGameplayManager::AddTime(float seconds) {
    if (CurrentState() != GameplayState::ENDGAME) return;
    // The ending in progress stops: the match plays on and reports when it ends again.
    StopCoroutine(endRoutine);
    // The time is set before the match resumes. INGAME is entered last, as its OnEnter starts the
    // player's turn.
    turnManager.SetTimeEachMatch(seconds);
    turnManager.ResumeMatch();
    TransitionToState(GameplayState::INGAME);
}

void PvpGameplayManager::IntroduceMap() {
    // A second call during the tour would start a second routine whose camera moves compete with
    // the first, and both would switch the state.
    if (touring || CurrentState() != GameplayState::LOBBY) return;
    touring = true;
    StartCoroutine(WaitForLoadingScreenAndIntroduceMap());
}

// Visits the rival, his goal, the player and the player's goal. Each move takes 1 s and the waits
// are 2, 1.5, 2 and 1.5 s, so the tour lasts about 7 s and the camera rests briefly at each stop.
// A missing piece skips its move but not its wait.
engine::Routine PvpGameplayManager::WaitForLoadingScreenAndIntroduceMap() {
    co_await engine::NextFrame();
    engine::Log::Info("CAMERA INTRODUCE");
    CameraControllerNew* cam = Cam();
    auto tour = [cam](engine::Vector3 at) {
        if (cam) cam->TweenMoveCam(at, 1.0f, 12.0f, 1.0f, engine::Ease::OutQuad);
    };
    if (enemy) tour(enemy->transform()->position());
    co_await engine::WaitSeconds(2.0f);
    if (enemyGoal) tour(enemyGoal->Center());
    co_await engine::WaitSeconds(1.5f);
    if (player) tour(player->transform()->position());
    co_await engine::WaitSeconds(2.0f);
    if (playerGoal) tour(playerGoal->Center());
    co_await engine::WaitSeconds(1.5f);
    co_await engine::NextFrame();
    TransitionToState(GameplayState::INGAME);
}

// Started when a player or rival turn ends. It switches both goals on without asking which one
// TurnEnter had switched off.
engine::Routine PvpGameplayManager::DelayTurnOnGoal(float seconds) {
    co_await engine::WaitSeconds(seconds);
    co_await engine::NextFrame();
    if (playerGoal) playerGoal->ToggleAvailable(true);
    if (enemyGoal) enemyGoal->ToggleAvailable(true);
}

}  // namespace Pelican::VintorSoccer
