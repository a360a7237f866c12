/*
 * Chooses the clip for a requested effect and hands it to the core's sound manager, and retires
 * timed visual effects after a delay. PlaySound is the gate: it drops everything while isEnabled
 * is off, resolves skin-dependent clips by number and passes the rest to Play, which also keeps
 * the playedCount and lastPlayed record. FxController is independent of the sounds and runs one
 * wait per enable.
 */
#include "minigames/scream_chicken/common/SoundController.h"

#include "core/data/ScreamChickenDataManager.h"
#include "core/game/Yielders.h"
#include "core/kits/SimplePool.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"

namespace Quillo::Minigame::HoriEndless {

void SoundController::Init(PlayerSkinChanger* changer) {
    skinChanger = changer;
}

void SoundController::Start() {
    soundManager = Pelican::SoundManager::Instance();
}

// Prefers the skin on the linked changer, which may differ from the saved one, and falls back to
// the equipped skin when Init has given no changer.
int SoundController::SkinIndex() const {
    TypeSkin skin = skinChanger ? skinChanger->typeSkin : ScreamChickenDataManager::GetEquipSkin();
    return static_cast<int>(skin);
}

void SoundController::Play(const engine::AudioClipRef& clip, ScreamChickenSound sound) {
    // Recorded before the clip and the manager are checked, so a request with an unset clip still
    // moves the count and lastPlayed.
    ++playedCount;
    lastPlayed = sound;
    // Looked up again here because a sound can be requested before Start has run or before the
    // manager exists.
    if (!soundManager) soundManager = Pelican::SoundManager::Instance();
    if (soundManager && clip) soundManager->PlayFxSound(clip);
}

void SoundController::PlaySound(ScreamChickenSound sound) {
    if (!isEnabled) return;
    using S = ScreamChickenSound;
    int skin = SkinIndex();
    switch (sound) {
        case S::CHICKEN_DIE:
            // A skin number beyond the array is skipped, without falling back to another skin's
            // sound: with three clips, skin 3 stays silent and is not counted.
            if (skin >= 0 && skin < static_cast<int>(chickenDie.size()))
                Play(chickenDie[static_cast<size_t>(skin)], sound);
            return;
        case S::CHICKEN_TAP:
            // The inner list is checked as well, so the random pick below has at least one clip to
            // choose from.
            if (skin >= 0 && skin < static_cast<int>(chickenTap.size()) && !chickenTap[skin].empty()) {
                const auto& clips = chickenTap[static_cast<size_t>(skin)];
                Play(clips[static_cast<size_t>(engine().random().Range(0, static_cast<int>(clips.size())))],
                     sound);
            }
            return;
        case S::CLICK_BUTTON:
            // The click goes to the core's own static player and bypasses Play, so the record is
            // updated by hand here.
            ++playedCount;
            lastPlayed = sound;
            Pelican::SoundManager::PlayClick();
            return;
        case S::WATER_DROP:
            Play(waterSplash, sound);
            return;
        case S::LAND_GROUND:
            Play(landGround, sound);
            return;
        case S::FINISH:
            Play(finish, sound);
            return;
        case S::BRIDGE_BREAK:
            Play(bridgeBreack, sound);
            return;
        case S::PIRANHA_BITE:
            Play(piranhaBite, sound);
            return;
        case S::WATER_DROP_SHORT:
            Play(waterDropShort, sound);
            return;
        case S::PUMPKIN_BREAK:
            Play(pumpkinBreak, sound);
            return;
        case S::GET_BUBBLE:
            Play(getBubble, sound);
            return;
        case S::GET_LIFEBOAY:
            Play(getLifeboay, sound);
            return;
        case S::POP_BUBBLE:
            Play(popBubble, sound);
            return;
        case S::JUMP_JELLY:
            Play(jumpJelly, sound);
            return;
        case S::CRAB_DIE:
            Play(crabDie, sound);
            return;
        case S::CRAB_BITE:
            Play(crabBite, sound);
            return;
        case S::GRAVOLO_DIE:
            Play(gravoloDie, sound);
            return;
        case S::EXPLODE:
            Play(explode, sound);
            return;
        case S::GET_HELICAP:
            Play(getHelicap, sound);
            return;
    }
}

void FxController::OnEnable() {
    engine::Ref<FxController> self = this;
    // The reference is passed as a parameter, not captured: a coroutine keeps its parameters in
    // its own frame, while a lambda's captures would die with the temporary closure at the first
    // suspension.
    wait_ = StartCoroutine([](engine::Ref<FxController> fx) -> engine::Routine {
        co_await Pelican::Yielders::Get(fx->delayTime);
        // The component may have been destroyed during the wait, so nothing of it is touched
        // before this check.
        if (!fx) co_return;
        if (fx->isPooled)
            SimplePool::Despawn(fx->gameObject());
        else
            fx->gameObject()->SetActive(false);
    }(self));
}

void FxController::OnDisable() {
    // Ends the wait of this enable. Otherwise an effect with a delay of 2 seconds, disabled after
    // 1.5 and reused at once, would vanish 0.5 seconds into its next use.
    StopCoroutine(wait_);
}

}  // namespace Quillo::Minigame::HoriEndless
