#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
}

namespace Minigame::BubbleTea {

// The tea in the cup: its height shows what is left. A full cup empties in six seconds of drinking and
// fills back after a catch.
class BubbleTeaCup : public engine::Component {
public:
    static constexpr float kEmptySeconds = 6.0f;
    static constexpr float kFillBackSeconds = 2.467f;

    engine::Ref<engine::RectTransform> sr;
    float timer = 0.0f;
    engine::Vector2 sizeNormal;

    float Height() const;
    void Drink();
    void StopDrink();
    void FillBack();

    void Start() override;

private:
    engine::Routine DrinkRoutine();
    engine::Routine FillBackRoutine();
    void SetHeight(float h);
    engine::RoutineHandle drinking_;
};

}  // namespace Minigame::BubbleTea
