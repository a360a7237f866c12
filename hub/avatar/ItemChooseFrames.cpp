#include "hub/avatar/ItemChooseFrames.h"

#include <algorithm>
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

void ItemChooseFrames::SetUp() {
    if (isStarted) return;
    isStarted = true;
    if (btnChoose) btnChoose->onClick.AddListener([this] { OnClickBtnChoose(); });
}

void ItemChooseFrames::Initialize(const DataFrame& item) {
    SetUp();
    dataItem = item;
    auto* store = Pelican::PlayerDataManager::Instance();
    bool owned = item.typeUnlock == TypeFrameUnlock::FREE || (store && store->IsFramesUnlocked(item.Id));
    bool chosen = store && std::max(0, store->GetEquippedFrames()) == item.Id;
    if (icon && dataFrames) icon->setSprite(engine::SpriteLibrary::Load(dataFrames->GetIcon(item.Id)));
    if (bgIcon && dataFrames)
        bgIcon->setSprite(engine::SpriteLibrary::Load(dataFrames->GetIconFrameLock(item.Id)));
    if (bgIcon) bgIcon->gameObject()->SetActive(!owned);
    if (chosenHolder) chosenHolder->SetActive(chosen);
    if (videoHolder) videoHolder->SetActive(!owned && item.typeUnlock == TypeFrameUnlock::VIDEO);
    if (starHolder) starHolder->SetActive(!owned && item.typeUnlock == TypeFrameUnlock::STAR);
    if (lockHolder)
        lockHolder->SetActive(!owned && (item.typeUnlock == TypeFrameUnlock::GIFT ||
                                         item.typeUnlock == TypeFrameUnlock::BUNDLE));
    if (txtPriceStar) txtPriceStar->setText(std::to_string(item.numberOfStar));
}

void ItemChooseFrames::OnClickBtnChoose() {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    if (auto* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
    bool owned = dataItem.typeUnlock == TypeFrameUnlock::FREE || store->IsFramesUnlocked(dataItem.Id);
    if (!owned) {
        switch (dataItem.typeUnlock) {
            case TypeFrameUnlock::STAR:
                if (store->GetStar() < dataItem.numberOfStar) {
                    Notice("NOT ENOUGH STAMPS!!!");
                    return;
                }
                store->AddStar(-dataItem.numberOfStar, true);
                store->SetTotalStampSpend(dataItem.numberOfStar);
                Analytics::LogEventSpendStamp(dataItem.numberOfStar, "unlock_frame",
                                              store->GetTotalStampSpend());
                break;
            case TypeFrameUnlock::VIDEO: {
                engine::Ref<ItemChooseFrames> self = this;
                Pelican::PelicanAdManager::ShowAdsReward(
                    [self] {
                        if (self) self->OnRewardVideo();
                    },
                    "video_unlock_frame", true);
                return;
            }
            default:
                Notice(dataItem.unlockConditionText.empty() ? "CAN BE UNLOCKED IN UPCOMING PATCH!"
                                                            : Upper(dataItem.unlockConditionText));
                return;
        }
        store->SetFramesUnlocked(dataItem.Id);
    }
    store->SetEquippedFrames(dataItem.Id);
    if (OnItemChosen) OnItemChosen();
}

void ItemChooseFrames::OnRewardVideo() {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    store->SetFramesUnlocked(dataItem.Id);
    store->SetEquippedFrames(dataItem.Id);
    if (OnItemChosen) OnItemChosen();
}
