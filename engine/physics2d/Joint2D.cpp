/*
 * Ties a joint component's life to the physics world. Enabling registers it with Physics2D,
 * disabling or destroying it takes it out, and setters that need a new Box2D joint go through
 * Rebuild. The conversions at the end move points between body frames and the world.
 */
#include "engine/physics2d/Joint2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/detail/Box2DConvert.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Joint2D::~Joint2D() {
    // The world's destructor clears registered_, so a joint that outlives the world makes no call
    // here.
    if (registered_)
        if (Physics2D* w = world()) w->RemoveJoint(*this);
}

Physics2D* Joint2D::world() const {
    return gameObject() ? engine().FindSystem<Physics2D>() : nullptr;
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    hasConnected_ = body != nullptr;
    Rebuild();
}

void Joint2D::setEnableCollision(bool value) {
    enableCollision_ = value;
    Rebuild();
}

void Joint2D::OnEnable() {
    // System creates the world on first use, while world() can answer null and its callers then do
    // nothing.
    engine().System<Physics2D>().AddJoint(*this);
}

void Joint2D::OnDisable() {
    if (Physics2D* w = world()) w->RemoveJoint(*this);
}

void Joint2D::Rebuild() {
    if (!registered_) return;
    if (Physics2D* w = world()) w->RebuildJoint(*this);
}

Vector2 Joint2D::ConnectedToWorld(Vector2 local) const {
    Rigidbody2D* cb = connected_.get();
    // Without a body the connected frame is the world itself, so the point passes through
    // unchanged.
    if (!cb || !cb->body_) return local;
    return b2conv::FromB2(cb->body_->GetWorldPoint(b2conv::ToB2(local)));
}

Vector2 Joint2D::WorldToConnected(Vector2 world) const {
    Rigidbody2D* cb = connected_.get();
    if (!cb || !cb->body_) return world;
    return b2conv::FromB2(cb->body_->GetLocalPoint(b2conv::ToB2(world)));
}

Vector2 Joint2D::OwnToWorld(Vector2 local) const {
    Rigidbody2D* own = attachedRigidbody();
    if (!own || !own->body_) return local;
    return b2conv::FromB2(own->body_->GetWorldPoint(b2conv::ToB2(local)));
}

}  // namespace engine
