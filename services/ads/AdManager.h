#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/ads/ImpressionData.h"

namespace Pelican {

// The advertisement manager: picks a mediation controller and forwards requests to it. It survives scene
// loads; Instance() may be absent in a scene started on its own.
class AdManager : public engine::Component {
public:
    static AdManager* Instance();
    void Awake() override;
    void OnDestroy() override;

    void Init();
    void ShowAOA();
    void LoadAds();
    void ShowMREC(bool isActive);
    int ShowAdsReward(std::function<void()> onRewarded, const std::string& placement, bool isAutoLog);
    bool IsBannerLoaded() const { return false; }

    engine::Event<const ImpressionData&> OnRevenuePaid;
};

}  // namespace Pelican
