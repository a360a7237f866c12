/*
 * Prepares an arena for a match: camera first, then the two kickers, the goal positions and the
 * hidden balls. Init drives the whole sequence and keeps the spawned kickers for the accessors.
 * Missing kickers or goals are logged, and the remaining steps go on without them.
 */
#include "minigames/soccer/pvp/Pvp_LevelManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/campaign/objects/LevelProps.h"
#include "minigames/soccer/hub/CameraControllerNew.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/pvp/Pvp_Baller.h"
#include "minigames/soccer/pvp/Pvp_Enemy.h"
#include "minigames/soccer/pvp/Pvp_Goal.h"
#include "minigames/soccer/pvp/Pvp_Player.h"

namespace Pelican::VintorSoccer {

namespace {

// Stands a goal's frame (the goal line's parent) on a drawn candidate spot of the arena.
void MoveGoal(engine::Random& random, Pvp_Goal* goal, const std::vector<engine::Vector2>& spots) {
    // With no candidate spots the goal keeps its place. The upper bound of the integer draw is
    // exclusive, so three spots give index 0, 1 or 2.
    if (!goal || spots.empty()) return;
    engine::Vector2 spot = spots[static_cast<size_t>(random.Range(0, static_cast<int>(spots.size())))];
    // Moving the parent carries the whole frame along with the goal line; a goal without a parent
    // is moved itself.
    engine::Transform* frame = goal->transform()->parent() ? goal->transform()->parent() : goal->transform();
    frame->setLocalPosition({spot.x, spot.y, 0});
}

}  // namespace

void Pvp_LevelManager::Init() {
    SetUpCamera();
    if (MultiPositionsSpawner* s = spawner.get()) {
        // The rival's spawn reads the player's kicker from here.
        engine::SceneObject* p = s->SpawnPlayer();
        // The player has to be stored before SpawnEnemy runs, and a spawned object without the
        // expected component leaves the reference null.
        player = p ? p->GetComponent<Pvp_Player>() : nullptr;
        engine::SceneObject* e = s->SpawnEnemy();
        enemy = e ? e->GetComponent<Pvp_Enemy>() : nullptr;
    }
    if (!player || !enemy) engine::Log::Error("[Pvp_LevelManager] The spawner made no kicker for a side.");
    if (!playerGoal || !enemyGoal) engine::Log::Error("[Pvp_LevelManager] The arena has no goal for a side.");
    engine::Random& random = engine().random();
    MoveGoal(random, playerGoal.get(), arrSpawnPosPlayerGoal);
    MoveGoal(random, enemyGoal.get(), arrSpawnPosEnemyGoal);
    if (player && player->Baller()) player->Baller()->ToggleBallVisual(false);
    if (enemy && enemy->Baller()) enemy->Baller()->ToggleBallVisual(false);
}

void Pvp_LevelManager::SetUpCamera() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    CameraControllerNew* rig = hub ? hub->MainCamera() : nullptr;
    if (!rig) return;
    if (engine::SceneObject* place = camera.get()) {
        // The switch to the PVP camera comes first because the pose and lens below are applied to
        // whichever camera is current.
        rig->ChangeCamera(CameraControllerNew::TypeCamera::PVP);
        rig->SetCurrentCamPosAndRot(place->transform()->position(), place->transform()->rotation());
        if (engine::VirtualCamera* v = rig->CurrentCamera()) v->lens.orthographicSize = cameraHalfHeight;
        // The virtual and the real camera get the same half height, so they agree on the view; 8.5
        // shows 17 units from top to bottom.
        if (engine::Camera* real = rig->Camera()) real->orthographicSize = cameraHalfHeight;
    }
    // The clamp is set even when the arena has no camera placement, so limits from elsewhere do
    // not stay in force.
    rig->SetMinValues(minValues);
    rig->SetMaxValues(maxValues);
    // The minimap camera moves only when both the rig's camera and the arena's placement exist.
    if (engine::SceneObject* mini = rig->MiniMapCam(); mini && minimapCamera) {
        mini->transform()->setPosition(minimapCamera->transform()->position());
        mini->transform()->setRotation(minimapCamera->transform()->rotation());
    }
}

}  // namespace Pelican::VintorSoccer
