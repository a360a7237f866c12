#pragma once

namespace engine {
class SceneObject;
}
namespace Pelican::UI {
class UiController;
}

namespace Pelican {

// Builds the profile screen (its PROFILE tab with the name, the avatar and the avatar and frame lists, and
// its LEVEL tab with the level road) under the master canvas.
namespace ProfileScreenBuilder {

void Build(engine::SceneObject* canvas, UI::UiController& ui);

}  // namespace ProfileScreenBuilder

}  // namespace Pelican
