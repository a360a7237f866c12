#pragma once

#include <functional>

#include "core/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/pvp/D_PvpConfig.h"
#include "minigames/soccer/pvp/D_PvpVFX.h"
#include "minigames/soccer/pvp/Pvp_EnemyBoosterManager.h"
#include "minigames/soccer/pvp/Pvp_Secretary.h"
#include "minigames/soccer/pvp/Pvp_TurnManager.h"
#include "minigames/soccer/pvp/StateManager.h"

class UICanvas;
class PvpProjectile;

namespace Pelican::VintorSoccer {

class PlayerFlag;
class PvpCollisionHandler;
class Pvp_Enemy;
class Pvp_Goal;
class Pvp_LevelManager;
class Pvp_Player;
class Pvp_Stadium;
class UiPlayerInfo;
class UiPvpBooster;
class UiPvpChooseTeam;
class UiPvpIngame;
class UiPvpLobby;
class UiPvpTimer;
class UiPvpTurn;
class Pvp_Timer;
class Ui_PvpWin;
class Ui_PvpLose;
class Ui_PvpDraw;

enum class GameplayState : int { LOBBY = 0, INGAME = 1, ENDGAME = 2 };

class PvpGameplayManager;

// What every state of the match shares: the match and its two kickers, set once the level is built.
struct Pvp_GameplayContext {
    PvpGameplayManager* gameplayManager = nullptr;
    Pvp_Player* player = nullptr;
    Pvp_Enemy* enemy = nullptr;

    PvpGameplayManager* GameplayManager() const { return gameplayManager; }
    Pvp_Player* Player() const { return player; }
    Pvp_Enemy* Enemy() const { return enemy; }
};

// The screens of the match, built with its scene.
struct PvpScreenSet {
    engine::Ref<UiPlayerInfo> playerInfo;
    engine::Ref<UiPvpLobby> lobby;
    engine::Ref<UiPvpChooseTeam> chooseTeam;
    engine::Ref<UiPvpIngame> ingame;
    engine::Ref<UiPvpTimer> timer;
    engine::Ref<UiPvpTurn> playerTurn, enemyTurn;
    engine::Ref<UiPvpBooster> booster;
    // Built hidden; the match itself ends through the shared end screens.
    engine::Ref<Ui_PvpWin> win;
    engine::Ref<Ui_PvpLose> lose;
    engine::Ref<Ui_PvpDraw> draw;
    engine::Ref<UICanvas> indicator;
};

// The root of the turn-based match against the computer footballer. On its first frame it picks an arena
// template (the first for the very first match, then by matches played), builds it, and runs the match
// through LOBBY (versus screen, flag choice, camera tour), INGAME (the turns) and ENDGAME (the result, the
// counters, the events and the shared end screens).
class PvpGameplayManager : public Quillo::StateManager<GameplayState> {
public:
    // Where the match stands its arena in the world, clear of the soccer menu's room.
    static constexpr engine::Vector3 kArenaOrigin{0, 60, 0};

    static PvpGameplayManager* Instance() { return instance_.get(); }

    const D_PvpConfig* dataConfig = &D_PvpConfig::Default();
    PvpScreenSet screens;
    engine::Ref<PvpCollisionHandler> collisionHandler;
    engine::Ref<Pvp_LevelManager> levelManager;
    Pvp_GameplayContext context;
    engine::Ref<Pvp_Player> player;
    engine::Ref<Pvp_Enemy> enemy;
    engine::Ref<Pvp_Goal> playerGoal, enemyGoal;
    engine::Ref<Pvp_Stadium> stadium;
    engine::Ref<PlayerFlag> playerFlag;
    engine::Ref<engine::SceneObject> minimap;
    engine::Ref<Pvp_Timer> timer;
    engine::Ref<Pvp_EnemyBoosterManager> enemyBoosters;
    float camSpeed = 10.0f;
    // The match's effects (the white smoke a removed ball leaves).
    D_PvpVFX dataVfx;

    Pvp_LevelManager* LevelManager() const { return levelManager.get(); }
    const D_PvpVFX& DataVfx() const { return dataVfx; }
    Pvp_TurnManager& TurnManager() { return turnManager; }
    Pvp_Timer* Timer() const { return timer.get(); }
    Pvp_Secretary& Secretary() { return secretary; }
    PvpCollisionHandler* CollisionHandler() const { return collisionHandler.get(); }
    const D_PvpConfig& DataConfig() const { return *dataConfig; }
    LevelResult GetLevelResult() const { return levelResult; }
    int LevelIndex() const { return levelIndex; }
    // The chosen arena template's path (empty before the choice).
    std::string LevelPath() const;
    // The running state's key (LOBBY until the states are set up).
    GameplayState CurrentState() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Endgame(LevelResult result);
    // An ended match plays on: the match clock gets `seconds` in all and INGAME begins again.
    void AddTime(float seconds);
    // The flag choice is over: the camera tours the field, then the match begins.
    void IntroduceMap();
    // The kicker's ball in play: the last ball of the side that kicked last.
    PvpProjectile* BallInPlay() const;
    float CameraSpeed() const { return cameraSpeed; }

private:
    void BuildMatch();
    bool InstantiateLevel();
    void InitializeStates();
    Pvp_TurnManager::Hooks MakeHooks();
    engine::Routine WaitForLoadingScreenAndIntroduceMap();
    engine::Routine DelayTurnOnGoal(float seconds);

    friend class Pvp_LobbyState;
    friend class Pvp_IngameState;
    friend class Pvp_EndgameState;

    static inline engine::Ref<PvpGameplayManager> instance_;
    Pvp_TurnManager turnManager;
    Pvp_Secretary secretary;
    LevelResult levelResult = LevelResult::NotDecided;
    int levelIndex = -1;
    bool touring = false;
    engine::RoutineHandle endRoutine;
    engine::Vector3 lastCamPos;
    bool hasLastCamPos = false;
    float cameraSpeed = 0.0f;
};

}  // namespace Pelican::VintorSoccer
