/*
 * Sorts components into bit masks of UI roles, running the chain of dynamic_casts once per
 * concrete type. KindOf answers from the tag kept on the component and, when none is set, asks
 * Lookup, whose table is shared by all components. RectOf relies on these masks to find a
 * RectTransform.
 */
#include "engine/ui/detail/UiTypeCache.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

uint8_t UiTypeCache::KindOf(const Component* c) {
    uint16_t known = c->typeTags();
    // Compare before narrowing to 8 bits, where the unset marker could pass for a mask.
    if (known != Component::kNoTypeTags) return static_cast<uint8_t>(known);
    uint8_t k = Lookup(c);
    c->setTypeTags(k);
    return k;
}

uint8_t UiTypeCache::Lookup(const Component* c) {
    static std::vector<std::pair<const std::type_info*, uint8_t>> cache;
    const std::type_info* type = &typeid(*c);
    for (auto& e : cache)
        if (e.first == type) return e.second;
    // Roles combine: passing just both layout tests gives 64 + 128 = 192.
    uint8_t k = 0;
    if (dynamic_cast<const Graphic*>(c)) k |= kGraphic;
    if (dynamic_cast<const RectTransform*>(c)) k |= kRectTransform;
    if (dynamic_cast<const Canvas*>(c)) k |= kCanvas;
    if (dynamic_cast<const GraphicRaycaster*>(c)) k |= kRaycaster;
    if (dynamic_cast<const CanvasGroup*>(c)) k |= kCanvasGroup;
    if (dynamic_cast<const ICanvasRaycastFilter*>(c)) k |= kRaycastFilter;
    if (dynamic_cast<const LayoutGroup*>(c)) k |= kLayoutGroup;
    if (dynamic_cast<const ILayoutController*>(c)) k |= kLayoutController;
    cache.emplace_back(type, k);
    return k;
}

RectTransform* UiTypeCache::RectOf(const SceneObject* object) {
    if (!object) return nullptr;
    // The first live match wins; its bit came from a successful dynamic_cast, which makes the
    // static_cast valid.
    for (auto& c : object->components())
        if (c->IsAlive() && (KindOf(c.get()) & kRectTransform)) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

}  // namespace engine
