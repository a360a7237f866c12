#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Pelican::VintorSoccer {

class MultiPositionsSpawner;
class Pvp_Enemy;
class Pvp_FollowCamera;
class Pvp_Goal;
class Pvp_Player;
class Pvp_Stadium;
struct PvpLevelTemplate;

// The root of a built arena: its camera placement and clamp, its two-kicker spawner, its stands, the goals'
// candidate spots and, once initialised, the two kickers and the two goals.
class Pvp_LevelManager : public engine::Component {
public:
    using GoalFactory = std::function<Pvp_Goal*(engine::Vector2 mouth)>;

    const PvpLevelTemplate* level = nullptr;
    engine::Ref<MultiPositionsSpawner> spawner;
    engine::Ref<Pvp_Stadium> stadium;
    std::vector<engine::Ref<Pvp_FollowCamera>> arrFollowCamera;
    std::vector<engine::Vector2> arrSpawnPosPlayerGoal, arrSpawnPosEnemyGoal;
    // Where a goal stands when its list is empty.
    engine::Vector2 playerGoalFallback, enemyGoalFallback;
    GoalFactory makePlayerGoal, makeEnemyGoal;
    engine::Vector3 origin;  // the arena's place in the world

    Pvp_Player* Player() const { return player.get(); }
    Pvp_Enemy* Enemy() const { return enemy.get(); }
    Pvp_Goal* PlayerGoal() const { return playerGoal.get(); }
    Pvp_Goal* EnemyGoal() const { return enemyGoal.get(); }
    Pvp_Stadium* Stadium() const { return stadium.get(); }

    // The camera on the arena, the player's kicker then the rival's through the spawner, the goals on
    // drawn spots, and both held balls hidden until their side's turn.
    void Init();
    void SetUpCamera();

private:
    engine::Ref<Pvp_Player> player;
    engine::Ref<Pvp_Enemy> enemy;
    engine::Ref<Pvp_Goal> playerGoal, enemyGoal;
};

}  // namespace Pelican::VintorSoccer
