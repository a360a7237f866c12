/*
 * Holds what renderers share: a sorting layer kept by name and converted to a number on request, a
 * private material made on demand, and a fallback bounding box without size.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"
#include "engine/scene/Transform.h"

namespace engine {

int Renderer::sortingLayerID() const {
    return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

void Renderer::setSortingLayerID(int value) {
    const auto& names = SortingLayer::layers();
    // A value outside the layer list falls back to "Default".
    sortingLayerName = value >= 0 && value < static_cast<int>(names.size()) ? names[value] : "Default";
}

Material* Renderer::material() {
    // Assigning another sharedMaterial breaks the match with owned_, so the next call clones
    // again.
    if (!sharedMaterial || sharedMaterial.get() != owned_) {
        sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>("Standard");
        if (!sharedMaterial->name.empty()) sharedMaterial->name += " (Instance)";
        owned_ = sharedMaterial.get();
    }
    return sharedMaterial.get();
}

Material Renderer::EffectiveMaterial() const {
    Material m = sharedMaterial ? *sharedMaterial : Material("Standard");
    m.CopyPropertiesFrom(propertyBlock_);
    return m;
}

Bounds Renderer::bounds() const {
    return Bounds{transform()->position(), {}};
}

Rect Renderer::RectOf(const Bounds& b) {
    Vector3 lo = b.min(), s = b.size();
    return Rect(lo.x, lo.y, s.x, s.y);
}

}  // namespace engine
