/*
 * Runs the clothes page: opening a slot picks its tab and grid, slides the hair colour palette in
 * or out and zooms the character view. Tab clicks arrive through ChangeContent, and slot changes
 * end in ChangeType, which records the slot in typeSkin; ChangeSkinColor reads that field later to
 * know what to colour. The gender is held here and passed on to ContentManager by both
 * ChangeGender overloads. The manager, toggle, character and palette pointers may be null, and the
 * step that needs one is then skipped.
 */
#include "shop/fashion/wardrobe/ShopCharacter.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/ColorPalette.h"
#include "shop/fashion/wardrobe/ContentManager.h"
#include "shop/fashion/wardrobe/ShopController.h"
#include "shop/fashion/wardrobe/TabManager.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void ShopCharacter::Start() {
    if (toggleGender) toggleGender->onValueChanged.AddListener([this](bool isOn) { ChangeGender(isOn); });
}

void ShopCharacter::Show(bool isShown, bool isShowAni) {
    if (isShown && makeTabs) {
        // The function is moved out and the member cleared before the call, so the tabs are built
        // once even if building them leads back into Show.
        auto make = std::move(makeTabs);
        makeTabs = nullptr;
        make(*this);
    }
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    ChangeType(TypeSkinFashion::skin);
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    // With no saved data the page opens as female.
    bool female = !data || data->GetGender() == Gender::Female;
    if (toggleGender) toggleGender->setIsOn(female);
    // The second argument selects the overload that leaves the character alone and asks for no
    // advertisement; false also keeps the click sound off while the page opens.
    ChangeGender(toggleGender ? toggleGender->isOn() : female, false);
}

bool ShopCharacter::IsZoomedSlot(TypeSkinFashion slot) {
    switch (slot) {
        case TypeSkinFashion::accessories_face:
        case TypeSkinFashion::eye:
        case TypeSkinFashion::eyebrow:
        case TypeSkinFashion::hair_back:
        case TypeSkinFashion::hair_front:
        case TypeSkinFashion::mouth:
        case TypeSkinFashion::earring:
        case TypeSkinFashion::necklace:
            return true;
        default:
            return false;
    }
}

void ShopCharacter::ChangeType(TypeSkinFashion slot) {
    if (TabManager) TabManager->ChangeTabContent(slot);
    if (ContentManager) ContentManager->ChangeContent(slot);
    ShowColorPalette(slot == TypeSkinFashion::hair_back || slot == TypeSkinFashion::hair_front);
    typeSkin = slot;
    // Scale 2 is for the close-up slots and 1 for the rest. Any value other than 1 also makes the
    // controller shrink its sub-shop buttons away.
    if (ShopController* controller = WardrobeHelpers::Controller())
        controller->ZoomOutIn(IsZoomedSlot(slot) ? 2.0f : 1.0f);
}

void ShopCharacter::ChangeContent(TypeSkinFashion slot, bool isClickChangeTab) {
    // A call that is not a click reloads the slot even if it is already open. A click on the open
    // slot does nothing, so going from mouth to mouth shows no advertisement, while mouth to eye
    // switches first and then asks for one.
    if (!isClickChangeTab) {
        ChangeType(slot);
    } else if (slot != typeSkin) {
        ChangeType(slot);
        PelicanAdManager::ShowInterFashion("inter_change_type");
    }
}

void ShopCharacter::ChangeGender(bool isFemale, bool isPlaySound) {
    if (isPlaySound) WardrobeHelpers::PlayClick();
    _gender = isFemale ? Gender::Female : Gender::Male;
    if (ContentManager) {
        // The gender must be set before the reload, which reuses the manager's own slot so that
        // the page on view stays the same.
        ContentManager->_gender = _gender;
        ContentManager->ChangeContent(ContentManager->typeSkin);
    }
    for (engine::SceneObject* o : objsFemaleOnly) o->SetActive(isFemale);
}

void ShopCharacter::ChangeGender(bool isFemale) {
    _gender = isFemale ? Gender::Female : Gender::Male;
    if (character) character->ChangeGender(_gender, true);
    if (ContentManager) {
        if (isFemale) {
            ContentManager->ChangeGender(Gender::Female, true);
        } else if (typeSkin == TypeSkinFashion::wings || typeSkin == TypeSkinFashion::earring ||
                   typeSkin == TypeSkinFashion::fullbody) {
            // A switch to male leaves these three slots: fullbody moves to top, while wings and
            // earring move to accessories_face. ChangeType then brings the tab, palette and zoom
            // into line with the new slot.
            ContentManager->ChangeGender(Gender::Male, false);
            typeSkin = typeSkin == TypeSkinFashion::fullbody ? TypeSkinFashion::top
                                                             : TypeSkinFashion::accessories_face;
            ChangeType(typeSkin);
        } else {
            ContentManager->ChangeGender(Gender::Male, true);
        }
    }
    for (engine::SceneObject* o : objsFemaleOnly) o->SetActive(isFemale);
    WardrobeHelpers::PlayClick();
    PelicanAdManager::ShowInterFashion("inter_change_gender_shop");
}

void ShopCharacter::ShowColorPalette(bool isShown) {
    if (colorPalette) colorPalette->gameObject()->SetActive(isShown);
    if (!rectColorPalette) return;
    engine::Transform* t = rectColorPalette->transform();
    // The running slide is stopped first, so two tweens never pull the same rectangle. The new one
    // starts from the current position, which lets a half-finished slide turn back without a jump.
    engine::Tween::KillTarget(rectColorPalette);
    engine::Tween::To(
        rectColorPalette, [t] { return t->localPosition(); },
        [t](engine::Vector3 v) { t->setLocalPosition(v); }, isShown ? pointActive : pointDefault, duration)
        .SetEase(isShown ? engine::Ease::OutBack : engine::Ease::InOutQuad);
}

void ShopCharacter::ChangeSkinColor(const engine::Color& color) {
    // Saving does not depend on a character being present; both writes use the slot opened last.
    if (PlayerDataManagerFashion* data = WardrobeHelpers::Data()) data->SetSkinColor(typeSkin, color);
    if (character && character->skinChanger) {
        character->skinChanger->SetSkinColor(typeSkin, color);
        character->skinChanger->UpdateColor();
    }
}

bool ShopCharacter::IsEquipedSkin(TypeSkinFashion slot, int id) const {
    return character && character->skinChanger && character->skinChanger->IsEquipedSkin(slot, id);
}

void ShopCharacter::EquipSkin(TypeSkinFashion slot, int id) {
    if (character && character->skinChanger) character->skinChanger->ChangeSkin(slot, id);
}

void ShopCharacter::UpdateContentUI(bool isResetData) {
    if (ContentManager) ContentManager->UpdateCurrentContent(isResetData);
}

}  // namespace Pelican::Shop
