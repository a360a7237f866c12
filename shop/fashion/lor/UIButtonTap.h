#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

namespace Pelican::LeftOrRight {

// The duel's pulsing tap button: each pulse completion runs one action, and a tap speeds the pulse up.
class UIButtonTap : public engine::Component {
public:
    static constexpr const char* KEY_TAP_TUT_SEEN = "LOR_TapTut_Seen";

    engine::Button* btnTap = nullptr;
    engine::Transform* bgTxtTap = nullptr;
    float tapSpeedupTimeScale = 15.0f;
    engine::SceneObject* objTapTut = nullptr;

    void RegisterCompleteSequenceAction(std::function<void()> action) { onComplete_ = std::move(action); }
    void RegisterActionClick(std::function<void()> action) { onClick_ = std::move(action); }
    float PulseSpeed() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickTap();

private:
    std::function<void()> onComplete_, onClick_;
    engine::SequenceHandle sequence_;
};

}  // namespace Pelican::LeftOrRight
