#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Challenge::CatZombie {

class CatvsZombieManager;

// The zombie: it walks at the cat and loses health to every candy that hits it.
class ZombieMove : public engine::Component {
public:
    static constexpr float kFullHeart = 10.0f;
    static constexpr float kHitDamage = 0.4f;
    static constexpr int kHitVibrationMs = 50;
    static constexpr float kWinDelay = 1.5f;

    engine::Ref<engine::SceneObject> imgHeartZombie;  // the bar's fill, scaled along x from its left end
    float fillAmount = 1.0f;
    engine::Ref<CatvsZombieManager> manager;
    // The walk to the cat (its end calls LoseGame) and the fall when it dies.
    std::function<engine::TweenHandle(ZombieMove* zombie)> DoZombieMove;
    std::function<void(ZombieMove* zombie)> DoZombieDie;
    engine::Ref<engine::SceneObject> spineZombie;  // the body that sways while it walks
    float swayTimeScale = 1.0f;
    std::function<void(engine::SceneObject* parent, engine::Vector3 at)> psEnd;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // The zombie reached the cat.
    void LoseGame();
    float Heart() const { return numHeart_; }
    int Hits() const { return hits_; }

private:
    float numHeart_ = kFullHeart;
    float sway_ = 0.0f;
    int hits_ = 0;
    engine::TweenHandle walk_;
};

}  // namespace Challenge::CatZombie
