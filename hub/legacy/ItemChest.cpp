/*
 * Opens one chest for one key and shows what it gave. Init ties the chest to its popup, gives it a
 * prize and puts it back to its closed look; the tap then pays either random gold or that prize.
 * The chests share the popup's IsOpenPrize flag, so the prize goes to the first chest opened in a
 * video round and the others pay gold.
 */
#include "hub/legacy/ItemChest.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/PopupDialogCanvas.h"
#include "core/utilities/Helper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/legacy/PopupChestKey.h"
#include "hub/legacy/SkinRewardIcon.h"

namespace Pelican::UI {

void ItemChest::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<ItemChest> self = this;
    if (btnChest)
        btnChest->onClick.AddListener([self] {
            if (self) self->OnClickBtnChest();
        });
}

void ItemChest::Init(PopupChestKey* popup, const RewardEndGame& endReward) {
    // Attaches the listener even if Init comes before the component's own Start; started_ keeps a
    // later Start from adding it twice.
    Start();
    popupChestKey = popup;
    reward = endReward;
    if (btnChest) btnChest->gameObject()->SetActive(true);
    if (objRewardCoin) objRewardCoin->SetActive(false);
    if (txtAmountCoin) txtAmountCoin->gameObject()->SetActive(false);
    if (imgIconReward) imgIconReward->gameObject()->SetActive(false);
    // The flag belongs to the popup, so initialising any chest makes the prize available again for
    // the whole set.
    if (popup) popup->IsOpenPrize = false;
}

void ItemChest::OnClickBtnChest() {
    auto* gm = GameManager::Instance();
    Profile* profile = gm ? gm->GetProfile() : nullptr;
    auto* store = PlayerDataManager::Instance();
    PopupChestKey* popup = popupChestKey.get();
    if (!profile || !store || !popup) return;
    if (profile->GetKey() <= 0) {
        if (auto* dialog = PopupDialogCanvas::Instance()) dialog->Show("Not Enough Key");
        return;
    }
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundReward();
    // Hiding the button stops a second tap from spending another key on this chest; Init brings it
    // back.
    if (btnChest) btnChest->gameObject()->SetActive(false);
    auto showCoins = [this](int gold) {
        if (objRewardCoin) objRewardCoin->SetActive(true);
        if (txtAmountCoin) {
            txtAmountCoin->gameObject()->SetActive(true);
            txtAmountCoin->setText(std::string("+").append(std::to_string(gold)));
        }
    };
    // The key and what the chest gives are saved as one step.
    SaveStep::Run("Chest", [&] {
        // Without a watched video there is no prize at all; with one, only the first chest gets
        // past this test.
        if (popup->NumberWatchVideo == 0 || popup->IsOpenPrize) {
            int gold = Utilities::Helper::GetRandomGoldReward();
            showCoins(gold);
            profile->AddGold(gold, PopupChestKey::kPosition);
        } else {
            popup->IsOpenPrize = true;
            // A skin already owned pays its replacement coins instead.
            if (store->GetUnlockSkin(reward.Type, reward.Id)) {
                showCoins(reward.NumberCoinReplace);
                profile->AddGold(reward.NumberCoinReplace, PopupChestKey::kPosition);
            } else {
                store->SetUnlockSkin(reward.Type, reward.Id);
                if (imgIconReward) {
                    imgIconReward->gameObject()->SetActive(true);
                    if (engine::SpriteRef icon = SkinRewardIcon(reward.Type, reward.Id))
                        imgIconReward->setSprite(icon);
                }
            }
            // Both prize outcomes move on to the next end-game reward; plain gold leaves the index
            // alone.
            store->SetCurrentIndexRewardEndGame(store->GetCurrentIndexRewardEndGame() + 1);
        }
        profile->AddKey(-1, PopupChestKey::kPosition);
    });
    // Comes after the key is taken, so the layout is refreshed from the new count.
    popup->SetLayoutKey();
}

}  // namespace Pelican::UI
