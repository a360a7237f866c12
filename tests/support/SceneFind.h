#pragma once

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace testsupport {

// The object at a path from a root ("Canvas/Popup/Panel"), hidden or not, in the loaded scenes; null when
// there is none. For screens that wait hidden until a test opens them.
inline engine::SceneObject* FindIncludingHidden(engine::Engine& e, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (engine::Scene* s : e.scenes().AllScenes())
        for (engine::SceneObject* root : s->GetRootGameObjects()) {
            if (root->name() != first) continue;
            if (slash == std::string_view::npos) return root;
            if (engine::Transform* t = root->transform()->Find(path.substr(slash + 1)))
                return t->gameObject();
        }
    return nullptr;
}

}  // namespace testsupport
