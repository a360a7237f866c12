#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

namespace Pelican {
class SoundManager;
}

namespace Quillo::Minigame::HoriEndless {

class PlayerSkinChanger;

// The scream-chicken effect sounds, played on the core's effect player. Voice control switches it off
// (isEnabled) so that effects do not feed the microphone. The chicken's death and tap sounds follow the
// worn skin: their arrays are indexed by the skin's number.
class SoundController : public engine::Component {
public:
    engine::Ref<Pelican::SoundManager> soundManager;
    bool isEnabled = true;
    engine::Ref<PlayerSkinChanger> skinChanger;

    engine::AudioClipRef waterSplash;
    std::vector<engine::AudioClipRef> chickenDie;
    std::vector<std::vector<engine::AudioClipRef>> chickenTap;
    engine::AudioClipRef landGround, finish, bridgeBreack, piranhaBite, waterDropShort, pumpkinBreak,
        getBubble, getLifeboay, popBubble, jumpJelly, crabDie, crabBite, gravoloDie, explode, getHelicap;

    void Start() override;
    void Init(PlayerSkinChanger* changer);
    void PlaySound(ScreamChickenSound sound);
    // How many effects were handed to the core player (the tests' view of what was heard).
    int playedCount = 0;
    ScreamChickenSound lastPlayed = ScreamChickenSound::CLICK_BUTTON;

private:
    void Play(const engine::AudioClipRef& clip, ScreamChickenSound sound);
    int SkinIndex() const;
};

// Returns a spawned effect to the pool (or hides it) a while after each enable.
class FxController : public engine::Component {
public:
    bool isAutoDespawn = true;
    bool isPooled = true;
    float delayTime = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineHandle wait_;
};

}  // namespace Quillo::Minigame::HoriEndless
