/*
 * Turns a press into a tap on one room object. Init subscribes to the input relay, maps each
 * object's collider to the object and sizes the hit buffer; until then ClickAtScreen returns early
 * because the buffer is empty. Physics reports colliders only, so the map is what leads from a hit
 * back to something that can be clicked.
 */
#include "hub/decor/InteractManager.h"

#include <climits>
#include <span>

#include "core/utilities/input/InputHandler.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "hub/decor/InteractableObject.h"

namespace Quillo::Minigame::LobbyDecoration {
namespace {
engine::Ref<InteractManager> g_interactManager;
}

InteractManager* InteractManager::Instance() {
    return g_interactManager.get();
}
void InteractManager::Awake() {
    g_interactManager = this;
}
void InteractManager::OnDestroy() {
    if (g_interactManager.get() == this) g_interactManager = nullptr;
}

void InteractManager::Init() {
    // A second subscription would deliver every press twice.
    if (isInit_) return;
    isInit_ = true;
    engine::Ref<InteractManager> self = this;
    if (inputHandler)
        inputHandler->pointerDownAction.Add([self](engine::PointerEventData& eventData) {
            if (self) self->OnClickPointer(eventData);
        });
    Initialize();
    // The buffer's size caps the hits examined per tap; zero or a negative count leaves it empty,
    // which turns taps off.
    arrHits.assign(static_cast<size_t>(numberOfRayHit > 0 ? numberOfRayHit : 0), {});
}

// Rebuilds the map from scratch. Without the clear, a repeated call would report each object as a
// duplicate of itself.
void InteractManager::Initialize() {
    dictInteractableObject.clear();
    for (auto& object : arrInteractableObjects)
        if (object) AddObject(object->DetectCollider(), object.get());
}

// The first object registered for a collider keeps it; a later one is logged and dropped.
void InteractManager::AddObject(engine::Collider2D* key, InteractableObject* value) {
    if (!key || !value) return;
    if (dictInteractableObject.count(key)) {
        engine::Log::Error("InteractManager: two room objects share the collider of " +
                           value->gameObject()->name() + "; the second is not tappable.");
        return;
    }
    dictInteractableObject[key] = value;
}

// Fails both for an unknown collider and for an entry whose object reference is empty; `out` is
// null in either case.
bool InteractManager::TryGetObject(engine::Collider2D* key, InteractableObject*& out) const {
    auto it = dictInteractableObject.find(key);
    out = it != dictInteractableObject.end() ? it->second.get() : nullptr;
    return out != nullptr;
}

void InteractManager::OnClickPointer(const engine::PointerEventData& eventData) {
    ClickAtScreen(eventData.position);
}

void InteractManager::ClickAtScreen(engine::Vector2 screenPoint) {
    engine::Camera* cam = camera ? camera.get() : engine::Camera::main(engine());
    if (!cam || arrHits.empty()) return;
    engine::Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    auto& physics = engine::Physics2D::Get();
    // The zero direction makes this a test of the point itself rather than of a line.
    int count = physics.RaycastNonAlloc({world.x, world.y}, {0.0f, 0.0f}, std::span(arrHits),
                                        engine::Physics2D::kInfinity, whatIsInteractable);
    if (count <= 0) return;
    InteractableObject* best = nullptr;
    // One below the lowest int, so even an object with priority INT_MIN can win; this is why the
    // type is wider than int.
    long long bestOrder = static_cast<long long>(INT_MIN) - 1;
    for (int i = 0; i < count; ++i) {
        InteractableObject* object = nullptr;
        if (!TryGetObject(arrHits[static_cast<size_t>(i)].collider, object)) continue;
        // The strict comparison keeps the earlier hit on a tie: with priorities 2, 5, 5 the second
        // hit is tapped.
        if (object->PriorityOrder() > bestOrder) {
            bestOrder = object->PriorityOrder();
            best = object;
        }
    }
    if (best) best->OnClick();
}

}  // namespace Quillo::Minigame::LobbyDecoration
