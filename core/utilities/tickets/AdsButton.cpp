/*
 * Shows a rewarded video on click and runs the action given to SetUp once the reward callback
 * comes.
 */
#include "core/utilities/tickets/AdsButton.h"

#include "core/gateways/AdsGateway.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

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
    // The reward comes later, when the button may be gone, so the callback checks this reference
    // and reads action only then.
    engine::Ref<AdsButton> self(this);
    Pelican::AdsGateway::Get().ShowAdsReward(
        [self] {
            if (self && self->action) self->action();
        },
        eventName, true);
}

}  // namespace Minigame::KirPA
