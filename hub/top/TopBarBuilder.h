#pragma once

namespace engine {
class SceneObject;
}
namespace Pelican::UI {
class UiController;
}

namespace Pelican {

// Builds the hub's top bar (stars, avatar with its level badge, and the star and experience panels the
// reward flights land on) under the master canvas.
namespace TopBarBuilder {

void Build(engine::SceneObject* canvas, UI::UiController& ui);

}  // namespace TopBarBuilder

}  // namespace Pelican
