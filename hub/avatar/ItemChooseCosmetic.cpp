/*
 * Carries out a tap on an avatar or frame cell: it equips an owned item, sells one for stars,
 * starts a rewarded video or shows a notice. The subclass supplies the row and the saved flags
 * through the virtual methods, so this code does not know which catalogue it works on.
 * OnItemChosen then tells the owner of the list that the marks may have changed.
 */
#include "hub/avatar/ItemChooseCosmetic.h"

#include <cctype>

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/Analytics.h"

namespace {

void Notice(const std::string& text) {
    if (auto* gm = Pelican::GameManager::Instance())
        if (auto* ui = gm->UiController()) ui->PopupText(text);
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void ItemChooseCosmetic::SetUp() {
    if (isStarted) return;
    // Both Start and Initialize come here, and the first call uses up the flag, so btnChoose must
    // be set before either runs or the button stays without a listener.
    isStarted = true;
    engine::Ref<ItemChooseCosmetic> self = this;
    if (btnChoose)
        btnChoose->onClick.AddListener([self] {
            if (self) self->OnClickBtnChoose();
        });
}

void ItemChooseCosmetic::Show(const engine::Ref<engine::SceneObject>& object, bool isOn) {
    if (object) object->SetActive(isOn);
}

// Leaves bgIcon alone, so a cell that uses it as a lock must hide it itself.
void ItemChooseCosmetic::HideMarks() {
    Show(videoHolder, false);
    Show(lockHolder, false);
    Show(starHolder, false);
    Show(chosenHolder, false);
}

void ItemChooseCosmetic::OnClickBtnChoose() {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    if (auto* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
    Row row = CurrentRow();
    if (IsOwned(row.id)) {
        // Tapping the item already in use saves nothing, though OnItemChosen still runs below.
        if (Equipped() != row.id) Equip(row.id);
    } else {
        switch (row.typeUnlock) {
            case TypeAvatarUnlock::VIDEO: {
                // The reward can arrive after the cell is gone, so the callback tests its
                // reference before using it.
                engine::Ref<ItemChooseCosmetic> self = this;
                Pelican::PelicanAdManager::ShowAdsReward(
                    [self] {
                        if (self) self->OnRewardVideo();
                    },
                    kVideoPlacement, true);
                break;
            }
            case TypeAvatarUnlock::GIFT:
                Notice(Upper(row.unlockConditionText));
                break;
            case TypeAvatarUnlock::STAR:
                // A balance equal to the price is enough: 3 stars buy an item at 3 and leave 0.
                if (store->GetStar() < row.numberOfStar) {
                    Notice(kNotEnoughStars);
                    // Nothing changed, so this path leaves without calling OnItemChosen.
                    return;
                }
                Pelican::SaveStep::Run("Avatar shop", [&] {
                    store->AddStar(-row.numberOfStar, true);
                    store->SetTotalStampSpend(row.numberOfStar);
                    // Logged after the spend total is written, so the event carries the total that
                    // includes this purchase.
                    Analytics::LogEventSpendStamp(row.numberOfStar, kSpendPosition,
                                                  store->GetTotalStampSpend());
                    SetOwned(row.id);
                    Equip(row.id);
                });
                break;
            case TypeAvatarUnlock::BUNDLE:
            case TypeAvatarUnlock::FREE:
                Notice(kUpcoming);
                break;
        }
    }
    // For a video this runs before the video has been watched; the reward refreshes the list again.
    if (OnItemChosen) OnItemChosen();
}

void ItemChooseCosmetic::OnRewardVideo() {
    Row row = CurrentRow();
    SetOwned(row.id);
    Equip(row.id);
    if (OnItemChosen) OnItemChosen();
}
