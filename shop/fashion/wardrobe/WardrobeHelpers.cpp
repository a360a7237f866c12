/*
 * Reaches the fashion game's shared objects for the wardrobe's screens and passes worn items on to
 * analytics. Each lookup goes through its singleton again at every call and gives null while a
 * link in the chain is missing, so callers must test the result. The shops come from the fashion
 * manager, whose pointers BuildScreens fills.
 */
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

#include "core/LevelName.h"
#include "core/TypeLevelName.h"
#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Log.h"
#include "services/analytics/GameService.h"
#include "services/analytics/runtime/helpers/ItemHelper.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/wardrobe/ShopController.h"

namespace Pelican::Shop::WardrobeHelpers {

void PlayClick() {
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundBtnClick(true);
}

void OpenStarShop() {
    GameManager* gm = GameManager::Instance();
    // Does nothing while the manager, its controller or the popup is missing.
    if (gm && gm->UiController() && gm->UiController()->PopupShopStamp)
        gm->UiController()->PopupShopStamp->Show(true, true);
}

std::string DressUpName() {
    GameManager* gm = GameManager::Instance();
    // Without a game manager the label is that of LVL_FASHION_MAGIC.
    LEVEL_NAME level = gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::LVL_FASHION_MAGIC;
    return TypeLevelName::Label(level) + "_dress_up";
}

std::string SavedGenderName() {
    PlayerDataManagerFashion* data = Data();
    // With no saved data the answer is the female name.
    return std::string(ToString(data ? data->GetGender() : Gender::Female));
}

void ReportWornItems(const CharacterSkinChanger& skins, bool includeDefaults) {
    PlayerDataManagerFashion* data = Data();
    GameService* service = GameService::Instance();
    // Nothing is logged or sent unless the saved data and the analytics service both exist.
    if (!data || !service || !service->AnalyticService()) return;
    Gender gender = skins.GetGender();
    for (const auto& [slot, item] : skins.skins()) {
        if (gender == Gender::Male && (slot == TypeSkinFashion::fullbody || slot == TypeSkinFashion::wings))
            continue;
        std::string name(ToString(slot));
        int idActive = item->idActive;
        // This check stands before the default and theme lookups, so those see only ids inside the
        // slot's list. With 5 items, -1 and 5 both count as not worn.
        if (idActive < 0 || idActive >= static_cast<int>(item->items.size())) {
            engine::Log::Info("Type: " + name + " is not worn (ID = " + std::to_string(idActive) + ")");
            continue;
        }
        if (!includeDefaults && idActive == data->GetDefaultEquipSkinId(gender, slot)) {
            engine::Log::Info("Type: " + name + " wears its default (ID = " + std::to_string(idActive) + ")");
            continue;
        }
        Corvid::Analytics::Runtime::Helpers::ItemHelper::LogSpendItem(
            *service->AnalyticService(), name + "_" + std::to_string(idActive), 1,
            std::string(ToString(data->GetThemeFromShop(gender, slot, idActive))));
    }
}

PlayerDataManagerFashion* Data() {
    return PlayerDataManagerFashion::Instance();
}

ShopController* Controller() {
    FashionManager* manager = FashionManager::Instance();
    return manager ? manager->ShopController : nullptr;
}

ShopCharacter* Clothes() {
    ShopController* controller = Controller();
    return controller ? controller->ShopCharacter() : nullptr;
}

ShopPet* Pets() {
    ShopController* controller = Controller();
    return controller ? controller->ShopPet() : nullptr;
}

ShopFurniture* Furniture() {
    // Held by the fashion manager directly, so this works without a ShopController, unlike Clothes
    // and Pets.
    FashionManager* manager = FashionManager::Instance();
    return manager ? manager->ShopFurniture : nullptr;
}

}  // namespace Pelican::Shop::WardrobeHelpers
