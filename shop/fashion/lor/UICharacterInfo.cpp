/*
 * Fills a name card, where each Setup overload sets the name and then a sprite, a given outfit or
 * a random look. None of them changes isUsingImage, which alone decides whether the avatar or the
 * character mask is visible.
 */
#include "shop/fashion/lor/UICharacterInfo.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/lor/LevelManagerLOR.h"

namespace Pelican::LeftOrRight {

std::string UICharacterInfo::Name() const {
    return txtName ? txtName->text() : std::string();
}

void UICharacterInfo::SetName(const std::string& name) {
    if (txtName) txtName->setText(name);
}

void UICharacterInfo::OnEnable() {
    // The flag is read only here, so changing it on an enabled card has no effect until the card
    // is enabled again.
    if (imgAvatar) imgAvatar->gameObject()->SetActive(isUsingImage);
    if (characterMask) characterMask->SetActive(!isUsingImage);
}

void UICharacterInfo::Setup(const engine::SpriteRef& avatar, const std::string& name) {
    if (imgAvatar) imgAvatar->setSprite(avatar);
    SetName(name);
}

void UICharacterInfo::Setup(const std::map<TypeSkinFashion, int>& outfit, const std::string& name) {
    SetName(name);
    if (character && character->skinChanger) character->skinChanger->EquipSkin(&outfit, nullptr, false);
}

void UICharacterInfo::Setup(const std::string& name) {
    SetName(name);
    if (!character || !character->skinChanger) return;
    character->skinChanger->SetColorSkinDefault();
    character->skinChanger->RandomHairColor(true);
    character->skinChanger->RandomSkin();
}

void UICharacterInfo::SetHairRandom() {
    // Nothing is drawn at random here: applying the stored colours lets a card repeat hair that
    // was picked earlier.
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    if (lor && character && character->skinChanger)
        character->skinChanger->SetHairColor(lor->hairColorsRandom);
}

}  // namespace Pelican::LeftOrRight
