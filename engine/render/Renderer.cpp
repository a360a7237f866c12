#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"
#include "engine/scene/Transform.h"

namespace engine {

int Renderer::sortingLayerID() const {
    return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

void Renderer::setSortingLayerID(int value) {
    const auto& names = SortingLayer::layers();
    sortingLayerName = value >= 0 && value < static_cast<int>(names.size()) ? names[value] : "Default";
}

Bounds Renderer::bounds() const {
    return Bounds{transform()->position(), {}};
}

Rect Renderer::RectOf(const Bounds& b) {
    Vector3 lo = b.min(), s = b.size();
    return Rect(lo.x, lo.y, s.x, s.y);
}

}  // namespace engine
