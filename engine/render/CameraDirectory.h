#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;

// The cameras that are enabled on active objects, in the order they came on. Cameras enter and leave it
// themselves, so asking for the main camera or every camera costs a look at a few entries, not a walk of
// every object of every scene.
class CameraDirectory : public EngineSystem {
public:
    void Add(Camera* camera);
    void Remove(Camera* camera);
    // Live entries, in the order they were added.
    std::vector<Camera*> Cameras() const;

private:
    std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine
