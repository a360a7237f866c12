#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Engine;
class SceneObject;
struct PointerInputEvent;

// Turns the frame's pointer input into UI events. At the start of every frame it replays the pointer
// events injected into engine::Input in order, raycasting each through all canvases (topmost first; see
// GraphicRaycaster) and sending enter/exit, down, up, click, drag and scroll events to the nearest handler
// of the hit object. A click needs press and release on the same handler and no movement of more than
// pixelDragThreshold in between. When no UI is hit, the registered world resolvers name the world object
// under the point, which gets the OnMouse* hooks (down, up, up-as-button, enter, exit, and drag every
// frame while held).
class EventSystem : public EngineSystem {
public:
    using WorldPointerResolver = std::function<SceneObject*(Vector2 screenPosition)>;

    // Creates the input, canvas update and event systems of an engine (do it at start-up, before frames).
    static void Install(Engine& engine);
    static EventSystem& Of(Engine& engine);
    // The event system of Engine::Current(), created on first use; null when no engine runs.
    static EventSystem* current();

    int Order() const override { return -900; }
    void Input(Engine& engine) override;

    bool sendPointerEvents = true;
    float pixelDragThreshold = 10.0f;

    // Whether the mouse pointer (or, without a mouse, any touch) was last over a UI object.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(SceneObject* object);

    // UI hits under a screen point, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // The topmost UI hit, else the world object from the resolvers, else an invalid result.
    RaycastResult RaycastTop(Vector2 screenPoint);

    int AddWorldPointerResolver(WorldPointerResolver resolver);
    void RemoveWorldPointerResolver(int id);
    SceneObject* ResolveWorldObject(Vector2 screenPoint) const;

    // The tracked state of a pointer, or null.
    const PointerEventData* GetPointerData(int pointerId) const;

    // The last click delivered: the object whose handlers took it, and whether a selectable among them
    // was interactable (false when only non-interactable selectables got it).
    struct ClickRecord {
        Ref<SceneObject> target;
        bool accepted = false;
        bool isWorld = false;
        int frame = -1;
        int pointerId = 0;
    };
    const ClickRecord& lastClick() const { return lastClick_; }

private:
    struct PointerState {
        PointerEventData data;
        Ref<SceneObject> worldPress;
        Ref<SceneObject> worldHover;
        bool remove = false;
    };
    PointerState& State(int pointerId);
    void Process(Engine& engine, const PointerInputEvent& ev);
    void UpdateRaycast(PointerState& s, Vector2 position);
    void Press(Engine& engine, PointerState& s);
    void Release(Engine& engine, PointerState& s, bool canceled);
    void Drag(PointerState& s);
    void HandleEnterExit(PointerEventData& data, SceneObject* newEnter);
    void WorldHover(PointerState& s, SceneObject* target);
    void Scroll(Engine& engine, Vector2 position, Vector2 delta);

    std::map<int, PointerState> pointers_;
    Ref<SceneObject> selected_;
    std::vector<std::pair<int, WorldPointerResolver>> resolvers_;
    int nextResolverId_ = 0;
    ClickRecord lastClick_;
    std::vector<RaycastResult> scratch_;
    Engine* engine_ = nullptr;
};

}  // namespace engine
