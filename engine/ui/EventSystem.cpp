/*
 * Drives pointer handling from one PointerState per pointer id. Input drops finished touches,
 * brings the canvases up to date and hands a copy of the frame's events to Process, which
 * raycasts, updates hover and then goes on to Press, Drag or Release. Press stores the targets
 * that Drag and Release work on, and Release clears them, so the three must run in that order. UI
 * targets and world targets are kept apart: a hit is one or the other, and the unused side gets
 * null. Handlers run in the middle of these steps and may change the state, which is why targets
 * are read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Lists the components before calling any of them, because a hook may add or remove components and
// would disturb a loop over the live list. Each one is checked again just before its call, so a
// component disabled by an earlier hook is skipped.
template <typename Fn>
void SendToComponents(SceneObject* object, Fn fn) {
    if (!object || !object->IsAlive() || !object->activeInHierarchy()) return;
    std::vector<Ref<Component>> comps;
    for (auto& c : object->components()) comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c && c->isActiveAndEnabled()) fn(*c);
}

// Walks up from o, so an object counts as its own ancestor and a null o gives false.
bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* o) {
    for (; o; o = o->parentObject())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

void EventSystem::Install(Engine& engine) {
    Input::Of(engine);
    CanvasUpdateSystem::Of(engine);
    Of(engine);
}

EventSystem& EventSystem::Of(Engine& engine) {
    EventSystem& es = engine.System<EventSystem>();
    // Stored here as well as in Input, so raycasts work before the first frame.
    es.engine_ = &engine;
    return es;
}

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? &Of(*e) : nullptr;
}

// ---------------------------------------------------------------- queries

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A touch released this frame is still found here; its state goes at the start of the next
    // Input.
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    const RaycastResult& r = it->second.data.pointerCurrentRaycast;
    return r.isValid() && !r.isWorld;
}

bool EventSystem::IsPointerOverGameObject() const {
    // Once the mouse has a state its answer is final, even when false; touches, with ids from 0
    // up, are asked only without it.
    if (pointers_.count(engine::Input::kMouseLeft)) return IsPointerOverGameObject(engine::Input::kMouseLeft);
    for (auto& [id, s] : pointers_)
        if (id >= 0 && IsPointerOverGameObject(id)) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    if (selected_.get() == object) return;
    BaseEventData data;
    // Deselect handlers run while the old object is still the current selection; select handlers
    // already see the new one.
    if (SceneObject* old = selected_.get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = object;
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    // With no engine the list is emptied, so RaycastTop goes on to the world resolvers instead of
    // reading old hits.
    if (!engine_) {
        results.clear();
        return;
    }
    GraphicRaycaster::RaycastAll(*engine_, screenPoint, results);
}

RaycastResult EventSystem::RaycastTop(Vector2 screenPoint) {
    RaycastAll(screenPoint, scratch_);
    if (!scratch_.empty()) return scratch_.front();
    RaycastResult r;
    if (SceneObject* w = ResolveWorldObject(screenPoint)) {
        r.gameObject = w;
        r.isWorld = true;
        r.screenPosition = screenPoint;
        // This is the object's own position, not the exact point under the pointer.
        r.worldPosition = w->transform()->position();
    }
    return r;
}

int EventSystem::AddWorldPointerResolver(WorldPointerResolver resolver) {
    // Ids start at 1 and are not handed out again after removal.
    int id = ++nextResolverId_;
    resolvers_.emplace_back(id, std::move(resolver));
    return id;
}

void EventSystem::RemoveWorldPointerResolver(int id) {
    resolvers_.erase(
        std::remove_if(resolvers_.begin(), resolvers_.end(), [&](auto& e) { return e.first == id; }),
        resolvers_.end());
}

SceneObject* EventSystem::ResolveWorldObject(Vector2 screenPoint) const {
    // Works on a copy because a resolver may add or remove resolvers. They are asked in order of
    // registration, and a dead or inactive answer passes the question to the next one.
    auto copy = resolvers_;
    for (auto& [id, fn] : copy) {
        if (!fn) continue;
        SceneObject* o = fn(screenPoint);
        if (o && o->IsAlive() && o->activeInHierarchy()) return o;
    }
    return nullptr;
}

// ---------------------------------------------------------------- frame

EventSystem::PointerState& EventSystem::State(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it != pointers_.end()) return it->second;
    // References to map entries stay valid when other pointers are added, so callers can hold this
    // one while handlers run.
    PointerState& s = pointers_[pointerId];
    s.data.pointerId = pointerId;
    // Negative ids encode a button: -1 gives value 0, -2 gives 1 and -3 gives 2. Touches act as
    // the left button.
    s.data.button = pointerId >= 0 ? PointerButton::Left : static_cast<PointerButton>(-1 - pointerId);
    return s;
}

void EventSystem::Input(Engine& engine) {
    engine_ = &engine;
    // Touches released last frame are forgotten now (they stay readable during the frame of release).
    for (auto it = pointers_.begin(); it != pointers_.end();)
        it = it->second.remove ? pointers_.erase(it) : ++it;
    engine::Input* in = engine.FindSystem<engine::Input>();
    if (!in || !sendPointerEvents) return;
    const auto& events = in->pointerEvents();
    bool scrolled = in->mouseScrollDelta().sqrMagnitude() > 0;
    if (!events.empty() || scrolled) {
        // Layout must be current before the raycasts, or hits would be tested against old
        // rectangles. Frames without events or scrolling skip the cost.
        if (auto* sys = engine.FindSystem<CanvasUpdateSystem>()) sys->PerformUpdate(engine);
    }
    auto copy = events;  // handlers may inject more input (it shows next frame)
    for (const PointerInputEvent& ev : copy) Process(engine, ev);
    if (scrolled) Scroll(engine, {in->mousePosition().x, in->mousePosition().y}, in->mouseScrollDelta());
    // World objects held by a pointer get a drag call every frame.
    std::vector<Ref<SceneObject>> held;
    // Collected first, so hooks run outside the loop over pointers_. An object held by two
    // pointers gets two calls.
    for (auto& [id, s] : pointers_)
        if (s.data.pressed && s.worldPress) held.push_back(s.worldPress);
    for (auto& o : held) SendToComponents(o.get(), [](Component& c) { c.OnMouseDrag(); });
}

void EventSystem::UpdateRaycast(PointerState& s, Vector2 position) {
    PointerEventData& d = s.data;
    // Must be taken before the position is overwritten: from (100, 100) to (104, 97) the delta is
    // (4, -3).
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = RaycastTop(position);
}

void EventSystem::Process(Engine& engine, const PointerInputEvent& ev) {
    PointerState& s = State(ev.pointerId);
    // A touch id lifted and pressed again within one frame must not be erased at the next Input.
    s.remove = false;
    PointerEventData& d = s.data;
    switch (ev.kind) {
        case PointerInputEvent::Kind::Down: {
            if (d.pressed) Release(engine, s, true);  // a press without a release ends first
            d.position = ev.position;
            UpdateRaycast(s, ev.position);
            d.delta = Vector2::zero();
            const RaycastResult& hit = d.pointerCurrentRaycast;
            // A world hit counts as no UI target and the other way round, so passing from UI to
            // world ends the UI hover and starts the world one.
            HandleEnterExit(d, hit.isWorld ? nullptr : hit.gameObject.get());
            WorldHover(s, hit.isWorld ? hit.gameObject.get() : nullptr);
            Press(engine, s);
            break;
        }
        case PointerInputEvent::Kind::Move: {
            UpdateRaycast(s, ev.position);
            const RaycastResult& hit = d.pointerCurrentRaycast;
            HandleEnterExit(d, hit.isWorld ? nullptr : hit.gameObject.get());
            WorldHover(s, hit.isWorld ? hit.gameObject.get() : nullptr);
            if (d.pressed) Drag(s);
            break;
        }
        case PointerInputEvent::Kind::Up:
        case PointerInputEvent::Kind::Cancel: {
            bool canceled = ev.kind == PointerInputEvent::Kind::Cancel;
            UpdateRaycast(s, ev.position);
            if (d.pressed) {
                // The release may carry movement of its own; running Drag first delivers it and
                // can still void the click.
                Drag(s);
                Release(engine, s, canceled);
            }
            // Negative ids keep their state and hover after the release.
            if (ev.pointerId >= 0) {
                // A lifted finger hovers nothing.
                HandleEnterExit(d, nullptr);
                WorldHover(s, nullptr);
                s.remove = true;
            }
            break;
        }
    }
}

void EventSystem::Press(Engine& engine, PointerState& s) {
    PointerEventData& d = s.data;
    d.pressed = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    // Keeps the hit of the press, since pointerCurrentRaycast is replaced by each later event.
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.Reset();
    const RaycastResult& hit = d.pointerCurrentRaycast;

    if (hit.isWorld) {
        s.worldPress = hit.gameObject;
        SendToComponents(hit.gameObject.get(), [](Component& c) { c.OnMouseDown(); });
        // With the UI targets cleared, Drag and Release send no UI press or drag events for a
        // world press.
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
        d.pointerDrag = nullptr;
        return;
    }
    SceneObject* over = hit.gameObject.get();
    // Pressing elsewhere drops the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get())
        SetSelectedGameObject(nullptr);

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a down handler the nearest click handler becomes the press target, so it can still
    // be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    double now = engine.time().unscaledTime;
    // Time runs from press to press: presses on one object at 1.0, 1.2 and 1.4 seconds count 1, 2,
    // 3, while a gap of 0.3 or more starts again at 1. A press that lost its target to a drag
    // leaves lastPress null, which also restarts the count.
    if (pressed && pressed == d.lastPress.get() && now - d.clickTime < 0.3)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (SceneObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(PointerState& s) {
    PointerEventData& d = s.data;
    // Squared lengths avoid a root. With a threshold of 10 the limit is 100: a move of (6, 8)
    // gives exactly 100 and keeps the click, (7, 8) gives 113 and voids it. Moving back does not
    // restore the click.
    float moved = (d.position - d.pressPosition).sqrMagnitude();
    float threshold = pixelDragThreshold * pixelDragThreshold;
    if (moved > threshold) d.eligibleForClick = false;
    SceneObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging && (moved > threshold || (!d.useDragThreshold && moved > 0))) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    // The begin handler may have cleared the drag target through d, so it is checked again.
    if (!d.dragging || !d.pointerDrag) return;
    // When another object takes the drag, such as a scroll area around a button, the pressed one
    // gets its up event now and loses the click. Clearing pointerPress keeps Release from sending
    // a second one.
    if (d.pointerPress && d.pointerPress.get() != d.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    if (d.IsPointerMoving())
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Engine& engine, PointerState& s, bool canceled) {
    PointerEventData& d = s.data;
    d.pressed = false;
    const RaycastResult& hit = d.pointerCurrentRaycast;

    if (SceneObject* w = s.worldPress.get()) {
        s.worldPress = nullptr;
        SendToComponents(w, [](Component& c) { c.OnMouseUp(); });
        // A world click needs the release over the same object but has no movement limit.
        if (!canceled && hit.isWorld && hit.gameObject.get() == w && w->IsAlive()) {
            SendToComponents(w, [](Component& c) { c.OnMouseUpAsButton(); });
            lastClick_ = {Ref<SceneObject>(w), true, true, engine.time().frameCount, d.pointerId};
        }
    }

    SceneObject* over = hit.isWorld ? nullptr : hit.gameObject.get();
    if (SceneObject* press = d.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read again because an up handler may have changed it.
    SceneObject* press = d.pointerPress.get();
    // The press target must itself be the nearest click handler under the release point, so a
    // child that only handles down keeps its parent from being clicked.
    if (!canceled && press && press == clickHandler && d.eligibleForClick) {
        bool accepted = false, anySelectable = false;
        // Worked out before the click handlers run, since they may disable the selectable. An
        // object without selectables counts as accepted.
        for (Selectable* sel : press->GetComponents<Selectable>()) {
            anySelectable = true;
            if (sel->isActiveAndEnabled() && sel->IsInteractable()) accepted = true;
        }
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        lastClick_ = {Ref<SceneObject>(press), accepted || !anySelectable, false, engine.time().frameCount,
                      d.pointerId};
    } else if (d.pointerDrag && d.dragging && !canceled) {
        // The drop goes to what lies under the pointer and comes before OnEndDrag, while dragging
        // and pointerDrag are still set.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick = false;
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // A canceled drag also gets its end call, so each begun drag whose target still exists is
    // closed.
    if (SceneObject* drag = d.pointerDrag.get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.pointerDrag = nullptr;
    d.dragging = false;
}

void EventSystem::HandleEnterExit(PointerEventData& d, SceneObject* newEnter) {
    if (d.pointerEnter.get() == newEnter) return;
    // Exit from the old chain up to (not including) the common ancestor, enter the new chain likewise.
    SceneObject* common = nullptr;
    // Going from child B to child C of the same parent A finds A as common: B gets exit, C gets
    // enter and A hears nothing. With no shared ancestor both chains run to the root.
    if (newEnter)
        for (SceneObject* o = d.pointerEnter.get(); o && !common; o = o->parentObject())
            if (IsAncestorOrSelf(o, newEnter)) common = o;
    for (SceneObject* o = d.pointerEnter.get(); o && o != common; o = o->parentObject()) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
        d.hovered.erase(std::remove_if(d.hovered.begin(), d.hovered.end(),
                                       [&](const Ref<SceneObject>& r) { return !r || r.get() == o; }),
                        d.hovered.end());
    }
    d.pointerEnter = newEnter;
    std::vector<SceneObject*> chain;
    for (SceneObject* o = newEnter; o && o != common; o = o->parentObject()) chain.push_back(o);
    for (SceneObject* o : chain) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
        d.hovered.emplace_back(o);
    }
}

void EventSystem::WorldHover(PointerState& s, SceneObject* target) {
    if (s.worldHover.get() == target) return;
    if (SceneObject* old = s.worldHover.get()) SendToComponents(old, [](Component& c) { c.OnMouseExit(); });
    // Set between the two calls, so exit hooks run under the old target and enter hooks under the
    // new.
    s.worldHover = target;
    if (target) SendToComponents(target, [](Component& c) { c.OnMouseEnter(); });
}

void EventSystem::Scroll(Engine&, Vector2 position, Vector2 delta) {
    // The wheel shares the left mouse button's state, which is created here if the mouse has sent
    // no event yet.
    PointerState& s = State(engine::Input::kMouseLeft);
    UpdateRaycast(s, position);
    s.data.scrollDelta = delta;
    const RaycastResult& hit = s.data.pointerCurrentRaycast;
    if (hit.isValid() && !hit.isWorld)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit.gameObject.get(),
                                                        [&](IScrollHandler& h) { h.OnScroll(s.data); });
    // The delta is valid only during the scroll handlers; later events must not see it.
    s.data.scrollDelta = Vector2::zero();
}

}  // namespace engine
