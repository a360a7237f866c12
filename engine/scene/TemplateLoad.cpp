/*
 * Makes template instances through a task posted to the engine's dispatcher. The caller gets the
 * shared load at once; the task later fills result_ and completes it, unless ReleaseInstance has
 * set released_ first.
 */
#include "engine/scene/TemplateLoad.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void TemplateLoad::ReleaseInstance() {
    released_ = true;
    Release();
    if (SceneObject* o = result_.get()) {
        if (Engine* e = Engine::Current()) e->Destroy(o);
    }
    result_ = nullptr;
}

TemplateLoadPtr InstantiateAsync(Engine& engine, const std::string& templatePath, Transform* parent) {
    auto load = std::make_shared<TemplateLoad>();
    Ref<SceneObject> parentObject(parent ? parent->gameObject() : nullptr);
    // Tells a load that never had a parent, which makes a root object, from one whose parent has
    // since gone.
    bool hadParent = parent != nullptr;
    Engine* e = &engine;
    // Capturing load by shared_ptr keeps it alive if the caller drops it. The engine is a raw
    // pointer and must outlive the task.
    engine.dispatcher().Post([e, load, templatePath, parentObject, hadParent] {
        if (load->released_) return;
        if (e->templates().IsFailing(templatePath)) {
            Log::Error("The template '" + templatePath + "' failed to load.");
            load->Complete(false);
            return;
        }
        if (hadParent && !parentObject) {
            Log::Error("The parent of the template '" + templatePath + "' is gone.");
            load->Complete(false);
            return;
        }
        SceneObject* made = e->Instantiate(templatePath, hadParent ? parentObject->transform() : nullptr);
        // Stored before Complete, so Result() is already set when completion is signalled.
        load->result_ = made;
        load->Complete(made != nullptr);
    });
    return load;
}

}  // namespace engine
