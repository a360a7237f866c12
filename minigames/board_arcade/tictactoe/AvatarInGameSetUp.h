#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TicTacToe::SamoLD {

// The in-game turn display: the two sides' symbols, the side to move pulsing, and who the second side is
// ("AI" or "Player").
class AvatarInGameSetUp : public engine::Component {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.5f;

    engine::Ref<engine::SceneObject> fristTurnObj;
    engine::Ref<engine::SceneObject> lastTurnObj;
    engine::Ref<engine::Image> fristTurnImage;
    engine::Ref<engine::Image> lastTurnImage;
    engine::Ref<engine::Text> lastTurnText;

    void OnEnable() override;
    void OnDisable() override;

    // Pulses the display of the side to move and settles the other.
    void SwitchTurnAnim();
    // The display now pulsing, or null.
    engine::SceneObject* pulsing() const { return pulsing_.get(); }

private:
    void Pulse(engine::SceneObject* target, engine::SceneObject* other);

    engine::TweenHandle pulse_;
    engine::Ref<engine::SceneObject> pulsing_;
    int subscription_ = 0;
};

}  // namespace TicTacToe::SamoLD
