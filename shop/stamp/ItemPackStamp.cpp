/*
 * Runs one offer of the star shop. Start wires both buttons and subscribes to the purchase event;
 * Init, called by the popup on each showing, fills the view for the pack's type. A rewarded video
 * ends in the callback of OnClickVideo, which raises the day's count, refreshes the view and pays
 * the stars, while a purchase is only handed to the controller here.
 */
#include "shop/stamp/ItemPackStamp.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/currency/CurrencyManager.h"
#include "services/ads/IapController.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/stamp/PopupShopStamp.h"

namespace Pelican::Shop::Stamp {

namespace {

IapController* Iap() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->iap.get() : nullptr;
}

void PlayButton() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

void ItemPackStamp::Start() {
    if (btnVideo) btnVideo->onClick.AddListener([this] { OnClickVideo(); });
    if (btnBuy) btnBuy->onClick.AddListener([this] { OnClickBuyIAP(); });
    if (IapController* iap = Iap())
        purchaseToken_ =
            iap->EventPurchaseSuccess.Add([this](IdPack id, bool ok) { OnPurchaseSuccess(id, ok); });
}

// The purchase listener holds a bare `this`, so it must be removed before the item goes. A token
// of 0 means that there is no subscription to undo, as when Start found no controller.
void ItemPackStamp::OnDestroy() {
    if (purchaseToken_ == 0) return;
    if (IapController* iap = Iap()) iap->EventPurchaseSuccess.Remove(purchaseToken_);
    purchaseToken_ = 0;
}

void ItemPackStamp::Init(PopupShopStamp* shop) {
    shopStamp = shop;
    if (typePack == TypePack::IAP)
        InitPackIap();
    else
        InitPackVideo();
}

void ItemPackStamp::InitPackVideo() {
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (!player) return;
    currentWatchVideo = player->GetNumberWatchVideoGetStamp();
    // On a new day the check time is renewed and the count zeroed before the limit is applied. The
    // key must be the one the player data reads, as the count is fetched again through it.
    if (Utilities::Helper::CheckNewDay(player->GetTimeCheckVideoShopStamp())) {
        player->SetTimeCheckVideoShopStamp();
        engine().prefs().SetInt("NumberWatchVideoGetStamp", 0);
        currentWatchVideo = player->GetNumberWatchVideoGetStamp();
    }
    int perDay = shopStamp ? shopStamp->NumberVideoOneDay() : 3;
    // With a limit of 3, counts 0 to 2 show the video button and 3 shows the sold-out mark.
    if (btnVideo) btnVideo->gameObject()->SetActive(currentWatchVideo < perDay);
    if (btnVideoSoldOut) btnVideoSoldOut->SetActive(currentWatchVideo >= perDay);
    if (btnBuy) btnBuy->gameObject()->SetActive(false);
    amountStamp = shopStamp ? shopStamp->NumberStampOneVideo() : 5;
    if (txtAmounts) txtAmounts->setText(std::string("x").append(std::to_string(amountStamp)));
}

void ItemPackStamp::InitPackIap() {
    IapController* iap = Iap();
    // The pack's own table wins, then the controller's, then the default one, so the amount can be
    // shown without a controller; the price then stays a question mark.
    const DataShopIap* table = dataIap ? dataIap : iap ? &iap->Data() : &DataShopIap::Default();
    auto pack = table->dictInfoPackage.find(idPack);
    if (btnVideo) btnVideo->gameObject()->SetActive(false);
    if (btnVideoSoldOut) btnVideoSoldOut->SetActive(false);
    if (pack == table->dictInfoPackage.end() || pack->second.listRewardPack.empty()) {
        engine::Log::Error("Failed to show the star pack " + std::string(ToString(idPack)) +
                           ": it has no reward");
        gameObject()->SetActive(false);
        return;
    }
    amountStamp = pack->second.listRewardPack.front().amount;
    if (txtAmounts) txtAmounts->setText(std::string("x").append(std::to_string(amountStamp)));
    std::string price = "?";
    if (iap)
        if (auto it = iap->DictInfoPricePack.find(idPack); it != iap->DictInfoPricePack.end())
            price = it->second.localizedPrice();
    if (txtPrice) txtPrice->setText(price);
}

void ItemPackStamp::OnClickVideo() {
    PlayButton();
    // The item may be destroyed while the ad is on screen; the Ref then tests false and the
    // callback leaves at once.
    engine::Ref<ItemPackStamp> self(this);
    PelicanAdManager::ShowAdsReward(
        [self] {
            if (!self) return;
            // The day's count of videos and the stars they pay are saved as one step.
            SaveStep::Run("Star shop video", [&] {
                ++self->currentWatchVideo;
                if (PlayerDataManager* player = PlayerDataManager::Instance())
                    player->SetNumberWatchVideoGetStamp(1);
                // Reads the count back from the player data, which replaces the increment above,
                // and sets amountStamp before it is paid out below.
                self->InitPackVideo();
                // The stars are added once: by the currency manager if there is one, else straight
                // to the player data.
                if (auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance())
                    currency->AddStarToRighSideFullAnim(self->amountStamp, kVideoPlacement);
                else if (PlayerDataManager* player = PlayerDataManager::Instance())
                    player->AddStar(self->amountStamp, true);
            });
        },
        kVideoPlacement, true);
}

void ItemPackStamp::OnClickBuyIAP() {
    if (IapController* iap = Iap()) iap->PurchaseProduct(idPack);
    PlayButton();
}

}  // namespace Pelican::Shop::Stamp
