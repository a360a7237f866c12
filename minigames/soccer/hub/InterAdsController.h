#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Pelican::VintorSoccer {

// The soccer's own time gate in front of the core interstitial: after one is asked for, the next waits
// for the remote capping time (default 60 s).
class InterAdsController : public engine::Component {
public:
    float defaultCappingTime = 60.0f;
    float cappingTime = 60.0f;
    float elapsedTime = 0.0f;
    bool isAbleToPopupInter = false;

    static InterAdsController* Instance() { return instance_.get(); }

    void Awake() override { instance_ = this; }
    void Update() override { UpdateCounter(); }
    void OnDestroy() override;

    void ShowInter(const std::string& placement);
    void StartCounter();
    void UpdateCounter();

private:
    static inline engine::Ref<InterAdsController> instance_;
};

}  // namespace Pelican::VintorSoccer
