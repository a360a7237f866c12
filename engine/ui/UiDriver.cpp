/*
 * Plays pointer and keyboard input into the engine and reports what it reached. A path is resolved
 * to an object, then to a screen point, and input is injected there with frames run between press
 * and release so the event system can handle each. Success is read from the last click record,
 * compared with the frame count taken before the press. IsVisible and IsClickable answer without
 * injecting input.
 */
#include "engine/ui/UiDriver.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
// True when one object is the other or an ancestor of it, in either order; Inside looks one way
// only.
bool Related(const SceneObject* a, const SceneObject* b) {
    for (const SceneObject* o = a; o; o = o->parentObject())
        if (o == b) return true;
    for (const SceneObject* o = b; o; o = o->parentObject())
        if (o == a) return true;
    return false;
}
bool Inside(const SceneObject* o, const SceneObject* root) {
    for (; o; o = o->parentObject())
        if (o == root) return true;
    return false;
}
}  // namespace

SceneObject* UiDriver::Find(std::string_view path, bool warn) const {
    SceneObject* o = engine_.Find(path);
    if (!o && warn) Log::Warning("UiDriver: no active object at \"" + std::string(path) + "\"");
    return o;
}

void UiDriver::Frames(int count) {
    engine_.RunFrames(count, dt_);
}

// Canvases are updated first so the corners match the current layout. The midpoint of two opposite
// corners is the centre wherever the pivot lies. An object without a RectTransform uses its own
// position, seen by the main camera.
bool UiDriver::ScreenCenterOf(SceneObject* object, Vector2& out) const {
    Canvas::ForceUpdateCanvases(engine_);
    if (auto* rt = object->GetComponent<RectTransform>()) {
        Canvas* canvas = object->GetComponentInParent<Canvas>();
        Camera* cam = canvas ? canvas->eventCamera() : nullptr;
        Vector3 c[4];
        rt->GetWorldCorners(c);
        out = RectTransform::WorldToScreenPoint(cam, (c[0] + c[2]) * 0.5f);
        return true;
    }
    Camera* cam = Camera::main(engine_);
    out = RectTransform::WorldToScreenPoint(cam, object->transform()->position());
    return true;
}

bool UiDriver::ScreenCenter(std::string_view path, Vector2& out) const {
    SceneObject* o = Find(path);
    return o && ScreenCenterOf(o, out);
}

bool UiDriver::Reached(SceneObject* target, int sinceFrame) const {
    const EventSystem::ClickRecord& click = EventSystem::Of(engine_).lastClick();
    // A record from sinceFrame or earlier belongs to a previous click and does not count.
    if (click.frame <= sinceFrame || !click.target || !click.accepted) return false;
    // A world hit must be the target itself, while a UI click may be taken by a parent or child,
    // such as the button around a label.
    if (click.isWorld) return click.target.get() == target;
    return Related(click.target.get(), target);
}

bool UiDriver::ClickAt(Vector2 p) {
    EventSystem::Install(engine_);
    int before = engine_.time().frameCount;
    Input& in = Input::Of(engine_);
    in.InjectPointerDown(pointerId, p);
    // Press and release get a frame each, so they arrive as two separate steps.
    Frames(1);
    in.InjectPointerUp(pointerId, p);
    Frames(1);
    const EventSystem::ClickRecord& click = EventSystem::Of(engine_).lastClick();
    return click.frame > before && click.accepted;
}

bool UiDriver::Click(std::string_view path) {
    SceneObject* target = Find(path);
    if (!target) return false;
    // The click may destroy its target, for example by closing a dialog. The reference then turns
    // empty, and the answer is false instead of a read through a dead pointer.
    Ref<SceneObject> keep(target);
    Vector2 p;
    ScreenCenterOf(target, p);
    int before = engine_.time().frameCount;
    ClickAt(p);
    return keep && Reached(keep.get(), before);
}

