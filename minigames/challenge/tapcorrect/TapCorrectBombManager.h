#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine
class SoundAll;

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::TapCorrect {

class TapBomb;

// Defuse the bomb: every fuse in turn must be stopped on its mark. A miss, or the countdown in a
// challenge, sets it off. Free play brings a new bomb after each defused or exploded one.
class TapCorrectBombManager : public engine::Component {
public:
    static constexpr int kHitVibrationMs = 40;
    static constexpr int kBoomVibrationMs = 70;

    engine::Ref<ChallengeGame> game;
    engine::Ref<engine::SceneObject> objBomb;
    std::vector<engine::Ref<TapBomb>> tapBombs;
    engine::Ref<engine::ParticleSystem> vfxBomb;
    engine::Ref<SoundAll> soundAll;
    bool isStopGame = false;
    bool isGameDone = false;
    int numTapBomb = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TapTrue();
    void BoomLose();
    void WinGame();
    void ResetGame();
    void PlayFx(int index);
    void Vibrate(int milliseconds);

private:
    void StartTimer();
    void Restart();
    bool freePlay_ = false;
};

}  // namespace Challenge::TapCorrect
