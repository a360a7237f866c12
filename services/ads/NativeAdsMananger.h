#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/ads/PlacementAdsNative.h"

namespace Pelican {

// Native advertisements through the native-ad plugin: full-screen natives, collab banners and the app-open
// native of the start-up.
class NativeAdsMananger : public engine::Component {
public:
    static NativeAdsMananger* Instance();
    void Awake() override;
    void OnDestroy() override;

    void Init();
    bool ShowAds(const std::string& placement, PlacementAdsNative slot);
    void CloseCollab();
    engine::Event<> ActCollabClose;

private:
    bool isInit_ = false;
};

}  // namespace Pelican
