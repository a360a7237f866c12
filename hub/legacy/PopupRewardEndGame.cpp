/*
 * Shows one skin reward and either hands it over for a rewarded video or lets the player leave it.
 * Init fills the popup and picks the buttons by where it was opened from, and ActiveReward then
 * reveals the reward group that Init hid. Taking the reward goes through OnRewardedVideo; that
 * path and OnClickBtnClose can both call SetupNextReward, which moves the stored reward index on.
 */
#include "hub/legacy/PopupRewardEndGame.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/legacy/SkinRewardIcon.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/GameService.h"

namespace Pelican::UI {

void PopupRewardEndGame::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<PopupRewardEndGame> self = this;
    if (btnVideo)
        btnVideo->onClick.AddListener([self] {
            if (self) self->OnClickBtnVideo();
        });
    // Close and Claim share one handler; Init shows just one of them at a time.
    for (const auto& button : {btnClose, btnClaim})
        if (button)
            button->onClick.AddListener([self] {
                if (self) self->OnClickBtnClose();
            });
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward type) {
    Start();
    _reward = reward;
    if (objParentRewards) objParentRewards->SetActive(false);
    if (txtCoinReplace) txtCoinReplace->gameObject()->SetActive(false);
    auto* store = PlayerDataManager::Instance();
    // An owned skin shows its gold replacement instead of a new icon, so a value of 500 reads
    // "+500".
    if (store && store->GetUnlockSkin(reward.Type, reward.Id)) {
        if (txtCoinReplace) {
            txtCoinReplace->gameObject()->SetActive(true);
            txtCoinReplace->setText(std::string("+").append(std::to_string(reward.NumberCoinReplace)));
        }
    } else if (imgIcon) {
        if (engine::SpriteRef icon = SkinRewardIcon(reward.Type, reward.Id)) {
            imgIcon->setSprite(icon);
            imgIcon->SetNativeSize();
        }
    }
    bool endGame = type == TypeDialogReward::END_GAME;
    if (btnVideo) btnVideo->gameObject()->SetActive(endGame);
    if (btnClose) btnClose->gameObject()->SetActive(endGame);
    if (btnClaim) btnClaim->gameObject()->SetActive(!endGame);
    // Runs last because the owned-skin branch above may have turned the gold text on, and it is
    // shown only at the end of a game.
    if (!endGame && txtCoinReplace) txtCoinReplace->gameObject()->SetActive(false);
}

void PopupRewardEndGame::OnClickBtnVideo() {
    engine::Ref<PopupRewardEndGame> self = this;
    PelicanAdManager::ShowAdsReward(
        [self] {
            if (self && self->IsShow()) self->OnRewardedVideo();
        },
        kVideoPlacement, true);
    SoundManager::PlayClick();
}

void PopupRewardEndGame::OnRewardedVideo() {
    auto* store = PlayerDataManager::Instance();
    auto* gm = GameManager::Instance();
    Profile* profile = gm ? gm->GetProfile() : nullptr;
    if (store) {
        // The reward and the move to the next one are saved together.
        SaveStep::Run("the end-game skin reward", [&] {
            // Ownership is tested before unlocking, since afterwards a new skin would look owned
            // and pay gold too. A new skin is also equipped.
            if (store->GetUnlockSkin(_reward.Type, _reward.Id)) {
                if (profile) profile->AddGold(_reward.NumberCoinReplace, kVideoPlacement);
            } else {
                store->SetUnlockSkin(_reward.Type, _reward.Id);
                store->SetIdEquipSkin(_reward.Type, _reward.Id);
            }
            SetupNextReward();
        });
    }
    OnBackPressed();
}

void PopupRewardEndGame::OnClickBtnClose() {
    bool loseIt = true;
    // Leaving the reward gives it up unless the remote setting says otherwise; with no service it
    // counts as given up. When the setting is false, the stored index stays and the same reward is
    // offered again.
    if (GameService* service = GameService::Instance()) loseIt = service->GetBoolValue(kLoseItKey, true);
    if (loseIt) SetupNextReward();
    OnBackPressed();
    SoundManager::PlayClick();
}

void PopupRewardEndGame::SetupNextReward() {
    auto* store = PlayerDataManager::Instance();
    if (!store) return;
    SaveStep::Run("the next end-game reward", [store] {
        // Wins start from zero for the next reward. The index is not limited here: with 5 rewards,
        // 4 becomes 5, and PopupShowRewards::SetupRewardEndGame puts it back to 0.
        store->SetProcessReceiveRewardEndGame(0);
        store->SetCurrentIndexRewardEndGame(store->GetCurrentIndexRewardEndGame() + 1);
    });
}

void PopupRewardEndGame::ActiveReward() {
    if (objParentRewards) objParentRewards->SetActive(true);
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

}  // namespace Pelican::UI
