/*
 * Turns a sound type into a clip and plays it, either as a one-shot or as a loop on one of three
 * channels. The type's integer value is the key throughout: it picks a name, the name picks a
 * library clip, and the same index finds that clip in the bank at play time. LoadAll therefore has
 * to fill the bank before a play call can find its clip. Loops stop either at once on the three
 * channels or after a delay on the general one.
 */
#include "minigames/satisfying/task_collection/SoundManager.h"

#include "core/game/Yielders.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace Minigame::Moravinth {

namespace {

// Indexed by the enum's integer value, so the order must match MoravinthSoundType entry for entry;
// a swapped pair would load the wrong clips without a compile error.
const char* const kNames[kMoravinthSoundCount] = {
    "RutDien",    "CamDien",     "GoOc",     "GoQuat",         "LauMangNhen", "XaPhong",
    "LauXaPhong", "QuatQuay",    "NhacDo",   "ThaDo",          "LayDo",       "XepDo",
    "XaNuoc",     "GatNuoc",     "LauKeMat", "LauDoTrangDiem", "LayMun",      "BoiThuoc",
    "DapMatNa",   "XiaRang",     "DanhRang", "LayCaoRang",     "CaoLuoi",     "LamTrangRang",
    "LauBuiBan",  "DoNuoc",      "MoTu",     "XitKemDanhRang", "NuocCham",    "Plus",
    "MoCua",      "TuoiXaPhong", "ChaiToc",  "LauToc",         "MaySayToc",   "LauBotBienXaPhong",
    "Wax"};

}  // namespace

// An out-of-range value gives an empty string rather than null, so the result can be used as text
// without a check.
const char* SoundDataMoravinth::NameOf(MoravinthSoundType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kMoravinthSoundCount ? kNames[i] : "";
}

void SoundDataMoravinth::LoadAll() {
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Of(engine());
    // Slot i gets the clip named after entry i; for example, i = 2 asks for "Moravinth_GoOc".
    for (int i = 0; i < kMoravinthSoundCount; ++i)
        clips[static_cast<size_t>(i)] = library.Get(std::string("Moravinth_").append(kNames[i]));
}

void SoundManager::Start() {
    // A missing preference reads as 1, so sound and music start switched on; a stored value other
    // than 1 means off.
    isSound = engine().prefs().GetInt("SoundSetting", 1) == 1;
    isMusic = engine().prefs().GetInt("MusicSetting", 1) == 1;
}

engine::AudioClipRef SoundManager::GetClipByType(MoravinthSoundType type) const {
    int i = static_cast<int>(type);
    // The bounds test comes before the array access because a cast enum can hold a value outside
    // the table.
    if (!soundData || i < 0 || i >= kMoravinthSoundCount) return nullptr;
    return soundData->clips[static_cast<size_t>(i)];
}

void SoundManager::PlaySfx(MoravinthSoundType type) {
    engine::AudioClipRef clip = GetClipByType(type);
    if (!clip || !isSound || !fxSound) return;
    fxSound->PlayOneShot(clip);
}

void SoundManager::PlayLoopSfx(MoravinthSoundType type) {
    engine::AudioClipRef clip = GetClipByType(type);
    if (!clip || !isSound) return;
    // The general channel is the default; the types listed below move to the loud or the quiet
    // one.
    engine::AudioSource* channel = fxSoundFootStep.get();
    if (type == MoravinthSoundType::LauMangNhen || type == MoravinthSoundType::LauKeMat ||
        type == MoravinthSoundType::TuoiXaPhong)
        channel = fxSoundMax.get();
    else if (type == MoravinthSoundType::LauXaPhong || type == MoravinthSoundType::XaNuoc)
        channel = fxSoundMin.get();
    if (!channel) return;
    // The same clip is already playing here, so it carries on without a restart. This lets callers
    // repeat the request while an action lasts.
    if (channel->isPlaying() && channel->clip == clip) {
        channel->loop = true;
        return;
    }
    channel->clip = clip;
    channel->loop = true;
    if (!channel->isPlaying()) channel->Play();
}

// Uses the general channel for whatever type is given, so it replaces a loop that PlayLoopSfx put
// there.
void SoundManager::PlayLoopSfx2(MoravinthSoundType type) {
    engine::AudioClipRef clip = GetClipByType(type);
    if (!clip || !fxSoundFootStep) return;
    fxSoundFootStep->clip = clip;
    fxSoundFootStep->loop = true;
    fxSoundFootStep->Play();
}

void SoundManager::StopLoopSfx2() {
    if (fxSoundMin) fxSoundMin->Stop();
    if (fxSoundMax) fxSoundMax->Stop();
    if (fxSoundFootStep) fxSoundFootStep->Stop();
}

void SoundManager::StopLoopSfx(float time) {
    StartCoroutine(StopLater(time));
}

engine::Routine SoundManager::StopLater(float time) {
    co_await Pelican::Yielders::Get(time);
    // Checked after the wait, since the channel may have been stopped or destroyed in the
    // meantime.
    if (fxSoundFootStep && fxSoundFootStep->isPlaying()) {
        fxSoundFootStep->loop = false;
        fxSoundFootStep->Stop();
    }
}

}  // namespace Minigame::Moravinth
