#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/challenge/phone/ICharger.h"
#include "minigames/challenge/phone/PhoneTypes.h"

namespace engine {
class LineRenderer;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Challenge::PhoneCharge {

class PowerOutlet;

// A plug on a cable: dragged by the player, it sits in at most one outlet (a long one blocks the next
// outlet too) and hears whether that outlet has power.
class BaseCharger : public engine::Component, public ICharger {
public:
    static constexpr int kPlugInVibrationMs = 40;
    static constexpr int kPlugOutVibrationMs = 30;

    engine::Ref<engine::SpriteRenderer> sprRenderer;
    std::vector<std::string> listSpr;  // 0 unplugged, 1 plugged
    TypeCharger typeCharger = TypeCharger::SHORT;
    bool isCharger = false;
    bool IsHaveElectric = false;
    engine::Ref<PowerOutlet> powerOuletSelected;
    engine::Ref<engine::SceneObject> transPosLine;
    engine::Ref<engine::LineRenderer> line;

    void Charger(bool isHaveElectric) override { (void)isHaveElectric; }
    void Exit() override {}
    bool IsCharger() const override { return isCharger; }
    bool IsChargerLong() const override { return typeCharger == TypeCharger::LONG; }
    void ChangeState(bool plugged) override;
    void Move(engine::Vector3 position) override;
    void SetLayout(int order);

protected:
    // Draws the cable from the plug to where it ends at its owner.
    void DrawLine(engine::Vector3 ownerEnd);
    void Vibrate(int milliseconds);
};

}  // namespace Challenge::PhoneCharge
