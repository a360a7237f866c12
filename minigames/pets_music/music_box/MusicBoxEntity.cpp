/*
 * Runs one character: it puts on an instrument, starts its loop, mutes it and takes it off again.
 * Whether an instrument is worn is read from defaultForm, which is disabled while one is on.
 * SetInstrument loads the clip without starting it, and PlayInstrument follows when the manager
 * decides. StripInstrument undoes both and tells its listeners: the palette button and, for the
 * conductor, the manager.
 */
#include "minigames/pets_music/music_box/MusicBoxEntity.h"

#include "core/game/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/pets_music/music_box/MBEntityInstrument.h"
#include "minigames/pets_music/music_box/MBThemeCompCtrl.h"
#include "minigames/pets_music/music_box/MusicBoxManager.h"

namespace Minigame::KirPA {

// There is no separate flag: the plain look being disabled means an instrument is on. Without a
// defaultForm the character counts as empty, and PlayInstrument and StripInstrument do nothing.
bool MusicBoxEntity::Activated() const {
    return defaultForm && !defaultForm->enabled();
}

bool MusicBoxEntity::Muted() const {
    return audioSource && audioSource->mute;
}

void MusicBoxEntity::Select() {
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    if (!manager) return;
    if (manager->useButton)
        manager->SelectEntity(this);
    else
        StripInstrument();
}

void MusicBoxEntity::SetInstrument(InstrumentType type) {
    // Stripping first raises OnStripInstrument, which lets the former instrument's button release
    // this character. An unknown type therefore leaves the character empty rather than in its old
    // instrument.
    if (Activated()) StripInstrument();
    auto found = instruments.find(type);
    if (found == instruments.end() || !found->second) return;
    float poseTime = currentInstrument ? currentInstrument->PoseTime() : 0.0f;
    if (defaultForm) defaultForm->setEnabled(false);
    currentInstrument = found->second;
    currentInstrument->Activate(poseTime);
    if (audioSource) audioSource->clip = currentInstrument->soundClip;
    // The mute flag lives on the audio source and outlasts a change of instrument, so the new look
    // has to be told.
    currentInstrument->SetMute(Muted());
    Vibrate();
}

void MusicBoxEntity::PlayInstrument(float time) {
    // A queued character may have been stripped before its turn; it then stays silent.
    if (!Activated() || !currentInstrument) return;
    currentInstrument->Play(time);
    if (audioSource) {
        audioSource->Play();
        audioSource->setTime(time);
    }
    IsPlaying = true;
}

void MusicBoxEntity::StripInstrument() {
    if (!Activated()) return;
    // Enabled before anything else, so Activated() is already false when the listeners run: a
    // nested StripInstrument returns at once and FindConductor passes this character over.
    if (defaultForm) defaultForm->setEnabled(true);
    if (currentInstrument) currentInstrument->Deactivate();
    if (audioSource) audioSource->Stop();
    IsPlaying = false;
    if (MusicBoxManager* manager = MusicBoxManager::Instance.get())
        if (manager->playUIControl) manager->playUIControl->UpdateCtrlPanel();
    Vibrate();
    if (stripAnimation) stripAnimation->DORestart();
    OnStripInstrument.Invoke();
}

void MusicBoxEntity::SetMute(bool mute) {
    if (audioSource) audioSource->mute = mute;
    if (currentInstrument) currentInstrument->SetMute(mute);
    Vibrate();
}

void MusicBoxEntity::SelectVisual(bool selected, bool) {
    selected_ = selected;
    if (selection) selection->gameObject()->SetActive(selected);
}

float MusicBoxEntity::GetCurrentTime() const {
    return Activated() && audioSource ? audioSource->time() : 0.0f;
}

float MusicBoxEntity::GetTrackLength() const {
    return audioSource && audioSource->clip ? audioSource->clip->length() : 0.0f;
}

void MusicBoxEntity::LoadInstrumentToDict() {
    instruments.clear();
    // Of two visuals with the same type, the later one wins.
    for (auto& visual : instrumentReferences)
        if (visual) instruments[visual->type] = visual;
}

void MusicBoxEntity::SetUp(InstrumentType type, engine::AudioClipRef clip) {
    auto found = instruments.find(type);
    if (found != instruments.end() && found->second) found->second->SetUp(std::move(clip));
}

void MusicBoxEntity::SetDefaultForm() {
    if (defaultForm) defaultForm->setEnabled(true);
}

void MusicBoxEntity::SetInteract(bool interact) {
    if (selectBtn) selectBtn->setInteractable(interact);
}

void MusicBoxEntity::OnPointerEnter(engine::PointerEventData&) {
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    // hasInstrument is set while a palette button is dragged, so hovering picks the drop target
    // then and does nothing otherwise.
    if (manager && manager->hasInstrument) manager->SelectEntity(this);
}

void MusicBoxEntity::OnPointerExit(engine::PointerEventData&) {
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    if (manager && manager->hasInstrument) manager->DeselectCurrent();
}

void MusicBoxEntity::Vibrate() {
    if (Pelican::GameManager::Instance()) engine().System<engine::PlatformServices>().device().Vibrate(30);
}

}  // namespace Minigame::KirPA
