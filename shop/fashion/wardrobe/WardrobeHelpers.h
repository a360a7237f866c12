#pragma once

#include <string>

namespace Pelican {
class CharacterSkinChanger;
class PlayerDataManagerFashion;
}  // namespace Pelican

namespace Pelican::Shop {

class ShopCharacter;
class ShopController;
class ShopFurniture;
class ShopPet;

// What the wardrobe's screens share: the fashion click, the star shop, and the scene's shops as the fashion
// holder links them (each null when the scene has none).
namespace WardrobeHelpers {

// The fashion click sound, when the fashion sound player exists.
void PlayClick();
// Opens the master scene's star shop popup.
void OpenStarShop();
// The running minigame's analytics label followed by "_dress_up".
std::string DressUpName();
// "Male" or "Female" by the saved gender.
std::string SavedGenderName();

// One spend-item report per worn item (slot + "_" + id, volume 1, its theme as the position); the male
// character never reports a full-body item or wings, and worn ids outside the slot's list are skipped.
// Items equal to the slot's default are reported only when asked.
void ReportWornItems(const CharacterSkinChanger& skins, bool includeDefaults);

PlayerDataManagerFashion* Data();
ShopController* Controller();
ShopCharacter* Clothes();
ShopPet* Pets();
ShopFurniture* Furniture();

}  // namespace WardrobeHelpers

}  // namespace Pelican::Shop
