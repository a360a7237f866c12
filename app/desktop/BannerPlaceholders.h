#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class PlatformServices;
}

namespace desktop {

class FrameRenderer;

// Banners, medium rectangles and native ads as the player sees them on the desktop: a labelled placeholder
// ("Ad" and its format) where the SDK says the ad sits, drawn over the game like the real ad's view.
class BannerPlaceholders {
public:
    struct Shown {
        engine::Rect rect;  // logical screen coordinates, origin bottom-left
        std::string label;
    };

    // Watches the simulated SDKs of the platform. The logical screen is 1080 x 1920.
    void Attach(engine::PlatformServices& services);
    std::vector<Shown> OnScreen() const;
    // Changes whenever what OnScreen answers changes.
    uint64_t Signature() const;
    void Draw(FrameRenderer& renderer) const;

    static constexpr float kBannerHeight = 162.0f;  // logical pixels, as the hub's tab bar reserves
    static constexpr float kCollapsibleHeight = 600.0f;

private:
    std::vector<std::function<void(std::vector<Shown>&)>> sources_;
};

}  // namespace desktop
