/*
 * Works out the layout size of a rect by merging what the enabled layout elements on its object
 * report. The size queries choose a getter by axis and hand it to Combine, which settles
 * priorities, while IsIgnored tells layout groups which children to skip. Nothing is cached, so
 * each query scans the components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Two elements of priority 0 reporting 80 and 120 give 120; adding one of priority 1 that reports
// 50 gives 50, as priority beats size.
template <typename Get>
float Combine(const RectTransform* rect, Get get) {
    if (!rect) return 0;
    float best = -1;
    int bestPriority = -1000000;
    for (auto& c : rect->gameObject()->components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        float v = get(*e);
        // Unset values are skipped before the priority is looked at, so a high-priority element
        // that leaves this size unset does not hide a lower one that sets it.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return std::max(best, 0.0f);
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Combine(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                     : Combine(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? Combine(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                           : Combine(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // The two sizes may come from different elements: a preferred width of 40 with a min width of
    // 60 answers 60.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Combine(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Combine(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

// One enabled element with ignoreLayout set is enough, whatever its priority. A null rect counts
// as ignored.
bool LayoutUtility::IsIgnored(const RectTransform* rect) {
    if (!rect) return true;
    for (LayoutElement* e : rect->gameObject()->GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace engine
