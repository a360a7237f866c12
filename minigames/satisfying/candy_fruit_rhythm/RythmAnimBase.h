#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
class TweenAnimation;
}  // namespace engine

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

// Plays its pressed tweens while held and its released tweens on release (tween components placed on
// the pad).
class RythmAnimTween : public RythmAnimBase {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> listTweenPressed;
    std::vector<engine::Ref<engine::TweenAnimation>> listTweenReleased;

    void HandlePressed() override { PlayTween(listTweenPressed); }
    void HandleReleased() override { PlayTween(listTweenReleased); }
    // Kills what runs on each listed tween's object, unfinished, then rewinds and plays each.
    void PlayTween(const std::vector<engine::Ref<engine::TweenAnimation>>& list);
};

}  // namespace Parvand::Game1
