#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "minigames/soccer/campaign/LevelManagerNew.h"
#include "minigames/soccer/hub/D_Config.h"

namespace engine {
class Camera;
class Collider2D;
class SpriteRenderer;
}  // namespace engine
namespace Pelican::VintorSoccer {
class CollisionManager;
class Goal;
class CampaignRemovableObject;

// A level's sky, platform and background renderers.
class DefaultBackground : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> arrBg;
    std::vector<engine::Ref<engine::SpriteRenderer>> skyRenderers;
    engine::Ref<engine::SpriteRenderer> platformRenderer;

    void SetSky(const engine::SpriteRef& sprite);
    void SetPlatform(const engine::SpriteRef& sprite);
    void SetColor(engine::Color color);
};

}  // namespace Pelican::VintorSoccer

// The manager of one campaign level: the view, the level's lists, the ball registry and the goal, the
// per-frame watch that decides the result (a goal wins, a dead kicker loses, spent balls fail once they
// settle), and the level side of the two campaign boosters.
class SingleLobbyManager : public Pelican::VintorSoccer::LevelManagerNew {
public:
    static SingleLobbyManager* Instance() { return single_.get(); }

    engine::Ref<engine::Camera> camera;
    bool isFixedColor = false;
    engine::Color lvlFixedColor = engine::Color::white();
    bool isFixedSky = false;
    int lvlFixedSky = 0;
    bool isFixedPlatform = false;
    int lvlFixedPlatform = 0;
    Pelican::VintorSoccer::TypeCompetition TypeCompetition = Pelican::VintorSoccer::TypeCompetition::VARDEN;
    engine::Ref<Pelican::VintorSoccer::DefaultBackground> defaultBackground;
    engine::Ref<Pelican::VintorSoccer::CollisionManager> collisionManager;
    engine::Ref<Pelican::VintorSoccer::Goal> goal;
    engine::Ref<engine::Collider2D> playerCollider;
    std::vector<engine::Ref<Enemy>> listEnemiesInLevel;
    std::vector<engine::Ref<Pelican::VintorSoccer::CampaignRemovableObject>> listRemovableObject;
    bool IsEndgaming = false;
    bool IsWon = false;
    bool isDecidingResult = false;

    std::vector<engine::Ref<Pelican::VintorSoccer::CampaignRemovableObject>>& ListRemovableObject() {
        return listRemovableObject;
    }
    std::vector<engine::Ref<Enemy>>& ListEnemiesInLevel() { return listEnemiesInLevel; }
    Pelican::VintorSoccer::CollisionManager* CollisionManager() const { return collisionManager.get(); }
    Pelican::VintorSoccer::Goal* Goal() const { return goal.get(); }
    engine::Collider2D* PlayerCollider() const { return playerCollider.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartLevel() override {}
    void ToggleRedCard(bool isOn);
    void ToggleDynamite(bool isOn);
    bool AreBallsMoving();
    engine::Routine WaitBallsStop(float timeout);
    engine::Routine DecideResult();
    engine::Routine DelayShowIngameSingle();

private:
    void SetUpCamera();
    static inline engine::Ref<SingleLobbyManager> single_;
};
