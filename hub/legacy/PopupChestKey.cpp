/*
 * Runs a popup in which keys from the player's profile are spent on chests and a rewarded video
 * brings more. Init resets the popup for one skin reward and hands itself and that reward to the
 * chests. SetLayoutKey then redraws the key icons and buttons from the profile's key count, and
 * NumberWatchVideo decides when the video offer gives way to the Done button.
 */
#include "hub/legacy/PopupChestKey.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/legacy/ItemChest.h"
#include "hub/legacy/SkinRewardIcon.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican::UI {
namespace {

// Gives the profile, used here for its keys, or null when there is no game manager, so callers
// check the result.
Profile* Gold() {
    auto* gm = GameManager::Instance();
    return gm ? gm->GetProfile() : nullptr;
}

}  // namespace

void PopupChestKey::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<PopupChestKey> self = this;
    auto bind = [self](const engine::Ref<engine::Button>& button, void (PopupChestKey::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    bind(btnVideo, &PopupChestKey::OnClickBtnVideo);
    bind(btnClose, &PopupChestKey::OnClickBtnClose);
    bind(btnDone, &PopupChestKey::OnClickBtnDone);
}

void PopupChestKey::Init(const RewardEndGame& endReward) {
    Start();
    reward = endReward;
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundReward();
    IsOpenPrize = false;
    if (btnDone) btnDone->gameObject()->SetActive(false);
    if (btnVideo) btnVideo->gameObject()->SetActive(false);
    NumberWatchVideo = 0;
    // The icons start lit whatever the profile holds; SetLayoutKey brings them in line with the
    // real count.
    for (auto& key : listObjKeys)
        if (key) key->SetActive(true);
    auto* store = PlayerDataManager::Instance();
    // For a skin already owned, or one with no icon, the image keeps the sprite it had.
    if (imgIconReward && store && !store->GetUnlockSkin(reward.Type, reward.Id))
        if (engine::SpriteRef icon = SkinRewardIcon(reward.Type, reward.Id)) imgIconReward->setSprite(icon);
    for (auto& chest : listChest)
        if (chest) chest->Init(this, reward);
}

void PopupChestKey::SetLayoutKey() {
    for (auto& key : listObjKeys)
        if (key) key->SetActive(false);
    int keys = Gold() ? Gold()->GetKey() : 0;
    if (keys <= 0) {
        if (btnVideo) btnVideo->gameObject()->SetActive(true);
    } else {
        // Lights the first icons up to the key count: 2 keys light icons 0 and 1. Keys beyond the
        // number of icons are not drawn.
        for (int i = 0; i < keys && static_cast<size_t>(i) < listObjKeys.size(); ++i)
            if (listObjKeys[static_cast<size_t>(i)]) listObjKeys[static_cast<size_t>(i)]->SetActive(true);
    }
    // Must come after the key check, which may have just turned the video button on: from the
    // second video on, Done takes its place.
    if (NumberWatchVideo > 1) {
        if (btnDone) btnDone->gameObject()->SetActive(true);
        if (btnVideo) btnVideo->gameObject()->SetActive(false);
    }
}

void PopupChestKey::OnClickBtnVideo() {
    engine::Ref<PopupChestKey> self = this;
    PelicanAdManager::ShowAdsReward(
        [self] {
            if (self && self->IsShow()) self->OnRewardedVideo();
        },
        kPosition, true);
    Pelican::SoundManager::PlayClick();
}

void PopupChestKey::OnRewardedVideo() {
    if (auto* gold = Gold()) gold->AddKey(3, kPosition);
    for (auto& key : listObjKeys)
        if (key) key->SetActive(true);
    NumberWatchVideo += 1;
    if (btnVideo) btnVideo->gameObject()->SetActive(false);
}

void PopupChestKey::OnClickBtnClose() {
    // Adding the negative of the count brings the keys to zero. OnClickBtnDone closes without this
    // step.
    if (auto* gold = Gold(); gold && gold->GetKey() > 0) gold->AddKey(-gold->GetKey(), kPosition);
    OnBackPressed();
    Pelican::SoundManager::PlayClick();
}

void PopupChestKey::OnClickBtnDone() {
    OnBackPressed();
    Pelican::SoundManager::PlayClick();
}

}  // namespace Pelican::UI
