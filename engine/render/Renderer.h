#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"
#include "engine/scene/Component.h"

namespace engine {

// Base of everything drawn in the world. Renderers draw by sorting layer, then sorting order, then
// distance from the camera (farther first).
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int sortingLayerID() const;
    void setSortingLayerID(int value);

    // World bounds; a point at the object's position when the renderer has no extent.
    virtual Bounds bounds() const;
    // Whether the renderer has anything to draw at all (a sprite renderer without sprite draws nothing).
    virtual bool HasContent() const { return true; }
    // Adds what this renderer draws; sorting fields are filled in by the caller.
    virtual void CollectDrawItems(std::vector<DrawItem>& out) const = 0;

protected:
    // Fills the item's rect from the bounds.
    static Rect RectOf(const Bounds& b);
};

}  // namespace engine
