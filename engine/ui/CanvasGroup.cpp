#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/detail/UiTypeCache.h"

namespace engine {

namespace {
template <typename Fn>
void ForEachGroup(const SceneObject* object, Fn fn) {
    for (const SceneObject* o = object; o; o = o->parentObject()) {
        bool stop = false;
        for (auto& c : o->components()) {
            if (!c->IsAlive() || !(UiTypeCache::KindOf(c.get()) & UiTypeCache::kCanvasGroup)) continue;
            const auto* g = static_cast<const CanvasGroup*>(c.get());
            if (!g->enabled()) continue;
            fn(*g);
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
