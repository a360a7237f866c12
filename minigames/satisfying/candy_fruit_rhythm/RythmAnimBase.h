#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace Parvand::Game1 {

class RythmBoxPlayer;

// A pad of the rhythm box: a press plays the next note and changes its look until released.
class RythmAnimBase : public engine::Component {
public:
    RythmBoxPlayer* player = nullptr;
    engine::Vector2 halfSize{1.0f, 1.0f};

    virtual void OnPressed();
    virtual void OnRelease();
    virtual void PlayNote();
    virtual void HandlePressed() = 0;
    virtual void HandleReleased() = 0;
    bool Contains(engine::Vector3 world) const;
    bool IsPressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

// Swaps its sprite while held.
class RythmAnimSprite : public RythmAnimBase {
public:
    std::string staySprite, pressedSprite;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Start() override;
    void HandlePressed() override { SetSprite(pressedSprite); }
    void HandleReleased() override { SetSprite(staySprite); }
    void SetSprite(const std::string& sprite);
};

// Squashes while held and springs back on release.
class RythmAnimTween : public RythmAnimBase {
public:
    float pressedScale = 0.82f;
    float seconds = 0.08f;

    void HandlePressed() override { PlayTween(pressedScale); }
    void HandleReleased() override { PlayTween(1.0f); }
    void PlayTween(float toScale);
    void Update() override;

private:
    float from_ = 1.0f, to_ = 1.0f, clock_ = 1.0f;
};

}  // namespace Parvand::Game1
