/*
 * Keeps the list of cameras free of duplicates and of references that have gone null.
 */
#include "engine/render/CameraDirectory.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

void CameraDirectory::Add(Camera* camera) {
    // Removing first keeps entries unique and puts a camera added again last.
    Remove(camera);
    cameras_.emplace_back(camera);
}

void CameraDirectory::Remove(Camera* camera) {
    std::erase_if(cameras_, [camera](const Ref<Camera>& r) { return !r || r.get() == camera; });
}

std::vector<Camera*> CameraDirectory::Cameras() const {
    std::vector<Camera*> out;
    out.reserve(cameras_.size());
    for (const Ref<Camera>& r : cameras_)
        if (Camera* c = r.get()) out.push_back(c);
    return out;
}

}  // namespace engine
