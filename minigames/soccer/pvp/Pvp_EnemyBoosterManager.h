#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/pvp/Pvp_EnemyDecision.h"

namespace Pelican::VintorSoccer {

class Booster;

// The computer footballer's two boosters, indexed by `TypePvpEnemyBooster`. One switched on in its turn k
// lasts through its turns k+1 and k+2 and goes off in the lifetime check of turn k+3, which then uses no
// booster.
class Pvp_EnemyBoosterManager : public engine::Component {
public:
    static Pvp_EnemyBoosterManager* Instance() { return instance_.get(); }

    std::array<Booster*, 2> arrBooster{};

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_.get() == this) instance_.reset();
    }

    // The lifetime check of both boosters; true when one ran out in it.
    bool CheckBooster();
    void ActivateBooster(TypePvpEnemyBooster type);
    bool IsActivatingAnyBooster() const;
    bool IsActive(TypePvpEnemyBooster type) const;

private:
    static inline engine::Ref<Pvp_EnemyBoosterManager> instance_;
};

// The decisions of one opponent turn, in their order: the kick, the lifetime check, then perhaps a booster.
// The kick keeps the aim computed before the booster. Answers whether a booster was switched on.
bool DecideEnemyTurn(Pvp_EnemyDecision& decision, Pvp_EnemyBoosterManager& boosters, int storedWins,
                     engine::Vector3 shootPoint, engine::Vector3 playerPos, float gravity,
                     engine::Random& random);

}  // namespace Pelican::VintorSoccer
