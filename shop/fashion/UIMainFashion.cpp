/*
 * Wires the fashion lobby's controls and leads on to the furniture shop or the album. Start adds
 * the listeners; from then on a gender switch runs ChangeGender and then ClickBtn, while each way
 * out plays the click, shows its screen and sets the store sub-mode. ChangeGender keeps gender_,
 * the character and the toggle in step.
 */
#include "shop/fashion/UIMainFashion.h"

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/CharacterAnimation.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/wardrobe/Furniture.h"

namespace Pelican {

namespace {

void Click() {
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundBtnClick(true);
}

}  // namespace

void UIMainFashion::Start() {
    if (furniture) furniture->LoadAllFurnitures();
    if (btnShopFurniture) btnShopFurniture->onClick.AddListener([this] { OnClickShopFurniture(); });
    if (btnAlbum) btnAlbum->onClick.AddListener([this] { OnClickAlbum(); });
    if (toggleGender)
        toggleGender->onValueChanged.AddListener([this](bool isOn) {
            ChangeGender(isOn);
            ClickBtn(isOn);
        });
}

void UIMainFashion::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) {
        if (characterManager && characterManager->characterAnimation)
            characterManager->characterAnimation->PlayLoopRandomPoseAnim();
        PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
        if (toggleGender && data) toggleGender->setIsOn(data->GetGender() == Gender::Female);
    }
    if (objAdsFashion) objAdsFashion->SetActive(isShown);
}

void UIMainFashion::OnClickShopFurniture() {
    Click();
    // Hiding through this class's own Show also turns off objAdsFashion, so that needs no line
    // here.
    Show(false, true);
    if (shopFurniture) shopFurniture->Show(true, true);
    if (GameManager* gm = GameManager::Instance();
        gm && gm->UiController() && gm->UiController()->uiInGameNormal)
        gm->UiController()->uiInGameNormal->Show(false, true);
    SetSubMode();
}

void UIMainFashion::OnClickAlbum() {
    Click();
    if (uiAlbum) uiAlbum->Show(true, true);
    SetSubMode();
    // The lobby is not hidden for the album, so the ads object has to be switched off on its own.
    if (objAdsFashion) objAdsFashion->SetActive(false);
}

void UIMainFashion::SetSubMode() {
    // While LVL_FASHION_MAGIC is the current minigame, the sub-mode becomes
    // "LVL_FASHION_MAGIC_store".
    if (GameManager* gm = GameManager::Instance())
        gm->SetCurrentSubModePlaying(std::string(ToString(gm->CurrentMinigamePlaying)) + "_store");
}

void UIMainFashion::ChangeGender(bool isFemale) {
    gender_ = isFemale ? Gender::Female : Gender::Male;
    if (characterManager) characterManager->ChangeGender(gender_, true);
    // This setter does not notify, because a notifying one could run the listener from Start and
    // enter ChangeGender again.
    if (toggleGender) toggleGender->SetIsOnWithoutNotify(isFemale);
}

// The new value is ignored: a switch either way uses the same ad placement and click sound.
void UIMainFashion::ClickBtn(bool) {
    PelicanAdManager::ShowInterFashion("inter_change_gender_lobby");
    Click();
}

}  // namespace Pelican
