#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class SoundAll;
namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::CatZombie {

class FxBullet;

// Every tap fires a candy at the walking zombie; it dies after enough hits, or it reaches the cat first.
// No countdown: the walk is the time limit, in both play types.
class CatvsZombieManager : public engine::Component {
public:
    static constexpr float kShotPose = 0.5f;
    static inline engine::Ref<CatvsZombieManager> Ins;

    engine::Ref<SoundAll> soundAll;  // 0: a hit, 1: the cat defeated
    bool isStopGame = false;
    bool isGameDone = false;
    bool isChallenge = false;
    engine::Ref<ChallengeGame> game;  // the end screens
    engine::Ref<engine::SceneObject> objCatOpen;
    // The cat's defeat; its end calls LoseGame.
    std::function<void(CatvsZombieManager* manager)> DoCatDie;
    std::function<FxBullet*(engine::SceneObject* parent)> fxBullet;
    engine::Ref<engine::SpriteRenderer> spriteCat;
    int shots = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The zombie died.
    void WinGame();
    // The cat's defeat is over: the lose screen.
    void LoseGame();
    void Vibrate(int ms);

private:
    void Shoot();
};

}  // namespace Challenge::CatZombie
