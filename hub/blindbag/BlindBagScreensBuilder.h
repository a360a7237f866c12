#pragma once

namespace engine {
class SceneObject;
}
namespace Pelican::UI {
class UiController;
}

namespace TobiRK::Minigame::BlindBag {

// Builds the blind-bag tab (main screen, opening screen and its reward cards) under the master canvas.
namespace BlindBagScreensBuilder {

void Build(engine::SceneObject* canvas, Pelican::UI::UiController& ui);

}  // namespace BlindBagScreensBuilder

}  // namespace TobiRK::Minigame::BlindBag
