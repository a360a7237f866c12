#pragma once

namespace engine {
class SceneObject;
class TemplateRegistry;
struct UiPlacement;
}  // namespace engine
namespace Pelican::UI {
class UiController;
}
namespace Quillo::Minigame::ToiletPicking {
class UiRevive;
}
class UIGameWin;
class UIGameLose;
class UILoseNormal;
class UILoseHighscore;
class UIChooseSkinAll;
class PopUpUnlockLevel;
class DeviceCamera;

namespace Pelican {

// Builds the core's shared screens (loading screen, minigame list with its unlock popup, in-game bars) under
// the master scene's canvas and hands them to the UI controller.
void BuildCoreScreens(engine::SceneObject* canvas, UI::UiController& ui);
// Resource templates of the core screens and kits.
void RegisterCoreTemplates(engine::TemplateRegistry& templates);

// The shared screens a minigame scene holds, laid out under its canvas (inactive or hidden until shown).
UIGameWin* BuildUIGameWin(engine::SceneObject* canvas);
UILoseNormal* BuildUILoseNormal(engine::SceneObject* canvas);
UIGameLose* BuildUIGameLose(engine::SceneObject* canvas);
UILoseHighscore* BuildUILoseHighscore(engine::SceneObject* canvas);
// The revive popup; `attach` adds a minigame's own variant of the component instead of the shared one.
Quillo::Minigame::ToiletPicking::UiRevive* BuildUiRevive(
    engine::SceneObject* canvas,
    Quillo::Minigame::ToiletPicking::UiRevive* (*attach)(engine::SceneObject* root) = nullptr,
    const char* name = "UiRevive");
// The skin chooser; `attach` adds a minigame's own variant of the component instead of the shared one.
UIChooseSkinAll* BuildUIChooseSkinAll(engine::SceneObject* canvas,
                                      UIChooseSkinAll* (*attach)(engine::SceneObject* root) = nullptr,
                                      const char* name = "UIChooseSkinAll");
PopUpUnlockLevel* BuildPopUpUnlockLevel(engine::SceneObject* parent);
// A device camera's view: a box at `at` that the live picture (hidden until the camera runs) covers.
DeviceCamera* BuildCameraView(engine::SceneObject* parent, const engine::UiPlacement& at);

}  // namespace Pelican
