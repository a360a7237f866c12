#include "hub/avatar/ItemChooseAvatar.h"

#include <cctype>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/ui/UiController.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/Analytics.h"

namespace {

void Notice(const std::string& text) {
    if (auto* gm = Pelican::GameManager::Instance())
        if (auto* ui = gm->UiController()) ui->PopupText(text);
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void ItemChooseAvatar::SetUp() {
    if (isStarted) return;
    isStarted = true;
    if (btnChoose) btnChoose->onClick.AddListener([this] { OnClickBtnChoose(); });
}

void ItemChooseAvatar::Initialize(const DataAvatar& item) {
    SetUp();
    dataItem = item;
    auto* store = Pelican::PlayerDataManager::Instance();
    bool owned = item.typeUnlock == TypeAvatarUnlock::FREE || (store && store->IsAvatarUnlocked(item.Id));
    bool chosen = store && dataAvatars && dataAvatars->ResolveId(store->GetEquippedAvatar()) == item.Id;
    if (icon && dataAvatars) icon->setSprite(engine::SpriteLibrary::Load(dataAvatars->GetIcon(item.Id)));
    if (bgIcon) bgIcon->setSprite(engine::SpriteLibrary::Load(item.backgroundSprite));
    if (chosenHolder) chosenHolder->SetActive(chosen);
    if (videoHolder) videoHolder->SetActive(!owned && item.typeUnlock == TypeAvatarUnlock::VIDEO);
    if (starHolder) starHolder->SetActive(!owned && item.typeUnlock == TypeAvatarUnlock::STAR);
    if (lockHolder)
        lockHolder->SetActive(!owned && (item.typeUnlock == TypeAvatarUnlock::GIFT ||
                                         item.typeUnlock == TypeAvatarUnlock::BUNDLE));
    if (txtPriceStar) txtPriceStar->setText(std::to_string(item.numberOfStar));
}

void ItemChooseAvatar::OnClickBtnChoose() {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    if (auto* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
    bool owned = dataItem.typeUnlock == TypeAvatarUnlock::FREE || store->IsAvatarUnlocked(dataItem.Id);
    if (!owned) {
        switch (dataItem.typeUnlock) {
            case TypeAvatarUnlock::STAR:
                if (store->GetStar() < dataItem.numberOfStar) {
                    Notice("NOT ENOUGH STAMPS!!!");
                    return;
                }
                store->AddStar(-dataItem.numberOfStar, true);
                store->SetTotalStampSpend(dataItem.numberOfStar);
                Analytics::LogEventSpendStamp(dataItem.numberOfStar, "unlock_avater",
                                              store->GetTotalStampSpend());
                break;
            case TypeAvatarUnlock::VIDEO: {
                engine::Ref<ItemChooseAvatar> self = this;
                Pelican::PelicanAdManager::ShowAdsReward(
                    [self] {
                        if (self) self->OnRewardVideo();
                    },
                    "video_unlock_avatar", true);
                return;
            }
            default:
                Notice(dataItem.unlockConditionText.empty() ? "CAN BE UNLOCKED IN UPCOMING PATCH!"
                                                            : Upper(dataItem.unlockConditionText));
                return;
        }
        store->SetAvatarUnlocked(dataItem.Id);
    }
    store->SetEquippedAvatar(dataItem.Id);
    if (OnItemChosen) OnItemChosen();
}

void ItemChooseAvatar::OnRewardVideo() {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    store->SetAvatarUnlocked(dataItem.Id);
    store->SetEquippedAvatar(dataItem.Id);
    if (OnItemChosen) OnItemChosen();
}
