/*
 * Runs the rating popup from the star tap to the in-app review. Show opens it without the confirm
 * button, a star tap brings that button up, and Confirm either closes the popup or starts the
 * review. The review is two chained asynchronous calls, request then launch, and reviewing_ is set
 * from the start until EndReview, which blocks a second review and closing by the back button.
 */
#include "hub/ui/PopupRateGame.h"

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/ReviewService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/ui/WaitingCanvas.h"
#include "services/ads/AdManager.h"

namespace Pelican::UI {

void PopupRateGame::OnAwake() {
    if (isDestroy) return;
    // Show sets isShow before it activates the object, so a popup that wakes because of Show is
    // not hidden again here.
    if (!isShow) Hide();
    engine::Ref<PopupRateGame> self = this;
    if (btnConfirm)
        btnConfirm->onClick.AddListener([self] {
            if (self) self->Confirm();
        });
    if (btnNoThanks)
        btnNoThanks->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void PopupRateGame::Start() {
    engine::Ref<PopupRateGame> self = this;
    for (size_t i = 0; i < listBtnStar.size(); ++i) {
        if (!listBtnStar[i]) continue;
        // Stars count from 1, so the first button in the list reports 1 and the fifth 5.
        int index = static_cast<int>(i) + 1;
        listBtnStar[i]->onClick.AddListener([self, index] {
            if (self) self->OnClickStar(index);
        });
    }
    SetStars(0);
    star = 5;
    if (btnNoThanks) btnNoThanks->gameObject()->SetActive(true);
}

// Draws the first `full` stars full and the rest empty: with 3, images 0 to 2 take sprite 1 and
// images 3 and 4 take sprite 0. Nothing changes unless both sprites are listed.
void PopupRateGame::SetStars(int full) {
    for (size_t i = 0; i < listImgStar.size(); ++i) {
        if (!listImgStar[i] || listSprStar.size() < 2) continue;
        listImgStar[i]->setSprite(
            engine::SpriteLibrary::Load(listSprStar[static_cast<int>(i) < full ? 1 : 0]));
    }
}

void PopupRateGame::Show() {
    if (auto* ads = AdManager::Instance()) ads->ShowMREC(false);
    isShow = true;
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    // Confirm stays hidden until a star is tapped, so the preset star value is not sent as the
    // player's choice.
    if (btnConfirm) btnConfirm->gameObject()->SetActive(false);
    if (btnNoThanks) btnNoThanks->gameObject()->SetActive(true);
}

void PopupRateGame::OnClickStar(int index) {
    star = index;
    SetStars(index);
    Pelican::SoundManager::PlayClick();
    if (btnConfirm) btnConfirm->gameObject()->SetActive(true);
    if (btnNoThanks) btnNoThanks->gameObject()->SetActive(false);
}

void PopupRateGame::Confirm() {
    // Fewer than five stars just closes the popup. Hide plays the click itself, hence the return
    // before the one below.
    if (star < 5) {
        Hide();
        return;
    }
    StartReview();
    Pelican::SoundManager::PlayClick();
}

void PopupRateGame::StartReview() {
    // A second tap on confirm during a review must not start another flow.
    if (reviewing_) return;
    reviewing_ = true;
    if (auto* waiting = WaitingCanvas::Instance()) waiting->Show("", {}, kWaitTimeout);
    engine::Ref<PopupRateGame> self = this;
    auto& review = engine().System<engine::PlatformServices>().review();
    review.RequestReviewFlow([self](engine::sdk::ReviewErrorCode code, engine::sdk::ReviewInfo info) {
        if (!self) return;
        if (code != engine::sdk::ReviewErrorCode::NoError) {
            engine::Log::Error(std::string("Review request failed: ") + engine::sdk::ToString(code));
            // A failed request ends here, so EndReview must run now to take the waiting screen
            // down and clear reviewing_.
            self->EndReview();
            return;
        }
        auto& launcher = self->engine().System<engine::PlatformServices>().review();
        // The launch needs the info delivered by the request, so it can only start inside this
        // callback.
        launcher.LaunchReviewFlow(info, [self](engine::sdk::ReviewErrorCode launchCode) {
            if (launchCode != engine::sdk::ReviewErrorCode::NoError)
                engine::Log::Error(std::string("Review launch failed: ") + engine::sdk::ToString(launchCode));
            // The popup closes whether or not the launch succeeded; an error is only logged.
            if (self) self->EndReview();
        });
    });
}

// Closes without Hide, so no click sounds when the platform's answer arrives.
void PopupRateGame::EndReview() {
    reviewing_ = false;
    if (auto* waiting = WaitingCanvas::Instance()) waiting->Hide();
    if (IsAlive()) gameObject()->SetActive(false);
    isShow = false;
}

void PopupRateGame::CloseWithMinigame() {
    // During a review the popup is left to EndReview, which closes it when the flow is over.
    if (!isShow || reviewing_) return;
    if (IsAlive()) gameObject()->SetActive(false);
    isShow = false;
}

void PopupRateGame::Hide() {
    if (IsAlive()) gameObject()->SetActive(false);
    isShow = false;
    Pelican::SoundManager::PlayClick();
}

}  // namespace Pelican::UI
