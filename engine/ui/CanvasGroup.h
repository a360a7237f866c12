#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

// Fades and locks a UI subtree. Enabled groups from an object up to the root (or up to a group with
// ignoreParentGroups) multiply their alpha and AND their interactable and blocksRaycasts flags.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values for an object (an object without groups: alpha 1, both flags true).
    static float EffectiveAlpha(const SceneObject* object);
    static bool AllowsInteraction(const SceneObject* object);
    static bool AllowsRaycasts(const SceneObject* object);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
