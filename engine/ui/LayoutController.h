#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

// Base of the components that lay out rectangles (layout groups and size fitters). While enabled it is
// watched by the canvas update: when anything its layout depends on changes (its settings, its size, its
// children, their activity or size) its layout is rebuilt in that frame's LateUpdate.
class LayoutController : public Component, public ILayoutController {
public:
    RectTransform* rectTransform() const;
    // Rebuild in this frame's LateUpdate.
    void SetDirty();

    // The values this layout depends on.
    std::vector<float> Signature() const;
    std::vector<float> lastSignature;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void AppendSettings(std::vector<float>& out) const = 0;
};

}  // namespace engine
