#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Pelican::Utilities {

// The resting layout of one flying reward icon: captured by SetupPosition, written back by ResetPosition
// and, with isSetOnEnable, every time the object is enabled.
class IconSetup : public engine::Component {
public:
    engine::Vector2 presetAnchorMin{0.5f, 0.5f};
    engine::Vector2 presetAnchorMax{0.5f, 0.5f};
    engine::Vector2 presetPivot{0.5f, 0.5f};
    engine::Vector2 presetAnchoredPosition;
    engine::Vector2 presetSizeDelta{100.0f, 100.0f};
    bool isSetOnEnable = true;
    engine::Ref<engine::SceneObject> Particle;  // placed with the icon in the editor

    engine::RectTransform* RectTransform();
    void SetupPosition();
    void ResetPosition();

    void OnEnable() override;

private:
    engine::Ref<engine::RectTransform> rect_;
};

}  // namespace Pelican::Utilities
