/*
 * Describes one property change as plain data: what to act on, which property, and an end value
 * whose field depends on the type.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Dott {

enum class PropertyType {
    None = 0,
    Position = 1,
    LocalPosition = 2,
    Scale = 3,
    Fade = 4,
    Color = 5,
    Active = 6,
    Enabled = 7
};

// One property a frame clip sets at its moment.
struct FrameProperty {
    engine::Ref<engine::SceneObject> TargetGameObject;
    engine::Ref<engine::Component> Target;
    PropertyType Property = PropertyType::None;
    // The move and scale scopes read this and add EndValueVector3 to the current value.
    bool IsRelative = false;
    engine::Vector3 EndValueVector3;
    float EndValueFloat = 0.0f;
    engine::Color EndValueColor = engine::Color::white();
    bool OptionalBool = false;
};

}  // namespace Dott
