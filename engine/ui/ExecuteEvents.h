#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Finds and calls UI event handlers (see EventInterfaces.h). Only active, enabled components count.
class ExecuteEvents {
public:
    template <typename H>
    static bool CanHandle(const SceneObject* object) {
        if (!object || !object->IsAlive()) return false;
        for (auto& c : object->components())
            if (c->IsAlive() && c->isActiveAndEnabled() && ComponentCast<H>(c.get())) return true;
        return false;
    }

    // The object itself or its nearest parent that handles H; null when none does.
    template <typename H>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* o = root; o; o = o->parentObject())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Calls fn(handler) on every H of the object; answers whether there was one.
    template <typename H, typename Fn>
    static bool Execute(SceneObject* target, Fn&& fn) {
        if (!target || !target->IsAlive()) return false;
        std::vector<std::pair<Ref<Component>, H*>> handlers;
        for (auto& c : target->components())
            if (c->IsAlive() && c->isActiveAndEnabled())
                if (H* h = ComponentCast<H>(c.get())) handlers.emplace_back(Ref<Component>(c.get()), h);
        for (auto& [ref, h] : handlers)
            if (ref && ref->isActiveAndEnabled()) fn(*h);
        return !handlers.empty();
    }

    // Executes on the nearest handler from root upwards; answers the object that handled it.
    template <typename H, typename Fn>
    static SceneObject* ExecuteHierarchy(SceneObject* root, Fn&& fn) {
        SceneObject* handler = GetEventHandler<H>(root);
        if (handler) Execute<H>(handler, fn);
        return handler;
    }
};

}  // namespace engine
