/*
 * Start reads the offset the material already has; Update adds to that running value and writes it
 * back each frame, so scrolling carries on from there. Without a material in the slot, Start logs
 * a warning and Update does nothing.
 */
#include "core/utilities/scene/AutoScrollUV.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pelican::Utilities {

engine::Vector2 AutoScrollUV::GetTextureOffset(const engine::Material& m, const std::string& property) {
    if (!m.HasProperty(property + "_ST")) return {};
    auto st = m.GetVector(property + "_ST");
    return {st.z, st.w};
}

void AutoScrollUV::SetTextureOffset(engine::Material& m, const std::string& property, engine::Vector2 value) {
    // Scale 1, 1 is only the fallback: an existing vector keeps its x and y, so the texture's
    // tiling does not change.
    engine::Material::Vec4 st{1, 1, 0, 0};
    if (m.HasProperty(property + "_ST")) st = m.GetVector(property + "_ST");
    st.z = value.x;
    st.w = value.y;
    m.SetVector(property + "_ST", st);
}

engine::Material* AutoScrollUV::Target() const {
    // An empty entry in the list also gives null, just like a slot out of range.
    if (targetMaterialSlot < 0 || targetMaterialSlot >= static_cast<int>(materials.size())) return nullptr;
    return materials[static_cast<size_t>(targetMaterialSlot)].get();
}

void AutoScrollUV::Start() {
    if (!rend) rend = GetComponent<engine::Renderer>();
    if (engine::Material* m = Target())
        offset = GetTextureOffset(*m, propertyName);
    else
        engine::Log::Warning("AutoScrollUV on " + gameObject()->name() + " has no material in slot " +
                             std::to_string(targetMaterialSlot) + ".");
}

void AutoScrollUV::Update() {
    engine::Material* m = Target();
    if (!m) return;
    // A speed of 0.5 over a 0.02 s frame adds 0.01.
    offset += scrollSpeed * engine().time().deltaTime;
    SetTextureOffset(*m, propertyName, offset);
}

}  // namespace Pelican::Utilities
