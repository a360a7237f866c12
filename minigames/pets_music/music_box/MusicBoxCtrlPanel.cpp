/*
 * Connects the mute, solo and strip controls to a character and shows the panel only while that
 * character is active. User input runs through DoMute, DoSolo or DoStrip, which change the
 * character and then refresh all panels, since one action can alter what the others show.
 * UpdateVisual carries the state back to the toggles. Showing and fading both pass through
 * RunTween, with the fading flag holding the current direction.
 */
#include "minigames/pets_music/music_box/MusicBoxCtrlPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/pets_music/music_box/FadeAnim.h"
#include "minigames/pets_music/music_box/MBThemeCompCtrl.h"
#include "minigames/pets_music/music_box/MusicBoxEntity.h"
#include "minigames/pets_music/music_box/MusicBoxManager.h"
#include "minigames/pets_music/music_box/UIToggle.h"

namespace Minigame::KirPA {

void MusicBoxCtrlPanel::Bind() {
    engine::Ref<MusicBoxCtrlPanel> self = this;
    if (muteToggle)
        muteToggle->onValueChanged.Add([self](bool on) {
            if (self) self->DoMute(on);
        });
    if (soloToggle)
        soloToggle->onValueChanged.Add([self](bool on) {
            if (self) self->DoSolo(on);
        });
    if (stripToggle)
        stripToggle->onClick.AddListener([self] {
            if (self) self->DoStrip();
        });
    if (targetEntity)
        targetEntity->OnStripInstrument.Add([self] {
            if (self) self->DoStrip();
        });
    if (fadeAnim) fadeAnim->Complete();
    fading = true;
    Close();
}

MusicBoxEntity* MusicBoxCtrlPanel::Target() const {
    // A panel with its own character always serves that one; a panel without follows the manager's
    // current character, which may change between calls.
    if (targetEntity) return targetEntity.get();
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    return manager ? manager->currentEntity() : nullptr;
}

void MusicBoxCtrlPanel::RefreshAll() {
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    if (manager && manager->playUIControl) manager->playUIControl->UpdateCtrlPanel();
}

void MusicBoxCtrlPanel::UpdateVisual() {
    MusicBoxEntity* target = Target();
    if (!target || !target->Activated()) {
        Close();
        return;
    }
    Open();
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    // Set silently, because a notification would run DoMute or DoSolo, which refresh the panels
    // and lead back here.
    if (muteToggle) muteToggle->SetIsOnWithoutNotify(target->Muted());
    if (soloToggle) soloToggle->SetIsOnWithoutNotify(manager && manager->GetSoloState(target));
}

void MusicBoxCtrlPanel::Close() {
    // Leaves the panel fully transparent and marked as faded, so the next Open fades it in from
    // nothing.
    if (fadeAnim) fadeAnim->Complete();
    fading = true;
    gameObject()->SetActive(false);
}

void MusicBoxCtrlPanel::Open() {
    gameObject()->SetActive(true);
    RunTween(false);
}

void MusicBoxCtrlPanel::RunTween(bool fade) {
    // Applied before the fading check, so the character's interaction is set even when no new fade
    // starts. A panel that follows the current character skips this.
    if (targetEntity) targetEntity->SetInteract(!fade);
    if (fade) {
        if (!fading) {
            if (fadeAnim) fadeAnim->Restart(0.5f);
            fading = true;
        }
        return;
    }
    if (fading) {
        if (fadeAnim) fadeAnim->PlayBackwards(1.0f);
        fading = false;
        if (fadeRoutine_) StopCoroutine(fadeRoutine_);
        fadeRoutine_ = {};
    }
}

void MusicBoxCtrlPanel::StartFade() {
    if (!gameObject()->activeSelf()) return;
    // A repeated call restarts the wait, so the panel fades kFadeDelay after the last one.
    if (fadeRoutine_) StopCoroutine(fadeRoutine_);
    fadeRoutine_ = StartCoroutine(DelayFade());
}

engine::Routine MusicBoxCtrlPanel::DelayFade() {
    co_await engine::WaitSeconds(kFadeDelay);
    // The routine is about to end, so its handle is dropped to keep later calls from stopping a
    // finished routine.
    fadeRoutine_ = {};
    RunTween(true);
}

void MusicBoxCtrlPanel::DoMute(bool mute) {
    MusicBoxEntity* target = Target();
    if (!target) return;
    target->SetMute(mute);
    RefreshAll();
}

void MusicBoxCtrlPanel::DoSolo(bool solo) {
    MusicBoxEntity* target = Target();
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    if (!target || !manager) return;
    manager->SetMuteAll(solo);
    // Must follow SetMuteAll, which would otherwise silence the soloed character along with the
    // rest.
    target->SetMute(false);
    RefreshAll();
}

void MusicBoxCtrlPanel::DoStrip() {
    MusicBoxEntity* target = Target();
    if (!target) return;
    // Solo is lifted before the instrument goes, or the others would stay muted for a character
    // that no longer plays. The toggle is switched silently and DoSolo called by hand, so it runs
    // just once.
    if (soloToggle && soloToggle->isOn()) {
        soloToggle->SetIsOnWithoutNotify(false);
        DoSolo(false);
    }
    if (targetEntity) {
        target->StripInstrument();
    } else if (MusicBoxManager* manager = MusicBoxManager::Instance.get()) {
        manager->StripCurrent();
    }
    RefreshAll();
}

}  // namespace Minigame::KirPA
