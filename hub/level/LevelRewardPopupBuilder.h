#pragma once

namespace engine {
class SceneObject;
}
namespace Pelican::UI {
class UiController;
}

namespace Pelican {

// Builds the gift popup of the level-up chain under the master canvas and hands it to the top bar's
// experience panel (the top bar is built first).
namespace LevelRewardPopupBuilder {

void Build(engine::SceneObject* canvas, UI::UiController& ui);

}  // namespace LevelRewardPopupBuilder

}  // namespace Pelican
