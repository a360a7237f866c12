#pragma once

#include <memory>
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
struct D_ConfigAI;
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
// The AI data the campaign's enemies share (their health).
std::shared_ptr<const D_ConfigAI> CampaignAI();
Enemy* AddEnemy(SingleLobbyManager* level, engine::Vector2 feet, bool removable = true);
// An obstacle the dynamite booster may blow away.
Pelican::VintorSoccer::CampaignRemovableObject* AddRemovable(SingleLobbyManager* level,
                                                             const std::string& name, engine::Vector2 centre,
                                                             engine::Vector2 size);
// A springy "Bounce" pad that sends balls off at the bounce speed and squashes.
engine::SceneObject* AddBouncyPad(SingleLobbyManager* level, engine::Vector2 centre, engine::Vector2 size,
                                  float turnDegrees = 0.0f);
// A door and the switch that moves it up out of the way (and back down on the next hit).
engine::SceneObject* AddSwitchDoor(SingleLobbyManager* level, engine::Vector2 switchAt,
                                   engine::Vector2 doorAt, engine::Vector2 doorSize, float lift);
// A door and the key that opens it.
void AddKeyDoor(SingleLobbyManager* level, engine::Vector2 keyAt, engine::Vector2 doorAt,
                engine::Vector2 doorSize);
// A one-way teleport for balls.
void AddTeleport(SingleLobbyManager* level, engine::Vector2 in, engine::Vector2 out);
// Two portals that swap anything through them both ways.
void AddPortalPair(SingleLobbyManager* level, engine::Vector2 a, engine::Vector2 b);
// A balloon holding a crate on a string; a ball through the string lets the crate drop.
void AddBalloon(SingleLobbyManager* level, engine::Vector2 anchor);
// A wheel whose gondola (a small platform) trails it round.
void AddFerrisWheel(SingleLobbyManager* level, engine::Vector2 centre, float radius, float degreesPerSecond);
// A zone that kills what falls in.
void AddKillZone(SingleLobbyManager* level, engine::Vector2 centre, engine::Vector2 size);
// An exploding barrel standing on `feet`.
engine::SceneObject* AddBarrel(SingleLobbyManager* level, engine::Vector2 feet, float radius = 1.2f);
// A plank hanging from a frame that comes loose when a ball hits it.
void AddLoosePlank(SingleLobbyManager* level, engine::Vector2 centre, engine::Vector2 size);
// Rock or wood breaking sounds on a block.
void AddBreakSound(engine::SceneObject* block, bool wood);

// A ball at a point, with its registry entry left to the kicker.
Projectile* MakeBall(engine::Engine& engine, engine::Vector3 at);
// A ball under `parent` (null: a root of the active scene), at its parent's origin.
Projectile* BuildBall(engine::Engine& engine, engine::Transform* parent);
// The pooled templates of the kicker's pieces: the aiming dots and arrow, the blood mark, the ball.
inline constexpr const char* kAimDotTemplate = "Soccer/AimDot";
inline constexpr const char* kAimArrowTemplate = "Soccer/AimArrow";
inline constexpr const char* kBloodTemplate = "Soccer/Blood";
inline constexpr const char* kBallTemplate = "Soccer/Ball";
// Registers them, with the trajectory dot, once.
void RegisterKickerPieces(engine::Engine& engine);

}  // namespace SoccerLevelKit
