#pragma once

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
}  // namespace engine
namespace Pelican::VintorSoccer {
class PvpGameplayManager;
struct D_PvpConfig;
struct PvpLevelTemplate;
}  // namespace Pelican::VintorSoccer

// The match scene the soccer hub loads: the match manager, its screens, and the arena the manager asks
// for once it has chosen a template.
namespace SoccerPvp {

inline constexpr const char* kSceneName = "Soccer_Pvp";
// Where the arena's own coordinates start in the world.
inline constexpr engine::Vector3 kArenaOrigin{0, 60, 0};
// The pooled match ball's template.
inline constexpr const char* kBallTemplate = "Soccer/PvpBall";
// The rival's body skin (red shirt).
inline constexpr const char* kRivalBody = "char/char_rival";

// Adds the match scene to the engine's scene table (once).
void RegisterScene(engine::Engine& engine);
// The match scene with the given settings (the shipped ones when null).
void BuildScene(engine::Scene& scene, const Pelican::VintorSoccer::D_PvpConfig* config = nullptr);
void BuildArena(Pelican::VintorSoccer::PvpGameplayManager& match,
                const Pelican::VintorSoccer::PvpLevelTemplate& level);
// One builder per screen group (PvpScreenBuilder.cpp).
void BuildScreens(engine::SceneObject* canvas, Pelican::VintorSoccer::PvpGameplayManager& match);
// The win, lose and draw panels and the indicator, hidden (PvpPanelBuilder.cpp).
void BuildEndPanels(engine::SceneObject* canvas, Pelican::VintorSoccer::PvpGameplayManager& match);

}  // namespace SoccerPvp
