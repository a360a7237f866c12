#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Minigame::KirPA {

class FaceElement;

// One face of the puzzle: hands out its parts one at a time and judges each pinned part by whether it
// overlaps its place. Two misses lose; every part placed wins.
class FaceControl : public engine::Component {
public:
    static constexpr int kLives = 2;
    std::vector<engine::Ref<FaceElement>> elements;
    std::vector<engine::Ref<FaceElement>> remainingElements;
    engine::Ref<FaceElement> currentElement;
    float interactableTime = 0.0f;
    int life = kLives;
    engine::Vector2 animateInterval{0.8f, 1.6f};
    float animateTime = 0.0f;
    std::vector<float> targetPos;
    int tutIndex = 0;

    void Init();
    void ActivateNextElement();
    void OnPin();
    void ProcessInteract();
    void Update() override;

private:
    engine::Routine ActivateLater(engine::Ref<FaceElement> element);
    engine::Event<>::Token pinToken_ = 0;
    bool ended_ = false;
};

}  // namespace Minigame::KirPA
