#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Challenge::XRay {

// One subject of the scanner: its outside look, the inside look the machine reveals, the hidden spot and
// the scan bar over it.
class XRayPart : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pointCheck;  // the hidden spot
    engine::Ref<engine::SceneObject> objOut;
    engine::Ref<engine::SpriteRenderer> spriteXRay;
    engine::Ref<engine::SceneObject> scanBar;  // scaled in x by the fill
    float width = 4.0f;                        // the bar's full width in world units
    float fill = 0.0f;

    void SetFill(float value);
    // While scanning the inside look shows only through the machine's window.
    void ShowInside(bool visible);
    // The inside look for good: the outside look and the bar go.
    void ScanDone();
    void ResetXRay();
};

}  // namespace Challenge::XRay
