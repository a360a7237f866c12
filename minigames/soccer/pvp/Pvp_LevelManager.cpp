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
#include "minigames/soccer/pvp/D_PvpConfig.h"
#include "minigames/soccer/pvp/Pvp_Baller.h"
#include "minigames/soccer/pvp/Pvp_Enemy.h"
#include "minigames/soccer/pvp/Pvp_Goal.h"
#include "minigames/soccer/pvp/Pvp_Player.h"

namespace Pelican::VintorSoccer {

namespace {

engine::Vector2 DrawSpot(engine::Random& random, const std::vector<engine::Vector2>& spots,
                         engine::Vector2 fallback) {
    if (spots.empty()) return fallback;
    return spots[static_cast<size_t>(random.Range(0, static_cast<int>(spots.size())))];
}

}  // namespace

void Pvp_LevelManager::Init() {
    SetUpCamera();
    if (MultiPositionsSpawner* s = spawner.get()) {
        engine::SceneObject* p = s->SpawnPlayer();
        engine::SceneObject* e = s->SpawnEnemy();
        player = p ? p->GetComponent<Pvp_Player>() : nullptr;
        enemy = e ? e->GetComponent<Pvp_Enemy>() : nullptr;
    }
    if (!player || !enemy) engine::Log::Error("[Pvp_LevelManager] The spawner made no kicker for a side.");
    engine::Random& random = engine().random();
    engine::Vector2 mine = DrawSpot(random, arrSpawnPosPlayerGoal, playerGoalFallback);
    engine::Vector2 theirs = DrawSpot(random, arrSpawnPosEnemyGoal, enemyGoalFallback);
    if (makePlayerGoal) playerGoal = makePlayerGoal(mine);
    if (makeEnemyGoal) enemyGoal = makeEnemyGoal(theirs);
    if (player && player->Baller()) player->Baller()->ToggleBallVisual(false);
    if (enemy && enemy->Baller()) enemy->Baller()->ToggleBallVisual(false);
}

void Pvp_LevelManager::SetUpCamera() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    CameraControllerNew* rig = hub ? hub->MainCamera() : nullptr;
    if (!rig || !level) return;
    rig->ChangeCamera(CameraControllerNew::TypeCamera::PVP);
    rig->SetCurrentCamPosAndRot(level->cameraPosition + origin, engine::Quaternion::identity());
    if (engine::VirtualCamera* v = rig->CurrentCamera()) v->lens.orthographicSize = level->cameraHalfHeight;
    if (engine::Camera* real = rig->Camera()) real->orthographicSize = level->cameraHalfHeight;
    rig->SetMinValues(level->minValues);
    rig->SetMaxValues(level->maxValues);
    if (engine::SceneObject* mini = rig->MiniMapCam()) mini->transform()->setPosition(level->minimapPosition);
}

}  // namespace Pelican::VintorSoccer
