#include "core/utilities/tickets/AdsButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/ads/PelicanAdManager.h"

namespace Minigame::KirPA {

void AdsButton::SetUp(std::function<void()> onRewarded, const std::string& placement) {
    action = std::move(onRewarded);
    eventName = placement;
}

void AdsButton::Start() {
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void AdsButton::OnClick() {
    engine::Ref<AdsButton> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self && self->action) self->action();
        },
        eventName, true);
}

}  // namespace Minigame::KirPA
