/*
 * Answers whether a pointer is over the UI, and resizes a rect about its pivot by moving its two
 * offsets.
 */
#include "core/utilities/UIUlti.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Pelican::Utilities {

bool UIUlti::IsPointerOverUIObject() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    if (events->IsPointerOverGameObject()) return true;
    engine::Input* input = engine::Input::Current();
    // Only touch 0 is checked, by its finger id; further touches do not count.
    if (input && input->touchCount() > 0) return events->IsPointerOverGameObject(input->GetTouch(0).fingerId);
    return false;
}

void UIUlti::SetSize(engine::RectTransform* rectTransform, engine::Vector2 newSize) {
    if (!rectTransform) return;
    engine::Vector2 d = newSize - rectTransform->rect().size();
    engine::Vector2 pivot = rectTransform->pivot();
    // The growth is split by the pivot: with pivot.x 0.25 and 100 more width, offsetMin.x moves by
    // -25 and offsetMax.x by +75.
    rectTransform->setOffsetMin(rectTransform->offsetMin() - engine::Vector2(d.x * pivot.x, d.y * pivot.y));
    rectTransform->setOffsetMax(rectTransform->offsetMax() +
                                engine::Vector2(d.x * (1.0f - pivot.x), d.y * (1.0f - pivot.y)));
}

}  // namespace Pelican::Utilities
