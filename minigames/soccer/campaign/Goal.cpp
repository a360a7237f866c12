/*
 * Detects a goal and runs the celebration up to the win. Init must come first: it links the level,
 * the hub and the ball registry and draws the opponent's flag. A ball entering the zone is
 * remembered, and its exit locks the level as ending and starts the EndgameWin routine, which
 * finally calls EndGame on the level.
 */
#include "minigames/soccer/campaign/Goal.h"

#include <algorithm>

#include "core/data/PlayerDataManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "minigames/soccer/campaign/AimingDisplayer.h"
#include "minigames/soccer/campaign/CollisionManager.h"
#include "minigames/soccer/campaign/GoalFlag.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/Projectile.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/FeelManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoundController.h"

namespace Pelican::VintorSoccer {

// Draws from a range one shorter than the catalogue and steps over the player's flag. With 5 flags
// and player flag 2 the draw is 0 to 3: 0 and 1 stand, 2 and 3 become 3 and 4. A player flag
// outside the catalogue excludes nothing, and an empty catalogue gives -1.
int Goal::DrawOpponentFlag(int flagCount, int playerFlag) {
    if (flagCount <= 0) return -1;
    if (flagCount == 1) return 0;
    engine::Engine* e = engine::Engine::Current();
    bool playerListed = playerFlag >= 0 && playerFlag < flagCount;
    int choices = playerListed ? flagCount - 1 : flagCount;
    int i = e ? e->random().Range(0, choices) : 0;
    if (playerListed && i >= playerFlag) ++i;
    return i;
}

void Goal::Init(SingleLobbyManager* singleLobbyManager) {
    lobbyManager = singleLobbyManager;
    gameManager = SimpleLevelMenuManager::Instance();
    collisionManager = singleLobbyManager ? singleLobbyManager->CollisionManager() : nullptr;
    listTriggeredBalls.clear();
    SimpleLevelMenuManager* hub = gameManager.get();
    const Pelican::DataTextureSkin& skins =
        hub && hub->DataTextureSkin ? *hub->DataTextureSkin : Pelican::DataTextureSkin::Default();
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    int mine = data ? data->GetIdEquipSkin(TypeEquipment::Flag) : 0;
    int pick = DrawOpponentFlag(static_cast<int>(skins.flagIcons.size()), mine);
    // An empty catalogue leaves the flag's picture as it was built.
    if (GoalFlag* flag = goalFlag.get(); flag && pick >= 0) {
        flag->ChangeFlag(skins.flagIcons[static_cast<size_t>(pick)]);
        flag->KeepRotation();
    }
    isInit = true;
}

bool Goal::Live() const {
    SimpleLevelMenuManager* hub = gameManager.get();
    SingleLobbyManager* level = lobbyManager.get();
    // A missing hub counts as not loading, but a missing level manager means the goal is not live.
    return isInit && (!hub || !hub->IsLevelLoading) && level && !level->IsEndgaming;
}

void Goal::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!Live() || !collisionManager || !collisionManager->Contains(other)) return;
    // The colliders are kept for comparing and looking up, so the list does not own them.
    listTriggeredBalls.push_back(other);
}

void Goal::OnTriggerExit2D(engine::Collider2D* other) {
    if (!Live()) return;
    auto it = std::find(listTriggeredBalls.begin(), listTriggeredBalls.end(), other);
    if (it == listTriggeredBalls.end()) return;
    // Set before the routine starts, so Live() fails for a second ball leaving the zone and the
    // win is not run twice.
    lobbyManager->IsEndgaming = true;
    Projectile* ball = nullptr;
    // The registry may no longer know the ball; the routine then gets null and uses a point above
    // the goal for its effect.
    if (collisionManager) collisionManager->TryGetValue(other, ball);
    listTriggeredBalls.erase(it);
    StartCoroutine(EndgameWin(ball));
}

// The waits add up to 3.1 seconds before the level is asked for the win. Refs are read again after
// the waits, since the level or hub may have gone meanwhile.
engine::Routine Goal::EndgameWin(engine::Ref<Projectile> ball) {
    SingleLobbyManager* level = lobbyManager.get();
    if (level && level->player) {
        level->player->DisableTrajectory();
        if (AimingDisplayer* aim = level->player->AimingDisplayer()) aim->DisableDisplayer();
    }
    engine().System<engine::PlatformServices>().device().Vibrate(100);
    SoundController::Play(GameSound::SCORE_GOAL);
    engine::Vector3 point = transform()->position() + engine::Vector3{0, 1, 0};
    if (directionalConfettiPrefab) directionalConfettiPrefab(ball ? ball->transform()->position() : point);
    co_await engine::WaitSeconds(0.1f);
    co_await engine::WaitSeconds(1.0f);
    if (blastConfettiPrefab) blastConfettiPrefab(point);
    if (SimpleLevelMenuManager* hub = gameManager.get()) hub->TogglePopupGoal(true);
    SoundController::Play(GameSound::GOAL);
    co_await engine::WaitSeconds(2.0f);
    SimpleLevelMenuManager* hub = gameManager.get();
    if (hub) hub->TogglePopupGoal(false);
    if (hub && hub->FeelManager()) hub->FeelManager()->StopFeedback(TypeFeedback::AIMING_CAMERA_SHAKE);
    if (SingleLobbyManager* lm = lobbyManager.get()) lm->EndGame(LevelResult::Win, 0.25f);
}

}  // namespace Pelican::VintorSoccer
