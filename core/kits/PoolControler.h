#pragma once

#include <string>
#include <vector>

#include "core/kits/ParticlePool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// One unit pool to preload (the unit template is a template path).
struct PoolAmount {
    engine::Ref<engine::SceneObject> root;  // kept for scene data; the controller itself is the parent
    std::string prefab;
    int amount = 1;
    bool collect = false;
};

// One particle pool to preload.
struct ParticleAmount {
    engine::Ref<engine::SceneObject> root;
    ParticleType particleType = ParticleType::Hit;
    std::string prefab;
    int amount = 1;
};

// Preloads a scene's unit and particle pools when created and gives everything back when it goes away.
class PoolControler : public engine::Component {
public:
    std::vector<PoolAmount> Pool;
    std::vector<ParticleAmount> Particle;

    void Awake() override;
    void OnDisable() override;
};
