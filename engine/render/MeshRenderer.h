#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SceneObject;
class Engine;
class Transform;

// Draws the mesh of the MeshFilter on its object with its material: the colour "_BaseColor" (else
// "_Color"), the texture "_BaseMap" (else "_MainTex") with that property's tiling and offset; the
// property block lays over the material. Front ends shade it by one light and leave out back faces.
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    bool HasContent() const override;
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

    // An object with a primitive mesh and a renderer in the colour (placeholder art of 3D scenes).
    static SceneObject* CreatePrimitive(Engine& engine, PrimitiveType type, const std::string& name,
                                        Color color = Color::white(), Transform* parent = nullptr);
};

}  // namespace engine
