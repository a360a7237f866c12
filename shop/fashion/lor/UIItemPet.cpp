/*
 * Shows a pet and turns a click into the reward, at once or after a rewarded ad. A flag in the
 * player data picks the path: the first click is free and sets it, later ones go through the ad.
 * Both paths end in RewardPet, which calls the callback given to Setup.
 */
#include "shop/fashion/lor/UIItemPet.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"

namespace Pelican::LeftOrRight {

engine::Vector3 UIItemPet::Pos() const {
    return fxBreak ? fxBreak->transform()->position() : transform()->position();
}

void UIItemPet::Awake() {
    if (btnClick) btnClick->onClick.AddListener([this] { OnClickSelect(); });
}

void UIItemPet::Setup(const engine::SpriteRef& icon, std::function<void()> onSelect) {
    Show(true, true);
    if (content) content->SetActive(true);
    if (iconPet) iconPet->setSprite(icon);
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    // A set flag means the free pet has been used up, so the badge appears.
    if (iconAd) iconAd->SetActive(data && data->GetFreeItemPetLOR());
    OnHandleClickSelect = std::move(onSelect);
}

void UIItemPet::OnClickSelect() {
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundBtnClick(true);
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    if (data && data->GetFreeItemPetLOR()) {
        // The ad may outlast this element, hence a Ref tested in the callback.
        engine::Ref<UIItemPet> self(this);
        PelicanAdManager::ShowAdsReward(
            [self] {
                if (self) self->RewardPet();
            },
            "reward_pet_LOR");
        return;
    }
    RewardPet();
    // Set after RewardPet, so the callback still reads the old value.
    if (data) data->SetFreeItemPetLOR(1);
}

void UIItemPet::RewardPet() {
    if (content) content->SetActive(false);
    if (fxBreak) fxBreak->Play();
    if (OnHandleClickSelect) OnHandleClickSelect();
}

}  // namespace Pelican::LeftOrRight
