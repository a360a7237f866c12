/*
 * Answers point queries on the board by casting a zero-length ray into a shared hit buffer,
 * turning each hit collider into a game object and keeping the closest one. Draggables and
 * containers are resolved through maps filled by registration, while guests and toilets are looked
 * up as components on the scene objects. Init has to run first, because it sizes the buffer and
 * clears both maps. Every scan overwrites the same buffer, so hits from one scan are not kept for
 * the next.
 */
#include "minigames/satisfying/toilet_picking/CollideHandler.h"

#include <algorithm>
#include <span>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "minigames/satisfying/toilet_picking/DraggableObject.h"
#include "minigames/satisfying/toilet_picking/Guest.h"
#include "minigames/satisfying/toilet_picking/IContainer.h"
#include "minigames/satisfying/toilet_picking/Toilet.h"

namespace Quillo::Minigame::ToiletPicking {

namespace {

// The candidate of the hits nearest the point; a later hit must be strictly nearer to win.
template <class T, class CandidateOf, class PositionOf>
bool Nearest(std::span<const engine::RaycastHit2D> hits, engine::Vector3 world, CandidateOf candidateOf,
             PositionOf positionOf, T*& found) {
    // Cleared before the loop, so a scan that finds nothing leaves the caller with null and not an
    // old pointer.
    found = nullptr;
    float best = 0.0f;
    for (const engine::RaycastHit2D& hit : hits) {
        T* candidate = hit.collider ? candidateOf(hit.collider) : nullptr;
        if (!candidate) continue;
        engine::Vector3 p = positionOf(candidate);
        float d = (p.x - world.x) * (p.x - world.x) + (p.y - world.y) * (p.y - world.y);
        // The !found test takes the first candidate whatever its distance, since best starts at 0
        // and no squared distance is below that. For a tap at (0, 0), a candidate at (3, 4) gives
        // 25 and is taken, then one at (1, 2) gives 5 and replaces it.
        if (!found || d < best) {
            found = candidate;
            best = d;
        }
    }
    return found != nullptr;
}

}  // namespace

void CollideHandler::Init() {
    // The buffer's length is the limit on hits per scan. A negative setting is raised to 0 before
    // the cast to size_t, which would otherwise turn it into a huge length.
    hits_.assign(static_cast<size_t>(std::max(numberOfRayHit, 0)), engine::RaycastHit2D{});
    dragObjects_.clear();
    containers_.clear();
}

engine::Vector3 CollideHandler::GetTouchPosInWorld() const {
    engine::Input* input = engine::Input::Current();
    engine::Camera* camera = engine::Camera::main(engine());
    // Without input or a camera the answer is the world origin, so a scan using it still runs, at
    // (0, 0).
    if (!input || !camera) return {};
    engine::Vector3 w = camera->ScreenToWorldPoint(input->mousePosition());
    w.z = 0;
    return w;
}

int CollideHandler::HitsAt(engine::Vector3 world, int layerMask) {
    // A ray of no direction and unbounded length: what lies at the point.
    return engine::Physics2D::Get().RaycastNonAlloc({world.x, world.y}, {0, 0}, hits_,
                                                    engine::Physics2D::kInfinity, layerMask);
}

// The span covers just the n hits written by this call, so entries left in the buffer by an
// earlier, fuller scan are not read.
bool CollideHandler::ScanDraggableObject(engine::Vector3 world, DraggableObject*& found) {
    int n = HitsAt(world, whatIsInteractable);
    return Nearest<DraggableObject>(
        std::span<const engine::RaycastHit2D>(hits_.data(), static_cast<size_t>(n)), world,
        [this](const engine::Collider2D* c) {
            // A collider on the layer that was not registered, or whose draggable is gone, gives
            // null and is skipped instead of ending the scan.
            DraggableObject* d = nullptr;
            return TryGetDragObject(c, d) ? d : nullptr;
        },
        [](DraggableObject* d) { return d->transform()->position(); }, found);
}

// Distance is measured to the transform the container names through ContainerTf, which need not be
// the one holding the collider.
bool CollideHandler::ScanContainer(engine::Vector3 world, IContainer*& found) {
    int n = HitsAt(world, whatIsInteractable);
    return Nearest<IContainer>(
        std::span<const engine::RaycastHit2D>(hits_.data(), static_cast<size_t>(n)), world,
        [this](const engine::Collider2D* c) {
            IContainer* k = nullptr;
            return TryGetContainer(c, k) ? k : nullptr;
        },
        [](IContainer* k) { return k->ContainerTf()->position(); }, found);
}

bool CollideHandler::ScanGuest(engine::Vector3 world, Guest*& found) {
    int n = HitsAt(world, whatIsInteractable);
    return Nearest<Guest>(
        std::span<const engine::RaycastHit2D>(hits_.data(), static_cast<size_t>(n)), world,
        [](const engine::Collider2D* c) {
            // The guest is looked for on the collider's own object, so no registration is needed.
            // A player guest counts as no candidate, and a waiting guest behind it can still be
            // found.
            Guest* g = c->gameObject()->GetComponent<Guest>();
            return g && !g->IsPlayer() ? g : nullptr;
        },
        [](Guest* g) { return g->transform()->position(); }, found);
}

bool CollideHandler::ScanBrokenToilet(engine::Vector3 world, Toilet*& found) {
    int n = HitsAt(world, whatIsBroken);
    // The tap area may sit on a child of the toilet, hence the search up through the parents.
    // Distance is still taken from the toilet's own position.
    return Nearest<Toilet>(
        std::span<const engine::RaycastHit2D>(hits_.data(), static_cast<size_t>(n)), world,
        [](const engine::Collider2D* c) { return c->gameObject()->GetComponentInParent<Toilet>(); },
        [](Toilet* t) { return t->transform()->position(); }, found);
}

bool CollideHandler::TryGetDragObject(const engine::Collider2D* collider, DraggableObject*& found) const {
    auto it = dragObjects_.find(collider);
    found = it == dragObjects_.end() ? nullptr : it->second.get();
    return found != nullptr;
}

bool CollideHandler::TryGetContainer(const engine::Collider2D* collider, IContainer*& found) const {
    auto it = containers_.find(collider);
    // The owner reference is tested before the raw pointer is handed out, because the interface
    // pointer alone cannot tell that its object was destroyed.
    found = it == containers_.end() || !it->second.owner ? nullptr : it->second.container;
    return found != nullptr;
}

void CollideHandler::AddDragObject(const engine::Collider2D* collider, DraggableObject* draggable) {
    // An existing entry wins over a new one, so pointing a collider at another draggable takes a
    // RemoveDragObject first.
    if (collider && draggable) dragObjects_.emplace(collider, draggable);
}

void CollideHandler::RemoveDragObject(const engine::Collider2D* collider) {
    dragObjects_.erase(collider);
}

void CollideHandler::AddContainer(const engine::Collider2D* collider, IContainer* container) {
    // The cast crosses from the interface to the component base of the same object. A container
    // that is not a component gets a null owner, and TryGetContainer then treats it as absent.
    if (collider && container)
        containers_.emplace(collider, Container{dynamic_cast<engine::Component*>(container), container});
}

void CollideHandler::RemoveContainer(const engine::Collider2D* collider) {
    containers_.erase(collider);
}

}  // namespace Quillo::Minigame::ToiletPicking
