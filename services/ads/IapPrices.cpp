/*
 * Gives popups their price texts and button sounds, looking the purchase controller up anew on
 * each call so that no pointer to it is kept here.
 */
#include "services/ads/IapPrices.h"

#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "services/ads/IapController.h"

namespace Pelican {

// Prefers the controller held by the game manager and searches the scene objects only without one;
// returns null when there is no engine either.
IapController* IapPrices::Controller() {
    if (GameManager* gm = GameManager::Instance())
        if (gm->iap) return gm->iap.get();
    engine::Engine* e = engine::Engine::Current();
    return e ? e->FindObjectOfType<IapController>() : nullptr;
}

std::string IapPrices::Price(IdPack pack) {
    IapController* iap = Controller();
    if (!iap) return "?";
    auto it = iap->DictInfoPricePack.find(pack);
    return it == iap->DictInfoPricePack.end() ? "?" : it->second.localizedPrice();
}

std::string IapPrices::FakePrice(IdPack pack, float salePercent) {
    IapController* iap = Controller();
    if (!iap) return "?";
    auto it = iap->DictInfoPricePack.find(pack);
    // Unlike Price, this needs the store's metadata itself, since the fake price is computed from
    // it.
    if (it == iap->DictInfoPricePack.end() || !it->second.Metadata) return "?";
    return Utilities::Helper::GetFakePrice(&*it->second.Metadata, salePercent);
}

void IapPrices::PlayButton() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySoundButton();
}

void IapPrices::PlayReward() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySoundReward();
}

}  // namespace Pelican
