#pragma once

#include <cstdint>

namespace engine {

class Component;
class RectTransform;
class SceneObject;

// Which UI roles a component plays, looked up by its dynamic type once and kept on the component, so that
// walks over large UI trees avoid a dynamic_cast (or a table search) per component. Main thread only.
class UiTypeCache {
public:
    enum Kind : uint8_t {
        kGraphic = 1,
        kRectTransform = 2,
        kCanvas = 4,
        kRaycaster = 8,
        kCanvasGroup = 16,
        kRaycastFilter = 32,
        kLayoutGroup = 64,
        kLayoutController = 128,
    };
    static uint8_t KindOf(const Component* component);
    // The object's RectTransform, or null.
    static RectTransform* RectOf(const SceneObject* object);

private:
    static uint8_t Lookup(const Component* component);
};

}  // namespace engine
