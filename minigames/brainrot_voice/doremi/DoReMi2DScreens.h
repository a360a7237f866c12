#pragma once

namespace engine {
class SceneObject;
}

namespace TobiRK::Minigame::DoReMi {

// The 2D scene's screens that its own flow never opens, built hidden under the canvas: the mode chooser,
// the tutorial panel and the theme chooser with the blind-bag trial.
namespace DoReMi2DScreens {

void Build(engine::SceneObject* canvas);

}  // namespace DoReMi2DScreens

}  // namespace TobiRK::Minigame::DoReMi
