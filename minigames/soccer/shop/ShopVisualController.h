#pragma once

#include <vector>

#include "core/SharedEnums.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/hub/D_VisualConfig.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine
namespace Pelican {
struct DataTextureSkin;
}

namespace Pelican::VintorSoccer {

class Baller_BallVisual;
class Baller_SkinChanger;

// One colour swatch of the hair palette.
class ItemColorPicker : public engine::Component {
public:
    int index = 0;
    engine::Color color = engine::Color::white();
    engine::Ref<engine::Button> btnChooseColor;
    engine::Ref<engine::Image> iconColor;
    engine::Ref<engine::SceneObject> imgSelected;
    engine::Event<ItemColorPicker*> OnChooseColor;

    void Start() override;
    void Init(int swatchIndex, engine::Color swatchColor);
    void ToggleSelected(bool on);
    void OnClickBtnChooseColor();
};

// The hair palette under the preview: shown only for a hair that takes a colour; a tap saves the colour.
class ShopColorPicker : public engine::Component {
public:
    engine::Ref<Baller_SkinChanger> skinChanger;
    const D_VisualConfig* dataConfig = &D_VisualConfig::Default();
    const Pelican::DataTextureSkin* dataTextureSkin = nullptr;
    std::vector<engine::Ref<ItemColorPicker>> arrItems;
    int currentIndex = 0;
    engine::Ref<ItemColorPicker> currentItem;
    TypeEquipment currentType = TypeEquipment::Hair;

    void Start() override;
    void Toggle(bool isOn);
    void Toggle(TypeEquipment kind, int hairId);
    void Refresh();
    void OnClickBtnChooseColor(ItemColorPicker* item);

private:
    bool Alterable(int hairId) const;
    void TintHair(engine::Color color);
};

// The flag of the preview.
class Shop_FlagController : public engine::Component {
public:
    engine::Ref<engine::Image> imgFlagIcon;
    engine::Ref<engine::Image> imgFlagBg;
    const Pelican::DataTextureSkin* dataTextureSkin = nullptr;

    void Toggle(bool on);
    void Refresh();
    void Change(int index);
};

// The shop's live preview: the character, a bouncing ball and a flag, showing only the open tab's kind,
// with the hair palette under the character.
class ShopVisualController : public engine::Component {
public:
    engine::Ref<ShopColorPicker> colorPicker;
    engine::Ref<Baller_SkinChanger> skinChanger;
    engine::Ref<Baller_BallVisual> ballVisual;
    engine::Ref<Shop_FlagController> flagController;
    std::vector<engine::Ref<engine::SceneObject>> arrShadow;  // 0 the character's, 1 the ball's
    bool isBallVisualInit = false;

    ShopColorPicker* ColorPicker() const { return colorPicker.get(); }
    Baller_SkinChanger* SkinChanger() const { return skinChanger.get(); }
    Baller_BallVisual* BallVisual() const { return ballVisual.get(); }
    Shop_FlagController* FlagController() const { return flagController.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void ReloadAllVisuals(TypeEquipment selectedType);
    void PreviewEquippedHairOnOpen();
    void ToggleVisual(TypeEquipment kind);
    void ReloadColorPicker(TypeEquipment selectedType, int hairId, int glassesId);
    void SetShadow(int index, bool active);
    engine::Routine DelayReloadSkin();

private:
    void ShowCharacter(bool on);
    void ShowBall(bool on);
};

}  // namespace Pelican::VintorSoccer
