/*
 * Counts elapsedTime down to open a gate that ShowInter needs open and closes again through
 * StartCounter. Both start at zero and closed, so the first UpdateCounter opens the gate unless
 * StartCounter ran before it.
 */
#include "minigames/soccer/hub/InterAdsController.h"

#include "engine/core/Engine.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/CorvidRemoteConfig.h"

namespace Pelican::VintorSoccer {

void InterAdsController::OnDestroy() {
    // An instance that has been replaced must not clear its successor.
    if (instance_.get() == this) instance_.reset();
}

void InterAdsController::UpdateCounter() {
    if (isAbleToPopupInter) return;
    elapsedTime -= engine().time().deltaTime;
    if (elapsedTime <= 0.0f) {
        elapsedTime = 0.0f;
        isAbleToPopupInter = true;
    }
}

void InterAdsController::ShowInter(const std::string& placement) {
    if (!isAbleToPopupInter) return;
    StartCounter();
    Pelican::PelicanAdManager::ShowInterstitial(placement);
}

void InterAdsController::StartCounter() {
    cappingTime = elapsedTime =
        CorvidRemoteConfig::GetFloatConfig("config_capping_time_inter_ads", defaultCappingTime);
    isAbleToPopupInter = false;
}

}  // namespace Pelican::VintorSoccer
