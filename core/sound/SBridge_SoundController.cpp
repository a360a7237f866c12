/*
 * Plays a note by choosing the clip list of an instrument, then a clip by index and direction, and
 * handing it to the shared sound manager. The note methods all end in PlayFrom, which holds the
 * range check. Start lowers the effect volume and OnDestroy puts the full level back, both
 * following the saved sound setting.
 */
#include "core/sound/SBridge_SoundController.h"

#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"

namespace Quillo::Minigame::StickBridge {
namespace {
bool SoundSetting() {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // Without a player data store, sound counts as on.
    return store ? store->GetSoundSetting() : true;
}
}  // namespace

void SBridge_SoundController::Start() {
    soundManager = Pelican::SoundManager::Instance();
    if (soundManager) soundManager->SetUpChickenSound(SoundSetting());
}

void SBridge_SoundController::OnDestroy() {
    // The sound manager outlives this scene, so the lowered volume would otherwise stay in force
    // afterwards.
    if (soundManager) soundManager->SettingFxSound(SoundSetting());
}

void SBridge_SoundController::SetInstrument(TypeInstrument type) {
    // Stored before the event fires, so a listener that reads CurrentInstrument() already gets the
    // new value.
    currentInstrument_ = type;
    OnChangeInstrument.Invoke(type);
}

const std::vector<engine::AudioClipRef>* SBridge_SoundController::Notes(TypeInstrument type) const {
    switch (type) {
        case TypeInstrument::PIANO:
            return &arrPianoNote;
        case TypeInstrument::GUITAR:
            return &arrGuitarNote;
        case TypeInstrument::BASS:
            return &arrBassNote;
        case TypeInstrument::FLUTE:
            return &arrFluteNote;
        case TypeInstrument::HARP:
            return &arrHarpNote;
    }
    return nullptr;
}

void SBridge_SoundController::PlayNote(int index, int dir) {
    PlayNote(currentInstrument_, index, dir);
}

void SBridge_SoundController::PlayNote(TypeInstrument type, int index, int dir) {
    if (const auto* clips = Notes(type)) PlayFrom(*clips, index, dir);
}

void SBridge_SoundController::PlayNoteWrapping(int& index, int dir) {
    const auto* clips = Notes(currentInstrument_);
    if (!clips) return;
    // The caller's variable is changed too: with 8 clips, 8 becomes 0 and 7 stays. An empty list
    // still ends in PlayFrom's warning.
    if (index < 0 || index >= static_cast<int>(clips->size())) index = 0;
    PlayFrom(*clips, index, dir);
}

void SBridge_SoundController::PlayFrom(const std::vector<engine::AudioClipRef>& clips, int index, int dir) {
    int count = static_cast<int>(clips.size());
    if (index < 0 || index >= count) {
        engine::Log::Warning(kOutsideWarning);
        return;
    }
    // With 8 clips and index 2, dir 1 picks clip 2 and any other dir picks clip 5.
    const engine::AudioClipRef& clip = clips[static_cast<size_t>(dir == 1 ? index : count - 1 - index)];
    if (soundManager) soundManager->PlayFxSound(clip);
}

void SBridge_SoundController::PlaySoundButton() {
    if (isEnabled && soundManager) soundManager->PlaySoundButton();
}

}  // namespace Quillo::Minigame::StickBridge
