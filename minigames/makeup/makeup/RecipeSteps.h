#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/makeup/makeup/MakeUpLevels.h"

namespace TobiRK::Minigame::MakeUpASMR {

// The shapes the authored levels write their steps in, and the colours they share.
namespace RecipeSteps {

const engine::Color kMud{0.45f, 0.3f, 0.18f, 1.0f};
const engine::Color kSpot{0.85f, 0.25f, 0.3f, 1.0f};
const engine::Color kLipNatural{0.86f, 0.55f, 0.55f, 1.0f};
const engine::Color kCheekNatural{0.97f, 0.78f, 0.68f, 1.0f};
const engine::Color kLidNatural{0.9f, 0.72f, 0.62f, 1.0f};
// The colour options of the lipstick, blush and eye shadow steps.
const std::vector<engine::Color>& Lipsticks();
const std::vector<engine::Color>& Blushes();
const std::vector<engine::Color>& Shadows();

// A scrub of one dirt layer.
StepRecipe Clean(engine::Vector2 centre, engine::Vector2 size, TypeActionClean kind, const std::string& tool,
                 engine::Color layer = kMud);
// The step offered in a phase of its own, behind a video when `video`.
StepRecipe Offered(StepRecipe s, ActionPhase phase, bool video);
StepRecipe Multi(engine::Vector2 centre, engine::Vector2 size, int layers, TypeActionClean kind,
                 const std::string& tool);
StepRecipe Botox(engine::Vector2 centre, engine::Vector2 size, int spots);
StepRecipe Colour(engine::Vector2 centre, engine::Vector2 size, TypeActionMakeUp kind,
                  std::vector<engine::Color> options, std::vector<bool> video, engine::Color natural,
                  const std::string& tool);
StepRecipe Swap();
// Any other step: its kind, area, tool, layer colour and spot count.
StepRecipe Tool(StepKind kind, engine::Vector2 centre, engine::Vector2 size, const std::string& tool,
                engine::Color layer = kMud, int spots = 3);
StepRecipe Restore(StepKind kind, engine::Vector2 centre, engine::Vector2 size, TypeReStore type,
                   engine::Color paint, const std::string& tool);
StepRecipe Shave(StepRecipe s);
StepRecipe ZoomIn(StepRecipe s);

}  // namespace RecipeSteps

}  // namespace TobiRK::Minigame::MakeUpASMR
