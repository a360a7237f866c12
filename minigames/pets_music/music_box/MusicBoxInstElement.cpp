/*
 * Turns taps and drags on a palette button into placing or removing its instrument. Both routes
 * end in Select, which hands the instrument to the manager and listens for the character being
 * stripped; Deselect undoes it, whether the button or the character started the removal.
 * currentEntity is set while the instrument is placed. The toggle is corrected without
 * notification, so that OnValueChange answers the player's taps and not the code's own changes.
 */
#include "minigames/pets_music/music_box/MusicBoxInstElement.h"

#include <algorithm>

#include "core/kits/ScreenAds.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/pets_music/music_box/FadeHandPointer.h"
#include "minigames/pets_music/music_box/MBThemeCompCtrl.h"
#include "minigames/pets_music/music_box/MusicBoxEntity.h"
#include "minigames/pets_music/music_box/MusicBoxManager.h"
#include "minigames/pets_music/music_box/UIToggle.h"

namespace Minigame::KirPA {

void MusicBoxInstElement::Start() {
    if (!rectTransform) rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    if (toggle) {
        engine::Ref<MusicBoxInstElement> self = this;
        toggle->onValueChanged.Add([self](bool value) {
            if (self) self->OnValueChange(value);
        });
    }
}

void MusicBoxInstElement::SetUp(const std::string& onSprite, const std::string& offSprite,
                                InstrumentType type) {
    targetInstrumentType = type;
    if (toggle) toggle->SetSprite(onSprite, offSprite);
    if (nameLabel) nameLabel->setText(ToString(type));
    // Clears the hidden state, so ShowAsRandom has to come after SetUp.
    hidden_ = false;
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    if (manager) {
        const auto& list = manager->lockedInstruments();
        if (std::find(list.begin(), list.end(), static_cast<int>(type)) != list.end()) Lock();
    }
}

void MusicBoxInstElement::ShowAsRandom() {
    hidden_ = true;
    if (toggle) toggle->ShowSprite(kRandomSprite);
    if (nameLabel) nameLabel->setText("?");
}

void MusicBoxInstElement::Lock() {
    if (lockedIcon) lockedIcon->SetActive(true);
    locked = true;
}

void MusicBoxInstElement::SetToggleSilently(bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
    if (hidden_ && nameLabel) {
        // Its state changed: the button shows which instrument it is from now on.
        hidden_ = false;
        nameLabel->setText(ToString(targetInstrumentType));
        if (toggle) toggle->UpdateUI(true);
    }
}

void MusicBoxInstElement::OnValueChange(bool value) {
    // A flip during a drag is undone, so that the drop alone decides about placement.
    if (inDrag) {
        if (toggle) toggle->SetIsOnWithoutNotify(!value);
        return;
    }
    if (!value) {
        Deselect();
        return;
    }
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    if (locked) {
        // The toggle goes back to off before the video is requested; placing is left to
        // SendReward. The check in the callback covers a button that is gone when the reward
        // arrives.
        SetToggleSilently(false);
        std::string theme = manager && manager->currentTheme() ? manager->currentTheme()->themeName : "";
        engine::Ref<MusicBoxInstElement> self = this;
        ScreenAds::Reward(
            [self] {
                if (self) self->SendReward();
            },
            "MB_unlock_" + theme);
        return;
    }
    if (manager && manager->useButton) {
        Select(true);
        return;
    }
    // Outside button mode a tap places nothing, so the toggle returns to off.
    SetToggleSilently(false);
}

void MusicBoxInstElement::Select(bool forced) {
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    if (!manager) return;
    // With nothing selected, a tap (forced) looks for a free character, while a drop or a reward
    // gives up.
    if (!manager->currentEntity()) {
        if (!forced) return;
        manager->SelectEntity(manager->GetNextEntity(false));
    }
    MusicBoxEntity* target = manager->currentEntity();
    if (!target) return;
    currentEntity = target;
    manager->SetInstrument(targetInstrumentType, forced);
    engine::Ref<MusicBoxInstElement> self = this;
    // Has to come after SetInstrument: that call strips what the character wore before, and a
    // listener added earlier would release this button at once.
    stripToken_ = target->OnStripInstrument.Add([self] {
        if (self) self->Deselect();
    });
    SetToggleSilently(true);
}

void MusicBoxInstElement::Deselect() {
    if (!currentEntity) return;
    engine::Ref<MusicBoxEntity> entity = currentEntity;
    // Listener and currentEntity go first because StripInstrument raises the same event, which
    // would call Deselect again. When the character itself started the strip, the call below finds
    // it already empty and returns.
    entity->OnStripInstrument.Remove(stripToken_);
    stripToken_ = 0;
    currentEntity = nullptr;
    entity->StripInstrument();
    SetToggleSilently(false);
}

void MusicBoxInstElement::SendReward() {
    locked = false;
    if (lockedIcon) lockedIcon->SetActive(false);
    if (MusicBoxManager* manager = MusicBoxManager::Instance.get())
        manager->UnlockInstrument(targetInstrumentType);
    Select(false);
}

void MusicBoxInstElement::OnBeginDrag(engine::PointerEventData&) {
    if (currentEntity || locked) return;
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    if (!manager) return;
    // Drops the old selection, so a release over no character places nothing.
    manager->DeselectCurrent();
    if (manager->playUIControl && manager->playUIControl->handPointer)
        manager->playUIControl->handPointer->ForceFade();
    if (iconCanvas) iconCanvas->sortingOrder = 2;
    // The icon under the pointer must not hide the characters it passes over.
    if (toggle && toggle->image) toggle->image->raycastTarget = false;
    inDrag = true;
}

void MusicBoxInstElement::OnDrag(engine::PointerEventData& eventData) {
    if (!inDrag) return;
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    // From here on characters select themselves as the pointer enters them.
    if (manager) manager->hasInstrument = true;
    if (!displayElement || !rectTransform) return;
    engine::Vector2 local;
    if (engine::RectTransform::ScreenPointToLocalPointInRectangle(rectTransform.get(), eventData.position,
                                                                  nullptr, local))
        displayElement->setAnchoredPosition3D({local.x, local.y, 0});
}

void MusicBoxInstElement::OnEndDrag(engine::PointerEventData&) {
    if (!inDrag) return;
    inDrag = false;
    if (displayElement) displayElement->setAnchoredPosition3D({0, 0, 0});
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    if (manager) manager->hasInstrument = false;
    if (iconCanvas) iconCanvas->sortingOrder = 1;
    if (toggle && toggle->image) toggle->image->raycastTarget = true;
    // The character under the pointer is the selected one by now. Passing false keeps the manager
    // from moving the selection on to another character.
    Select(false);
    if (manager && !manager->useButton) manager->DeselectCurrent();
}

}  // namespace Minigame::KirPA
