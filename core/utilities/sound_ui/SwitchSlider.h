#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

namespace Tembrel::UI {

// Shared part of the sound and music sliders: the slider shows the stored setting, a change applies and
// stores it and flips the matching button's sprite.
class SwitchSlider : public engine::Component {
public:
    engine::Ref<engine::Slider> m_soundSlider;
    engine::Ref<engine::SceneObject> m_soundButton;

    void Start() override;

protected:
    void Switch();
    virtual const char* Key() const = 0;
    virtual const char* ButtonPath() const = 0;
    virtual void Apply(float value) = 0;
    virtual void FlipButton(engine::SceneObject* button) = 0;
};

}  // namespace Tembrel::UI
