#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
class Graphic;
class SceneObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// What a ray from a screen point hit: a UI graphic, or a world object found by a world resolver.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;     // null for world hits
    Ref<Camera> eventCamera;  // null for overlay canvases
    bool isWorld = false;
    int sortingOrder = 0;
    int depth = 0;  // draw index: larger is drawn later (on top)
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// Data passed to every UI event; a handler may mark it used.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

// The state of one pointer (a mouse button or a finger) as the event system tracks it.
class PointerEventData : public BaseEventData {
public:
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;  // movement of this event
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    double clickTime = 0.0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;  // held down now

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;  // the object hovered
    Ref<SceneObject> pointerPress;  // the object that took the press (null once a drag took over)
    Ref<SceneObject> lastPress;
    Ref<SceneObject> rawPointerPress;  // the object hit at the press
    Ref<SceneObject> pointerDrag;      // the object that takes the drag
    std::vector<Ref<SceneObject>> hovered;

    const Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
    const Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
