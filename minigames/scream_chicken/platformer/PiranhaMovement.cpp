/*
 * An endless tween moves the fish while Update only reads its height and turns each crossing of
 * the water surface into one splash. The trap supplies the level manager, so without it the fish
 * still leaps but makes no splash or sound.
 */
#include "minigames/scream_chicken/platformer/PiranhaMovement.h"

#include "core/kits/SimplePool.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/DieCheckBox.h"
#include "minigames/scream_chicken/platformer/MapHazards.h"
#include "minigames/scream_chicken/platformer/OwnAudio.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

void PlayPiranhaSound(PlatformLevelManager* manager, ScreamChickenSound sound) {
    if (manager && manager->GetSoundController()) manager->GetSoundController()->PlaySound(sound);
}

}  // namespace

void PiranhaMovement::Start() {
    defaultPos = transform()->position();
    engine::Transform* t = transform();
    sequence_ = engine::Tween::Sequence();
    // A lap takes 6.25 s at the default jumpTime: 2 s up, 0.25 s at the top, 2 s down and 2 s of
    // waiting.
    sequence_.AppendCallback([t] { t->setRotation(engine::Quaternion::Euler(0, 0, -90)); })
        .Append(engine::Tweens::DOMoveY(t, defaultPos.y + heightJump, jumpTime).SetEase(engine::Ease::InQuad))
        .AppendInterval(0.25f)
        .AppendCallback([t] { t->setRotation(engine::Quaternion::Euler(0, 0, 90)); })
        .Append(engine::Tweens::DOMoveY(t, defaultPos.y, jumpTime).SetEase(engine::Ease::InQuad))
        .AppendInterval(2.0f);
    sequence_.SetLoops(-1, engine::LoopType::Restart);
    if (objectTrap) {
        // The handler already on the trap is copied and called first, or its reaction to a bite
        // would be lost.
        auto previous = objectTrap->OnBitePlayer;
        engine::Ref<ObjectTrap> trap = objectTrap;
        objectTrap->OnBitePlayer = [previous, trap] {
            if (previous) previous();
            if (trap) PlayPiranhaSound(trap->LevelManager(), ScreamChickenSound::PIRANHA_BITE);
        };
    }
}

void PiranhaMovement::Update() {
    PlatformLevelManager* manager = objectTrap ? objectTrap->LevelManager() : nullptr;
    DieCheckBox* water = manager ? manager->GetDieCheckBox() : nullptr;
    if (!water) return;
    float surface = water->GetSurfaceY();
    engine::Vector3 p = transform()->position();
    // The flag tells which side to wait for. With the surface at 0, a fish at 1 splashes and sets
    // it; nothing more happens until the height is 0 or less.
    bool crossed = isSplash ? p.y <= surface : p.y >= surface;
    if (!crossed) return;
    if (!fxSplashSmall.empty())
        SimplePool::Spawn(fxSplashSmall, {p.x, surface, p.z}, engine::Quaternion::identity());
    isSplash = !isSplash;
    // The splash effect shows at any distance; only its sound needs the chicken close by.
    if (OwnAudio::ChickenNear(manager, p.x, soundDistanceThreshhold))
        PlayPiranhaSound(manager, ScreamChickenSound::WATER_DROP_SHORT);
}

void PiranhaMovement::OnDestroy() {
    // The rotation callbacks hold a bare transform pointer, so the loop must end with this
    // component.
    sequence_.Kill();
}

}  // namespace Quillo::Minigame::HoriEndless
