/*
 * Collects labelled rectangles for the ads that share the screen with the game and paints them.
 * Attach stores one callback for each simulated SDK it recognises, and OnScreen runs them in that
 * order into a new list. Signature and Draw both go through OnScreen, so they ask the SDKs afresh
 * and keep nothing between calls. The callbacks hold bare SDK pointers, so the services must
 * outlive this object's use.
 */
#include "app/desktop/BannerPlaceholders.h"

#include "app/desktop/FrameRenderer.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/sdk/ads/SimulatedNativeAdPlugin.h"

namespace desktop {

namespace {

using engine::Color;
using engine::Rect;

constexpr float kScreenWidth = 1080.0f;
constexpr float kScreenHeight = 1920.0f;

Rect BottomBand(float height) {
    return Rect(0, 0, kScreenWidth, height);
}

}  // namespace

void BannerPlaceholders::Attach(engine::PlatformServices& services) {
    if (auto* mediation = dynamic_cast<engine::sdk::SimulatedMediationSdk*>(&services.mediation())) {
        sources_.push_back([mediation](std::vector<Shown>& out) {
            // The SDK lays its views out in density-independent units, y down from the top.
            float scale = kScreenWidth / std::max(1.0f, mediation->knobs().screenWidth);
            // A view created at a point was placed by the game in units of the screen's density.
            float density = mediation->GetScreenDensity() > 0.3f ? mediation->GetScreenDensity() : 1.0f;
            // Layout y runs down while the logical screen runs up, so a rectangle's bottom edge is
            // the screen height minus its lower end: at density 2, y 100 and height 250 give 1920
            // - 700 = 1220. For a banner just the screen half counts: a screen width of 360 makes
            // the scale 3, y 10 becomes 30, below 960, and the banner takes the top band from 1758
            // to 1920.
            for (const auto& b : mediation->BannersOnScreen()) {
                const auto& l = b.layout;
                bool mrec = b.format == engine::sdk::MediationSdk::Format::MRec;
                // A banner spans the width at the band the hub keeps for it; a medium rectangle keeps its
                // place and size.
                Rect r = mrec ? Rect(l.x * density, kScreenHeight - (l.y + l.height) * density,
                                     l.width * density, l.height * density)
                              : (l.y * scale < kScreenHeight * 0.5f
                                     ? Rect(0, kScreenHeight - kBannerHeight, kScreenWidth, kBannerHeight)
                                     : BottomBand(kBannerHeight));
                out.push_back({r, mrec ? "Ad \xC2\xB7 MEDIUM RECTANGLE" : "Ad \xC2\xB7 BANNER"});
            }
        });
    }
    if (auto* network = dynamic_cast<engine::sdk::SimulatedAdNetworkSdk*>(&services.adNetwork())) {
        sources_.push_back([network](std::vector<Shown>& out) {
            // Several visible views still make one band, as they would all get the same rectangle.
            if (network->VisibleBannerViews() > 0)
                out.push_back({BottomBand(kBannerHeight), "Ad \xC2\xB7 BANNER"});
        });
    }
    if (auto* native = dynamic_cast<engine::sdk::SimulatedNativeAdPlugin*>(&services.nativeAds())) {
        sources_.push_back([native](std::vector<Shown>& out) {
            using S = engine::sdk::SimulatedNativeAdPlugin::Showing;
            for (int id : native->Objects()) {
                S s = native->ShowingOf(id);
                if (s == S::Banner) out.push_back({BottomBand(kBannerHeight), "Ad \xC2\xB7 NATIVE BANNER"});
                if (s == S::Collapsible)
                    out.push_back({BottomBand(kCollapsibleHeight), "Ad \xC2\xB7 NATIVE"});
            }
        });
    }
}

std::vector<BannerPlaceholders::Shown> BannerPlaceholders::OnScreen() const {
    std::vector<Shown> out;
    for (const auto& source : sources_) source(out);
    return out;
}

uint64_t BannerPlaceholders::Signature() const {
    uint64_t h = 1469598103934665603ull;
    for (const Shown& s : OnScreen()) {
        // The signed step is needed because converting a negative float straight to an unsigned
        // integer is undefined.
        for (float v : {s.rect.x, s.rect.y, s.rect.width, s.rect.height})
            h = (h ^ static_cast<uint64_t>(static_cast<int64_t>(v))) * 1099511628211ull;
        // Without the unsigned cast, a byte such as the C2 of the middle dot could be
        // sign-extended and flip the upper bits too.
        for (char c : s.label) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return h;
}

void BannerPlaceholders::Draw(FrameRenderer& r) const {
    for (const Shown& s : OnScreen()) {
        r.FillRect(s.rect, Color(0.95f, 0.75f, 0.2f, 1.0f));
        r.OutlineQuad(
            {engine::Vector2{s.rect.xMin(), s.rect.yMin()}, engine::Vector2{s.rect.xMin(), s.rect.yMax()},
             engine::Vector2{s.rect.xMax(), s.rect.yMax()}, engine::Vector2{s.rect.xMax(), s.rect.yMin()}},
            Color(0.45f, 0.33f, 0.05f, 1.0f));
        // The text takes 40% of the height, up to 56: a height of 100 gives 40, while a banner's
        // 162 would give 64.8 and is held at 56.
        float size = std::min(56.0f, s.rect.height * 0.4f);
        r.DrawText({s.label}, s.rect, size, engine::TextAnchor::MiddleCenter, Color(0.1f, 0.1f, 0.1f, 1.0f),
                   true);
    }
}

}  // namespace desktop
