#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace Minigame::Prediction {

// A card's decoration: a spinning halo while the card waits, a glow once it has settled.
class AnimBlessing : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> anim1;  // shown once the card has settled
    engine::Ref<engine::SpriteRenderer> anim2;  // spins while the card waits
    engine::Ref<engine::SpriteRenderer> image;  // the card's plain picture, hidden while anim2 spins

    void Start() override;
    void StartAnimInit();
    void StopAnimInit();
    void StartAnimComplete();

private:
    bool started_ = false;
    engine::TweenHandle spin_;
};

}  // namespace Minigame::Prediction
