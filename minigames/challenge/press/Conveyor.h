#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Challenge::Hydra {

struct DataCollect;

// The belt's picture: its material scrolls by the "_Speed" parameter. The stripes drawn over it follow the
// same parameter so the belt is seen moving.
class Conveyor : public engine::Component {
public:
    static constexpr const char* kSpeedParam = "_Speed";

    const DataCollect* data = nullptr;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float ratio = 10.71f;
    engine::Ref<engine::SceneObject> stripes;  // scrolled left by "_Speed" × ratio units per second
    float stripeStep = 1.0f;                   // the stripes' period, where they wrap

    void SetSpeed(bool isBonus);
    void Stop();
    float Speed() const;

    void Update() override;
};

}  // namespace Challenge::Hydra
