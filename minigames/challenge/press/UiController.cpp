/*
 * Builds the row of item choices from the catalogue and runs the two rewarded boosters. A booster
 * click shows an ad; its reward callback starts the boost in levelManager, disables the button and
 * shows the countdown label. The Update methods write the remaining seconds, and the Reset methods
 * undo the button and label changes. Data, prefab and parent must be set before Init.
 */
#include "minigames/challenge/press/UiController.h"

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/press/HydraData.h"
#include "minigames/challenge/press/HydralicManager.h"
#include "minigames/challenge/press/UiItem.h"
#include "services/ads/PelicanAdManager.h"

namespace Challenge::Hydra {

namespace {
void ShowLabel(const engine::Ref<engine::Text>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
void WriteSeconds(const engine::Ref<engine::Text>& t, float seconds) {
    // The cast drops the fraction: 3.9 shows as 3, and the last second shows as 0.
    if (t) t->setText(std::to_string(static_cast<int>(seconds)));
}
}  // namespace

// Meant to run once per controller: each call adds the click listeners again, and clearing the
// list does not destroy row objects made earlier.
void UiController::Init() {
    int count = data ? static_cast<int>(data->ListInforItems.size()) : 0;
    listUiItems.clear();
    for (int i = 0; i < count && prefabUiItem && transParentItem; ++i) {
        UiItem* item = prefabUiItem(transParentItem.get(), i);
        // A prefab that returns null is skipped, so a position in listUiItems can differ from the
        // item's id; the id is what Setup receives.
        if (!item) continue;
        // Goes in before Setup, which reads the icon from it.
        item->data = data;
        item->Setup(i);
        listUiItems.push_back(item);
    }
    // The listeners hold a Ref that is tested on each click, not a bare this.
    engine::Ref<UiController> self = this;
    if (btnTransferX4)
        btnTransferX4->onClick.AddListener([self] {
            if (self) self->OnClickTransferX4();
        });
    if (btnHydraX4)
        btnHydraX4->onClick.AddListener([self] {
            if (self) self->OnClickHydraX4();
        });
    ShowLabel(txtTimeResetTransfer, false);
    ShowLabel(txtTimeResetHydra, false);
}

void UiController::OnClickTransferX4() {
    Pelican::SoundManager::PlayClick();
    engine::Ref<UiController> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            // The reward arrives through a callback, by which time the controller may be gone.
            if (!self) return;
            if (self->levelManager) self->levelManager->SetTransferX4();
            if (self->btnTransferX4) self->btnTransferX4->setInteractable(false);
            ShowLabel(self->txtTimeResetTransfer, true);
        },
        kTransferPlacement);
}

void UiController::OnClickHydraX4() {
    Pelican::SoundManager::PlayClick();
    engine::Ref<UiController> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (!self) return;
            if (self->levelManager) self->levelManager->SetHydraX4();
            // Stays off until ResetHydraX4, so the button cannot ask for a second boost while one
            // is running.
            if (self->btnHydraX4) self->btnHydraX4->setInteractable(false);
            ShowLabel(self->txtTimeResetHydra, true);
        },
        kHydraPlacement);
}

void UiController::ResetTransferX4() {
    if (btnTransferX4) btnTransferX4->setInteractable(true);
    ShowLabel(txtTimeResetTransfer, false);
}

void UiController::ResetHydraX4() {
    if (btnHydraX4) btnHydraX4->setInteractable(true);
    ShowLabel(txtTimeResetHydra, false);
}

void UiController::UpdateTimeResetTransfer(float seconds) {
    WriteSeconds(txtTimeResetTransfer, seconds);
}

void UiController::UpdateTimeResetHydra(float seconds) {
    WriteSeconds(txtTimeResetHydra, seconds);
}

}  // namespace Challenge::Hydra
