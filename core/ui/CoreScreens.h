#pragma once

namespace engine {
class SceneObject;
class TemplateRegistry;
}
namespace Pelican::UI {
class UiController;
}

namespace Pelican {

// Builds the core's shared screens (loading screen, minigame list, in-game bars, end screens, revive
// popup, ...) under the master scene's canvas and hands them to the UI controller.
void BuildCoreScreens(engine::SceneObject* canvas, UI::UiController& ui);
// Resource templates of the core screens and kits.
void RegisterCoreTemplates(engine::TemplateRegistry& templates);

}  // namespace Pelican
