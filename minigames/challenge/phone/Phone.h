#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Challenge::PhoneCharge {

class ChargerPhone;

// A phone on a cable: its screen lights while its plug has power. It reports only its own changes: a
// second report of power (a long plug hears its strip twice) or of none changes nothing.
class Phone : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::SpriteRenderer> render;
    engine::Ref<ChargerPhone> charger;
    std::function<void(bool)> ActChargeDone;
    engine::Ref<engine::SceneObject> transPosLine;
    bool isCharging = false;

    void ChargeDone();
    void ChargeLow();
    engine::Vector3 GetPosLine() const;
};

}  // namespace Challenge::PhoneCharge
