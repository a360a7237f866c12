#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Material.h"

namespace engine {

// Base of everything drawn in the world. Renderers draw by sorting layer, then sorting order, then
// distance from the camera (farther first).
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // The material shared with other renderers; material() gives this renderer its own copy on first use
    // (and a fresh material when none is shared), which then takes the place of the shared one.
    MaterialRef sharedMaterial;
    Material* material();
    // Per-renderer property overrides laid over the material without copying it.
    void SetPropertyBlock(const Material& block) { propertyBlock_ = block; }
    void GetPropertyBlock(Material& out) const { out = propertyBlock_; }
    bool HasPropertyBlock() const { return propertyBlock_.HasAnyProperty(); }
    // The material as drawn: the material with the property block over it.
    Material EffectiveMaterial() const;

    int sortingLayerID() const;
    void setSortingLayerID(int value);

    // World bounds; a point at the object's position when the renderer has no extent.
    virtual Bounds bounds() const;
    // Whether the renderer has anything to draw at all (a sprite renderer without sprite draws nothing).
    virtual bool HasContent() const { return true; }
    // Adds what this renderer draws; sorting fields are filled in by the caller.
    virtual void CollectDrawItems(std::vector<DrawItem>& out) const = 0;

protected:
    Material propertyBlock_;
    const Material* owned_ = nullptr;  // the copy material() made, while it is the shared one
    // Fills the item's rect from the bounds.
    static Rect RectOf(const Bounds& b);
};

}  // namespace engine
