#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Pelican {

// The black bar reserved under the bottom banner, with its no-ads button.
class BlackBorderBanner : public engine::Component {
public:
    static BlackBorderBanner* Instance();

    engine::Ref<engine::RectTransform> borderBanner;
    engine::Ref<engine::Button> btnNoAds;
    float bannerHeight = 60.0f;
    bool IsCollap = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    float GetHeightInPixel();
    void ToggleBorder(bool isToggle);
    float GetBorderBannerHeight() const;
};

}  // namespace Pelican
