#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
}
class Projectile;
class SingleLobbyManager;
class SimpleLevelMenuManager;

namespace Pelican::VintorSoccer {

class CollisionManager;
class GoalFlag;

// The campaign goal: a ball that entered its zone while the level was live scores when it leaves it again;
// the celebration then asks the level for the win.
class Goal : public engine::Component {
public:
    using Effect = std::function<void(engine::Vector3 at)>;

    engine::Ref<GoalFlag> goalFlag;
    Effect directionalConfettiPrefab;
    Effect blastConfettiPrefab;
    bool isInit = false;
    std::vector<const engine::Collider2D*> listTriggeredBalls;
    engine::Ref<SingleLobbyManager> lobbyManager;
    engine::Ref<CollisionManager> collisionManager;
    engine::Ref<SimpleLevelMenuManager> gameManager;

    GoalFlag* GoalFlag_() const { return goalFlag.get(); }
    void Init(SingleLobbyManager* singleLobbyManager);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    engine::Routine EndgameWin(engine::Ref<Projectile> ball);

    // The opponent's flag: any flag of the catalogue but the player's; the only one when there is one.
    static int DrawOpponentFlag(int flagCount, int playerFlag);

private:
    bool Live() const;
};

}  // namespace Pelican::VintorSoccer
