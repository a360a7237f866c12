#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace Quillo::Minigame::LiveOps::Ui {
class PopupLiveOps;
}  // namespace Quillo::Minigame::LiveOps::Ui

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;
class UIChooseControl;
class UiChooseSkin;
class UiIngame;
class UiShopSkin;

namespace ScreamChickenScene {

// The platformer's screens on its canvas: the in-level bar, the control chooser, the skin chooser, the skin
// shop and the live event's popup; each is handed to the level manager.
UiIngame* BuildHud(engine::SceneObject* canvas, PlatformLevelManager* m);
UIChooseControl* BuildChooser(engine::SceneObject* screens, PlatformLevelManager* m);
UiChooseSkin* BuildSkinChooser(engine::SceneObject* screens, PlatformLevelManager* m);
UiShopSkin* BuildSkinShop(engine::SceneObject* screens, PlatformLevelManager* m);
LiveOps::Ui::PopupLiveOps* BuildEventPopup(engine::SceneObject* screens, PlatformLevelManager* m);

}  // namespace ScreamChickenScene

}  // namespace Quillo::Minigame::HoriEndless
