#pragma once

#include <vector>

#include "core/SharedEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody2D;
}
class Enemy;
class Player;
class Projectile;

namespace Pelican::VintorSoccer {

// The base of a soccer level manager: the level's kicker, enemies and balls, and the one-result rule.
// The first accepted end request stores the result and hands it to the hub; later ones are refused.
class LevelManagerNew : public engine::Component {
public:
    static LevelManagerNew* Instance() { return instance_.get(); }

    std::vector<engine::Ref<Enemy>> enemies;
    engine::Ref<::Player> player;
    LevelResult Result = LevelResult::NotDecided;
    std::vector<engine::Ref<Projectile>> listProjectiles;
    std::vector<engine::Ref<engine::Rigidbody2D>> listRB;

    ::Player* Player() const { return player.get(); }
    std::vector<engine::Ref<Enemy>>& l_enemy() { return enemies; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void SetUpLevelEnvironment() { ResetLevelState(); }
    virtual void ResetLevelState() { Result = LevelResult::NotDecided; }
    virtual void StartLevel() = 0;
    virtual void EndGame(LevelResult levelResult, float delayTime);

    void RemoveEnemy(Enemy* enemy);

protected:
    static inline engine::Ref<LevelManagerNew> instance_;
};

}  // namespace Pelican::VintorSoccer
