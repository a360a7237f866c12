#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// The mesh its object's MeshRenderer draws.
class MeshFilter : public Component {
public:
    MeshRef sharedMesh;
};

}  // namespace engine
