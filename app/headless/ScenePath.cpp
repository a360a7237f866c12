/*
 * Translates between scene objects and the slash-separated paths that scripts use, and reads an
 * object's label. Names need not be unique: siblings with the same name share one path, and Find
 * answers the first live match.
 */
#include "app/headless/ScenePath.h"

#include "engine/core/Engine.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace app {

engine::SceneObject* ScenePath::Find(engine::Engine& engine, const std::string& path) {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (engine::Scene* s : engine.scenes().AllScenes())
        for (engine::SceneObject* root : s->GetRootGameObjects()) {
            if (!root->IsAlive() || root->name() != first) continue;
            if (slash == std::string::npos) return root;
            engine::SceneObject* o = root;
            size_t start = slash + 1;
            // For "Canvas/UIGameWin/BtnHome" the parts start at 7 and 17. A start equal to the
            // path's length is still looked up, so "Canvas/" asks for a child with an empty name,
            // not for Canvas itself.
            while (o && start <= path.size()) {
                size_t next = path.find('/', start);
                std::string part =
                    path.substr(start, next == std::string::npos ? std::string::npos : next - start);
                engine::SceneObject* found = nullptr;
                for (auto& ch : o->children())
                    if (ch->IsAlive() && ch->name() == part) {
                        found = ch.get();
                        break;
                    }
                o = found;
                if (next == std::string::npos) break;
                start = next + 1;
            }
            // When the path breaks off under this root, the search goes on with the next root of
            // the same name, in this scene or a later one.
            if (o) return o;
        }
    return nullptr;
}

std::string ScenePath::Of(const engine::SceneObject* o) {
    std::string p = o->name();
    for (const engine::SceneObject* q = o->parentObject(); q; q = q->parentObject()) p = q->name() + "/" + p;
    return p;
}

// UI text goes before world text. An empty label still answers true, and out is left untouched on
// false.
bool ScenePath::LabelText(const engine::SceneObject* o, std::string& out) {
    if (!o) return false;
    if (auto* t = o->GetComponent<engine::Text>()) {
        out = t->text();
        return true;
    }
    if (auto* w = o->GetComponent<engine::TextMeshWorld>()) {
        out = w->text;
        return true;
    }
    return false;
}

}  // namespace app
