#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Challenge::Kneading {

enum class TypeShape { One = 0, Tow = 1, Three = 2, Four = 3, Five = 4, Six = 5 };

// A loose shape of a tray: it rests small at its start, grows while held and slides back when let go
// away from a hole of its kind.
class Shape : public engine::Component {
public:
    static constexpr float kTweenSeconds = 0.3f;
    static constexpr float kStartScale = 0.3f;

    TypeShape Type = TypeShape::One;
    float halfSize = 100.0f;  // half the side at scale 1, for the pointer's pick
    engine::Vector3 PosStart;
    float startScale = kStartScale;

    void Start() override;
    void Update() override;
    void Scale(bool up);
    void Move(engine::Vector3 at);
    void MoveBack();
    bool Contains(engine::Vector3 point) const;
    bool IsTweening() const { return tweenLeft > 0.0f; }

private:
    float tweenLeft = 0.0f;
    float scaleFrom = 1.0f, scaleTo = 1.0f;
    bool moving = false;
    engine::Vector3 moveFrom;
};

}  // namespace Challenge::Kneading
