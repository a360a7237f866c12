#pragma once

namespace engine {
class SceneObject;
class TemplateRegistry;
}  // namespace engine
namespace Pelican::UI {
class UiController;
}

namespace Pelican {

// The template of the hub's tap effect.
inline constexpr const char* kTapEffectTemplate = "Fx/TapEffect";

// Builds the hub's screens (navigation, top bar, profile, popups, emoji overlay, ...) under the master
// scene's canvas and hands them to the UI controller.
void BuildHubScreens(engine::SceneObject* canvas, UI::UiController& ui);
// The hub's one-time set-up calls, run once when the master scene's hub is set up (after the player data
// store and the UI controller exist, before any hub screen is shown).
void RunHubSetUp();
// Resource templates of the hub ("Popup/PopupDialogCanvas", ...).
void RegisterHubTemplates(engine::TemplateRegistry& templates);

}  // namespace Pelican
