#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Challenge {

// The runner character's animation switches: front and side runs, the win and lose poses and the two
// jump triggers. Poses are not drawn; the body's tint shows the lose pose and a frozen body is dimmed.
class AniSquid : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> body;

    bool isRunFront = false;
    bool isRunSide = false;
    bool isWin = false;
    bool isLose = false;
    bool animatorOn = true;
    int jumps = 0;  // "Jump" and "JUMP" triggers so far

    void SetIsRunFront() { Set(true, false); }
    void SetIsRunSide() { Set(false, true); }
    void SetIsIdle() { Set(false, false); }
    void SetIsWin();
    void SetIsLose();
    void SetIsNotLose();
    void SetTriggerJump() { ++jumps; }
    void SetJUMP() { ++jumps; }
    void EnableAni(bool on);

private:
    void Set(bool front, bool side);
    void Redraw();
};

}  // namespace Challenge
