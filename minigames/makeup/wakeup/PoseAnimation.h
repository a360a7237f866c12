#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace TobiRK::Minigame::TapWakeUp {

// A character's animations as poses: each animation name shows its sprite; an animation played once reports
// its end after its length.
class PoseAnimation : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::map<std::string, std::string> poses;
    float onceSeconds = 0.35f;
    std::function<void(const std::string&)> onComplete;

    void SetAnimation(const std::string& name, bool loop);
    void ClearTracks();
    const std::string& current() const { return current_; }
    bool looping() const { return loop_; }

private:
    std::string current_;
    bool loop_ = false;
    int playId_ = 0;
};

}  // namespace TobiRK::Minigame::TapWakeUp
