#pragma once

#include <functional>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class RectTransform;
class SceneObject;
class Toggle;
}  // namespace engine

namespace Pelican {
class CharacterManager;
}

namespace Pelican::Shop {

class ColorPalette;
class ContentManager;
class TabManager;

// The clothes sub-shop of the wardrobe: the character, the gender switch, one tab per slot and the grid of
// the chosen slot's clothes; hair slots slide in the colour palette, face and jewellery slots zoom in.
class ShopCharacter : public UICanvas {
public:
    Pelican::CharacterManager* character = nullptr;
    Shop::TabManager* TabManager = nullptr;
    Shop::ContentManager* ContentManager = nullptr;
    engine::Toggle* toggleGender = nullptr;  // on = Female
    ColorPalette* colorPalette = nullptr;
    engine::SceneObject* pointScale = nullptr;
    std::vector<engine::SceneObject*> objsFemaleOnly;
    TypeSkinFashion typeSkin = TypeSkinFashion::skin;
    Gender _gender = Gender::Female;
    engine::RectTransform* rectColorPalette = nullptr;
    engine::Vector3 pointDefault, pointActive;
    float duration = 0.3f;
    // Makes the slot tabs (and lists the female-only ones) at the first showing.
    std::function<void(ShopCharacter&)> makeTabs;

    Pelican::CharacterManager* CharacterManager() const { return character; }
    Gender GetGender() const { return _gender; }

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void ChangeContent(TypeSkinFashion slot, bool isClickChangeTab);
    void ChangeType(TypeSkinFashion slot);
    // The gender switch: saves the gender.
    void ChangeGender(bool isFemale);
    // Shows a gender without saving it.
    void ChangeGender(bool isFemale, bool isPlaySound);
    void ShowColorPalette(bool isShown);
    void ChangeSkinColor(const engine::Color& color);
    bool IsEquipedSkin(TypeSkinFashion slot, int id) const;
    void EquipSkin(TypeSkinFashion slot, int id);
    void UpdateContentUI(bool isResetData);

    // The slots whose choice zooms the character view in.
    static bool IsZoomedSlot(TypeSkinFashion slot);
};

}  // namespace Pelican::Shop
