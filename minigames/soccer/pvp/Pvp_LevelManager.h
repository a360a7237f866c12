#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Pelican::VintorSoccer {

class MultiPositionsSpawner;
class Pvp_Enemy;
class Pvp_FollowCamera;
class Pvp_Goal;
class Pvp_Player;
class Pvp_Stadium;

// The root of an arena template: its camera placements and clamp, its two-kicker spawner, its stands, its
// two goals with their candidate spots and, once initialised, the two kickers.
class Pvp_LevelManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> camera;         // where the main camera starts
    engine::Ref<engine::SceneObject> minimapCamera;  // where the minimap camera stands
    float cameraHalfHeight = 8.5f;                   // the lens of `camera`
    engine::Vector3 cameraPosition;                  // not read
    engine::Quaternion cameraRotation;               // not read
    engine::Vector3 minValues, maxValues;            // the main camera's clamp
    engine::Ref<MultiPositionsSpawner> spawner;
    engine::Ref<Pvp_Stadium> stadium;
    engine::Ref<Pvp_Goal> playerGoal, enemyGoal;
    std::vector<engine::Ref<Pvp_FollowCamera>> arrFollowCamera;
    // Candidate spots of the goals' mouths in the arena; with none a goal stays where the template put it.
    std::vector<engine::Vector2> arrSpawnPosPlayerGoal, arrSpawnPosEnemyGoal;

    Pvp_Player* Player() const { return player.get(); }
    Pvp_Enemy* Enemy() const { return enemy.get(); }
    Pvp_Goal* PlayerGoal() const { return playerGoal.get(); }
    Pvp_Goal* EnemyGoal() const { return enemyGoal.get(); }
    Pvp_Stadium* Stadium() const { return stadium.get(); }

    // The camera on the arena, the player's kicker then the rival's through the spawner, the goals moved to
    // drawn spots, and both held balls hidden until their side's turn.
    void Init();
    void SetUpCamera();

private:
    engine::Ref<Pvp_Player> player;
    engine::Ref<Pvp_Enemy> enemy;
};

}  // namespace Pelican::VintorSoccer
