/*
 * Routes pointer events to senders and receivers found by 2D physics queries. A press sorts the
 * colliders under it by hierarchy and holds the first sender; drags feed it world positions; a
 * release offers it to receivers and then deselects it. Letting go always runs through the
 * sender's OnDeselect event, which calls RemoveSender, so a receiver can end the hold by
 * deselecting the sender itself. For that reason currentSender_ is read again after calls that may
 * raise the event.
 */
#include "minigames/satisfying/task_collection/InteractManager.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/satisfying/task_collection/InteractSender.h"

namespace Quillo::Moravind {

// The first level that differs decides: [1, 3] against [1, 2, 9] gives 1, because 3 beats 2 at the
// second level.
int InteractManager::HierachyPriority::CompareTo(const HierachyPriority& other) const {
    for (size_t i = 0; i < priority.size(); ++i) {
        if (i >= other.priority.size()) return 1;
        if (priority[i] > other.priority[i]) return 1;
        if (priority[i] < other.priority[i]) return -1;
    }
    return 0;
}

InteractManager::HierachyPriority InteractManager::GetPriorityValue(const engine::Transform* transform) {
    // Collected from the object upward and then reversed. The third child of the first root yields
    // 3, then 1, and ends as [1, 3]. The walk stops after ten levels.
    HierachyPriority p;
    for (int level = 0; transform && level < 10; ++level, transform = transform->parent())
        p.priority.push_back(transform->GetSiblingIndex() + 1);
    std::reverse(p.priority.begin(), p.priority.end());
    return p;
}

void InteractManager::SortByHierarchy(std::vector<engine::Collider2D*>& hits) {
    std::vector<std::pair<engine::Collider2D*, HierachyPriority>> keyed;
    keyed.reserve(hits.size());
    for (engine::Collider2D* c : hits) keyed.push_back({c, GetPriorityValue(c->transform())});
    // The operands are swapped to get descending order, and the stable sort leaves ties in the
    // order the physics query gave.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return b.second.CompareTo(a.second) < 0; });
    for (size_t i = 0; i < hits.size(); ++i) hits[i] = keyed[i].first;
}

void InteractManager::Start() {
    // A camera assigned beforehand wins over GameManager's, which wins over the engine's main
    // camera.
    if (mainCam) return;
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        if (gm->mainCamera) mainCam = gm->mainCamera->gameObject()->GetComponent<engine::Camera>();
    if (!mainCam) mainCam = engine::Camera::main(engine());
}

void InteractManager::OnDestroy() {
    // A newer manager may already have registered itself in Awake; its entry must survive this
    // one's destruction.
    if (instance_ == this) instance_ = nullptr;
}

engine::Vector3 InteractManager::WorldPoint(engine::Vector2 screen) const {
    // Without a camera, screen coordinates pass through as world coordinates.
    if (!mainCam) return {screen.x, screen.y, 0};
    engine::Vector3 p = mainCam->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    return {p.x, p.y, 0};
}

std::vector<engine::Collider2D*> InteractManager::HitsAt(engine::Vector3 world) const {
    std::array<engine::Collider2D*, kMaxHits> buffer{};
    int n = engine::Physics2D::Get().OverlapPointNonAlloc({world.x, world.y}, buffer,
                                                          engine::Physics2D::kAllLayers);
    // The clamp keeps the range inside the buffer whatever count comes back.
    std::vector<engine::Collider2D*> hits(buffer.begin(), buffer.begin() + std::clamp(n, 0, kMaxHits));
    SortByHierarchy(hits);
    return hits;
}

InteractSender* InteractManager::SenderOf(engine::Collider2D* c) {
    // A collider without a sender is cached as null, so the component lookup runs once per
    // collider; a component added afterwards is not noticed. ReceiverOf works the same way.
    auto it = senderDict_.find(c);
    if (it == senderDict_.end())
        it = senderDict_
                 .emplace(c, engine::Ref<InteractSender>(c->gameObject()->GetComponent<InteractSender>()))
                 .first;
    return it->second.get();
}

InteractReceiver* InteractManager::ReceiverOf(engine::Collider2D* c) {
    auto it = receiverDict_.find(c);
    if (it == receiverDict_.end())
        it = receiverDict_
                 .emplace(c, engine::Ref<InteractReceiver>(c->gameObject()->GetComponent<InteractReceiver>()))
                 .first;
    return it->second.get();
}

void InteractManager::OnPointerDown(engine::PointerEventData& eventData) {
    // A second press is ignored while something is held.
    if (currentSender_) return;
    engine::Vector3 world = WorldPoint(eventData.position);
    InteractSender* picked = nullptr;
    for (engine::Collider2D* c : HitsAt(world)) {
        if (InteractSender* s = SenderOf(c)) {
            picked = s;
            break;
        }
        // Tested after the sender lookup, so a blocking collider can itself be picked up but hides
        // what lies below it.
        if (c->gameObject()->CompareTag("BlockInteract")) break;
    }
    if (!picked) return;
    currentSender_ = picked;
    if (!picked->KeepLayer() && senderHolder) {
        // Moving it to the end of the holder keeps its world position and puts it above the
        // holder's other children.
        picked->transform()->SetParent(senderHolder, true);
        picked->transform()->SetAsLastSibling();
    }
    engine::Ref<InteractManager> self = this;
    // Subscribed before Select, so a sender that deselects itself during Select is still released.
    deselectToken_ = picked->OnDeselect.Add([self] {
        if (self) self->RemoveSender();
    });
    picked->Select();
    // Has to follow Select, which clears the grab offset that this first MoveTo measures.
    picked->MoveTo(world);
}

void InteractManager::RemoveSender() {
    if (currentSender_) currentSender_->OnDeselect.Remove(deselectToken_);
    currentSender_ = nullptr;
}

void InteractManager::OnDrag(engine::PointerEventData& eventData) {
    if (!currentSender_) return;
    currentSender_->MoveTo(WorldPoint(eventData.position));
    if (currentSender_ && currentSender_->interactOnDrag) CheckInteract(eventData.position);
}

void InteractManager::OnPointerUp(engine::PointerEventData& eventData) {
    // Senders with interactOnDrag were already offered during the drag. With nothing held the
    // check still runs, and receivers get null.
    if (!currentSender_ || !currentSender_->interactOnDrag) CheckInteract(eventData.position);
    // A receiver may have deselected the sender during the check, which leaves nothing to release
    // here.
    if (currentSender_) currentSender_->Deselect();
}

void InteractManager::CheckInteract(engine::Vector2 screenPosition) {
    std::vector<engine::Collider2D*> hits;
    InteractSender* held = currentSender_.get();
    // With useCollider the sender's own shape is tested, so it can reach a receiver that the
    // pointer itself misses.
    if (held && held->useCollider && held->DetectCollider()) {
        std::array<engine::Collider2D*, kMaxHits> buffer{};
        int n = engine::Physics2D::Get().OverlapCollider(held->DetectCollider(),
                                                         engine::ContactFilter2D::NoFilter(), buffer);
        hits.assign(buffer.begin(), buffer.begin() + std::clamp(n, 0, kMaxHits));
        SortByHierarchy(hits);
    } else {
        hits = HitsAt(WorldPoint(screenPosition));
    }
    for (engine::Collider2D* c : hits) {
        if (held && c->gameObject() == held->gameObject()) continue;
        // The held sender is read afresh for each receiver: once one of them deselects it, those
        // further down get null. A blocking receiver still gets its turn before the loop stops.
        if (InteractReceiver* r = ReceiverOf(c)) r->Receive(currentSender_.get());
        if (c->gameObject()->CompareTag("BlockInteract")) break;
    }
}

}  // namespace Quillo::Moravind
