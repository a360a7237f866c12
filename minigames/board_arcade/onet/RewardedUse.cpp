/*
 * Starts a rewarded video and turns its outcome into at most one call to either onReward or
 * onNoReward. The reward callback, the close listener and its delayed check share one Pending
 * record, and whichever gets there first sets settled, which turns the others into no-ops.
 */
#include "minigames/board_arcade/onet/RewardedUse.h"

#include <memory>

#include "engine/tween/Tween.h"
#include "services/ads/AdManager.h"
#include "services/ads/PelicanAdManager.h"

namespace Onet {

namespace {
struct Pending {
    bool settled = false;
    uint64_t token = 0;
    engine::Ref<Pelican::AdManager> ads;
    std::function<void()> onNoReward;
    void Unsubscribe() {
        // Before the close listener is added ads is empty, so an early reward removes nothing.
        if (Pelican::AdManager* a = ads.get()) a->OnFinishShowAds.Remove(token);
        ads.reset();
    }
};
}  // namespace

void RewardedUse::Request(const std::string& placement, std::function<void()> onReward,
                          std::function<void()> onNoReward) {
    auto pending = std::make_shared<Pending>();
    pending->onNoReward = std::move(onNoReward);
    auto reward = [pending, onReward = std::move(onReward)] {
        if (pending->settled) return;
        pending->settled = true;
        pending->Unsubscribe();
        if (onReward) onReward();
    };
    int result = Pelican::PelicanAdManager::ShowAdsReward(reward, placement, true);
    // Any result but 1 or 2 settles the request at once, and no close listener is added.
    if (result != 1 && result != 2) {
        if (!pending->settled) {
            pending->settled = true;
            if (pending->onNoReward) pending->onNoReward();
        }
        return;
    }
    // The reward may already have run inside ShowAdsReward; a listener added now would never be
    // unsubscribed, since Unsubscribe has had its turn.
    if (pending->settled) return;
    if (Pelican::AdManager* ads = Pelican::AdManager::Instance()) {
        pending->ads = ads;
        pending->token = ads->OnFinishShowAds.Add([pending] {
            // The reward may be reported just after the close: look again a moment later.
            engine::Tween::DelayedCall(0.1f, [pending] {
                if (pending->settled) return;
                pending->settled = true;
                pending->Unsubscribe();
                if (pending->onNoReward) pending->onNoReward();
            });
        });
    }
}

}  // namespace Onet
