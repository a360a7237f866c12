#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Pelican::VintorSoccer {
class Goal;
class CampaignRemovableObject;
}  // namespace Pelican::VintorSoccer
class Enemy;
class Player;
class Projectile;
class SingleLobbyManager;

// The pieces campaign level scenes are built from: the level root with its manager, ground and blocks,
// the kicker, the goal, enemies, obstacles and the balls the kicker launches. Positions are world units.
namespace SoccerLevelKit {

// The level root, its manager, ball registry, background and level camera (orthographic, its size the
// view's half height, looking at `view`).
SingleLobbyManager* MakeLevel(engine::Scene& scene, engine::Vector2 view, float halfHeight);
// A static box; `tag` says what balls hear when they hit it.
engine::SceneObject* AddBlock(SingleLobbyManager* level, const std::string& name, engine::Vector2 centre,
                              engine::Vector2 size, const std::string& tag, engine::Color color,
                              float turnDegrees = 0.0f);
// The ground: a long "Platform" block whose top is at `top`.
engine::SceneObject* AddGround(SingleLobbyManager* level, float top, float left = -12.0f,
                               float right = 12.0f);
// The kicker standing on `feet`, facing right.
Player* AddKicker(SingleLobbyManager* level, engine::Vector2 feet);
// A goal whose mouth faces left (or right), its bottom at `bottom`, its mouth line at x.
Pelican::VintorSoccer::Goal* AddGoal(SingleLobbyManager* level, engine::Vector2 mouthBottom,
                                     bool facingLeft = true, float height = 1.6f, float depth = 0.9f);
// A defender standing on `feet`; with `removable` a tap or the red card takes it away.
Enemy* AddEnemy(SingleLobbyManager* level, engine::Vector2 feet, bool removable = true);
// An obstacle the dynamite booster may blow away.
Pelican::VintorSoccer::CampaignRemovableObject* AddRemovable(SingleLobbyManager* level,
                                                             const std::string& name, engine::Vector2 centre,
                                                             engine::Vector2 size);
// A ball at a point, with its registry entry left to the kicker.
Projectile* MakeBall(engine::Engine& engine, engine::Vector3 at);

}  // namespace SoccerLevelKit
