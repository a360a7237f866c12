#pragma once

namespace engine {
class SceneObject;
}
namespace Pelican::UI {
class UiController;
}

namespace Pelican {

// Builds the shop's screens under the master scene's canvas (the star shop popup) and hands them to the UI
// controller.
void BuildShopScreens(engine::SceneObject* canvas, UI::UiController& ui);

}  // namespace Pelican
