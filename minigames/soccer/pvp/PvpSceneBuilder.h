#pragma once

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Transform;
class Scene;
class SceneObject;
}  // namespace engine
namespace Pelican::VintorSoccer {
class PvpGameplayManager;
struct D_PvpConfig;
struct PvpLevelTemplate;
}  // namespace Pelican::VintorSoccer

// The match scene the soccer hub loads: the match manager and its screens; the manager instantiates the
// arena template it chooses. Registering the scene registers the shipped arena templates too.
namespace SoccerPvp {

inline constexpr const char* kSceneName = "Soccer_Pvp";
// The pooled match ball's template.
inline constexpr const char* kBallTemplate = "Soccer/PvpBall";
// The rival's body skin (red shirt).
inline constexpr const char* kRivalBody = "char/char_rival";

// Adds the match scene to the engine's scene table (once).
void RegisterScene(engine::Engine& engine);
// The match scene with the given settings (the shipped ones when null).
void BuildScene(engine::Scene& scene, const Pelican::VintorSoccer::D_PvpConfig* config = nullptr);
// Registers the arena template built from `level` at its path (`PvpLevelPath`), replacing one there.
void RegisterLevel(engine::Engine& engine, const Pelican::VintorSoccer::PvpLevelTemplate& level);
// The arena of `level` under `parent`: the scenery, the ground and the field's limits, the camera
// placements, the two goals and the spawner the match's kickers come from. Its root is its level manager.
engine::SceneObject* BuildArena(engine::Engine& engine, engine::Transform* parent,
                                const Pelican::VintorSoccer::PvpLevelTemplate& level);
// One builder per screen group (PvpScreenBuilder.cpp).
void BuildScreens(engine::SceneObject* canvas, Pelican::VintorSoccer::PvpGameplayManager& match);
// The win, lose and draw panels and the indicator, hidden (PvpPanelBuilder.cpp).
void BuildEndPanels(engine::SceneObject* canvas, Pelican::VintorSoccer::PvpGameplayManager& match);

}  // namespace SoccerPvp
