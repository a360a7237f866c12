#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class CanvasGroup;
}

namespace Minigame::KirPA {

// A fade of a canvas group over `duration` seconds: forwards fades out, backwards fades back in, each at
// its own speed. It starts faded.
class FadeAnim : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> group;
    float duration = 0.5f;

    // Jumps to the end (fully faded).
    void Complete();
    // Jumps to the start (fully shown).
    void Rewind();
    void Restart(float timeScale);
    void PlayBackwards(float timeScale);
    float Alpha() const;
    void Start() override;
    void Update() override;

private:
    void Apply();
    float position_ = 1.0f;  // 0 shown .. 1 faded; faded until first shown
    float direction_ = 0.0f;
    float speed_ = 1.0f;
};

}  // namespace Minigame::KirPA
