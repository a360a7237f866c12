/*
 * Stateless helpers that decide whether a map piece is heard. PlayOnce goes through MayStart
 * before it touches the source, while the volume is set separately and must be applied again when
 * the setting changes.
 */
#include "minigames/scream_chicken/platformer/OwnAudio.h"

#include <cmath>

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"

namespace Quillo::Minigame::HoriEndless {

void OwnAudio::ApplySoundSetting(engine::AudioSource* source) {
    if (!source) return;
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // With no data store, sound counts as on.
    bool on = !store || store->GetSoundSetting();
    source->volume = on ? 1.0f : 0.0f;
    source->mute = !on;
}

bool OwnAudio::MayStart(const engine::AudioSource* source, const PlatformLevelManager* manager) {
    if (!source || source->isPlaying()) return false;
    PlayerController* player = manager ? manager->Player() : nullptr;
    // A missing player or movement does not hold the clip back.
    return !(player && player->Movement() && player->Movement()->ControlledByVoice());
}

void OwnAudio::PlayOnce(engine::AudioSource* source, const std::string& clip,
                        const PlatformLevelManager* manager) {
    // MayStart also refuses a null source, which the lines below rely on.
    if (clip.empty() || !MayStart(source, manager)) return;
    source->loop = false;
    source->clip = engine::AudioClipLibrary::Of(source->engine()).Get(clip);
    source->Play();
}

bool OwnAudio::ChickenNear(const PlatformLevelManager* manager, float x, float distance) {
    PlayerController* player = manager ? manager->Player() : nullptr;
    // The limit is inclusive and height is ignored: for x 10 and distance 2, a chicken at 8 counts
    // as near.
    return player && std::fabs(player->transform()->position().x - x) <= distance;
}

}  // namespace Quillo::Minigame::HoriEndless
