#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Material.h"

namespace Pelican::Utilities {

// Scrolls a texture of one material by scrollSpeed texture units per second. The renderer's own material
// instances are listed in `materials`; the offset is the z and w of the "<property>_ST" vector.
class AutoScrollUV : public engine::Component {
public:
    int targetMaterialSlot = 0;
    std::string propertyName = "_MainTex";
    engine::Vector2 scrollSpeed;
    engine::Ref<engine::Renderer> rend;
    std::vector<engine::MaterialRef> materials;
    engine::Vector2 offset;

    void Start() override;
    void Update() override;

    static engine::Vector2 GetTextureOffset(const engine::Material& m, const std::string& property);
    static void SetTextureOffset(engine::Material& m, const std::string& property, engine::Vector2 value);

private:
    engine::Material* Target() const;
};

}  // namespace Pelican::Utilities