void UiDriver::DragScreen(Vector2 from, Vector2 to, int steps) {
    EventSystem::Install(engine_);
    Input& in = Input::Of(engine_);
    // At least one step, since the count is a divisor below. Going from x 0 to 100 in 5 steps
    // visits 20, 40, 60, 80 and 100, so the last move lands on the release point.
    if (steps < 1) steps = 1;
    in.InjectPointerDown(pointerId, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        in.InjectPointerMove(pointerId, Vector2::LerpUnclamped(from, to, t));
        Frames(1);
    }
    in.InjectPointerUp(pointerId, to);
    Frames(1);
}

bool UiDriver::Drag(std::string_view path, Vector2 from, Vector2 to, int steps) {
    Vector2 c;
    if (!ScreenCenter(path, c)) return false;
    DragScreen(c + from, c + to, steps);
    return true;
}

bool UiDriver::Type(std::string_view path, const std::string& text, bool submit) {
    SceneObject* o = Find(path);
    if (!o) return false;
    auto* field = o->GetComponent<InputField>();
    if (!field) {
        Log::Warning("UiDriver.Type: \"" + std::string(path) + "\" has no InputField");
        return false;
    }
    // Guards against listeners destroying the field during the click. Focus decides whether to go
    // on, not the result of Click, because the text goes to the input system and not to this field
    // directly.
    Ref<InputField> keep(field);
    Click(path);
    if (!keep || !keep->isFocused()) return false;
    Input& in = Input::Of(engine_);
    in.InjectText(text);
    Frames(1);
    if (submit) {
        in.InjectKey(KeyCode::Return);
        Frames(2);
    }
    return true;
}

bool UiDriver::IsVisible(std::string_view path) const {
    SceneObject* o = Find(path, false);
    if (!o) return false;
    if (!o->GetComponent<RectTransform>()) return true;  // a world object: active is visible
    Canvas* canvas = o->GetComponentInParent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return false;
    // Clipping and corner positions are read below, so pending layout has to be applied first.
    Canvas::ForceUpdateCanvases(engine_);
    Camera* cam = canvas->eventCamera();
    Rect screen(0, 0, static_cast<float>(engine_.screen().width),
                static_cast<float>(engine_.screen().height));
    for (Graphic* g : o->GetComponentsInChildren<Graphic>()) {
        // One graphic that passes all the tests is enough, so hidden ones are skipped and the
        // search goes on through the children.
        if (!g->enabled() || g->canvasRenderer().cull || g->visibleColor().a <= 0.0f) continue;
        if (g->IsClippedOut()) continue;
        Vector3 c[4];
        g->rectTransform()->GetWorldCorners(c);
        Vector2 a = RectTransform::WorldToScreenPoint(cam, c[0]);
        Vector2 b = RectTransform::WorldToScreenPoint(cam, c[2]);
        // Rotation or a negative scale can swap the corners, so the rectangle is built from
        // minimum and absolute difference: (300, 40) and (100, 90) give x 100, y 40, width 200,
        // height 50.
        Rect r(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
        if (r.width > 0 && r.height > 0 && r.Overlaps(screen)) return true;
    }
    return false;
}

bool UiDriver::IsClickable(std::string_view path) const {
    SceneObject* o = Find(path, false);
    if (!o) return false;
    Vector2 p;
    ScreenCenterOf(o, p);
    RaycastResult hit = EventSystem::Of(engine_).RaycastTop(p);
    if (!hit.isValid()) return false;
    if (hit.isWorld) return hit.gameObject.get() == o;
    SceneObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject.get());
    // Accepts a hit on the target or its contents, and also a target that sits within the handler,
    // such as a label whose button takes the click through another child.
    if (!handler || !Related(handler, o) || !(Inside(hit.gameObject.get(), o) || Inside(o, handler)))
        return false;
    // An active Selectable that is not interactable blocks the click; a disabled one is ignored.
    for (Selectable* s : handler->GetComponents<Selectable>())
        if (s->isActiveAndEnabled() && !s->IsInteractable()) return false;
    return true;
}

}  // namespace engine
