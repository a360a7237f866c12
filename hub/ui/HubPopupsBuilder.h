#pragma once

namespace engine {
class SceneObject;
}
namespace Pelican::UI {
class UiController;
}

namespace Pelican {

// Builds the hub's popups and overlays (settings, mode unlock, notice, emoji and confetti, offline pause)
// under the master canvas.
namespace HubPopupsBuilder {

void Build(engine::SceneObject* canvas, UI::UiController& ui);

}  // namespace HubPopupsBuilder

}  // namespace Pelican
