/*
 * Turns animation events into sounds, some with a vibration. Most hooks pass a SoundManager method
 * to the shared Play helper, which looks the manager up at each call, so no hook keeps a pointer
 * or state of its own. Ouch goes its own way because its sound depends on the customer's voice.
 */
#include "minigames/makeup/makeup/EventSoundCheck.h"

#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/LevelConversation.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {

// Takes a pointer to a member function without arguments and calls it on the current manager; with
// no manager the cue is silently dropped.
void Play(void (SoundManager::*play)()) {
    if (SoundManager* sound = Kit::Sound()) (sound->*play)();
}

}  // namespace

void EventSoundCheck::Ouch() {
    LevelController* level = Kit::Level();
    // Either a missing level or a missing conversation gives the GIRL voice, so the cue still
    // plays.
    TypeSex voice = level && level->levelConversation ? level->levelConversation->typeSex : TypeSex::GIRL;
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundOuch(voice);
}

void EventSoundCheck::ChocKim() {
    // The vibration does not depend on the sound: it is requested even when there is no
    // SoundManager.
    Kit::Vibrate(30);
    Play(&SoundManager::PlaySoundChocKim);
}

void EventSoundCheck::PhutMunTo() {
    Kit::Vibrate(50);
    Play(&SoundManager::PlaySoundPhut);
}

void EventSoundCheck::BatNap() {
    Kit::Vibrate(30);
    Play(&SoundManager::PlaySoundBatNap);
}

void EventSoundCheck::MunPhut1() {
    Kit::Vibrate(30);
    Play(&SoundManager::PlaySoundMun1);
}

void EventSoundCheck::MunPhut2() {
    Play(&SoundManager::PlaySoundMun2);
    Kit::Vibrate(30);
}

void EventSoundCheck::BrushTeeth() {
    Play(&SoundManager::PlaySoundBrushTeeth);
}

void EventSoundCheck::BoiKem() {
    Play(&SoundManager::PlaySoundBoiKem);
}

void EventSoundCheck::OpenMascara() {
    Play(&SoundManager::PlaySoundMoNap);
}

void EventSoundCheck::StartDap() {
    Play(&SoundManager::PlaySoundDanhMa);
}

void EventSoundCheck::StopSound() {
    // Goes through the same helper, so stopping without a manager does nothing.
    Play(&SoundManager::StopFootStep);
}

void EventSoundCheck::RachMoi() {
    Kit::Vibrate(50);
    Play(&SoundManager::PlaySoundRachMoi);
}

void EventSoundCheck::ZipBee() {
    Kit::Vibrate(50);
    Play(&SoundManager::PlaySoundZipBee);
}

void EventSoundCheck::Pull() {
    Play(&SoundManager::PlayTiemPull);
}

void EventSoundCheck::Push() {
    Play(&SoundManager::PlayTiemPush);
}

void EventSoundCheck::OpenEye() {
    Play(&SoundManager::PlaySoundOpenEye);
}

void EventSoundCheck::TiengNguay() {
    Play(&SoundManager::PlaySoundNguay);
}

void EventSoundCheck::OpenLighter() {
    Play(&SoundManager::PlayLighterOpen);
}

void EventSoundCheck::SoundCut() {
    Play(&SoundManager::PlaySoundCutMong);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
