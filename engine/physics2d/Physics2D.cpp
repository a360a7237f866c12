/*
 * Sets up and tears down the 2D world and holds the rules for which colliders may touch. The
 * shared state sits in Impl: the Box2D world, the registered components, the layer matrix and the
 * ignored pairs. A rule change is stored first and the fixtures are refiltered after it, so that
 * contacts are judged by the new rule.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/detail/Physics2DImpl.h"

namespace engine {

// ---------------------------------------------------------------- system

Physics2D::Physics2D()
    : impl_(std::make_unique<Impl>()), defaultMaterial_(PhysicsMaterial2D::Create(0.4f, 0.0f)) {
    impl_->owner = this;
    // Colliders under the pointer get the OnMouse* hooks: the screen point goes through the main camera onto
    // the plane z = 0. The resolver looks the world up on every call, so it never outlives it.
    if (Engine* engine = Engine::Current()) {
        EventSystem::Of(*engine).AddWorldPointerResolver([engine](Vector2 screen) -> SceneObject* {
            Physics2D* self = engine->FindSystem<Physics2D>();
            Camera* cam = Camera::main(*engine);
            if (!self || !cam) return nullptr;
            Transform* ct = cam->transform();
            Vector3 forward = ct->forward();
            // Depth along the camera's forward axis to the plane z = 0: a camera at z = -10
            // looking along +z gives 10 / 1 = 10. A forward almost parallel to the plane would
            // divide by nearly zero, so the depth is 0 then.
            float distance = std::fabs(forward.z) > 1e-6f ? -ct->position().z / forward.z : 0.0f;
            Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, distance});
            return self->PickAtWorldPoint({world.x, world.y});
        });
    }
}

Physics2D::~Physics2D() {
    // Components that outlive the world forget their physics objects.
    for (Collider2D* c : impl_->colliders) {
        c->registered_ = false;
        c->body_ = nullptr;
        // The Box2D world frees its bodies and fixtures itself, so a collider must not keep or
        // claim one after this.
        c->ownsBody_ = false;
        c->fixtures_.clear();
    }
    for (Rigidbody2D* rb : impl_->bodies) rb->body_ = nullptr;
    for (Joint2D* j : impl_->joints) {
        j->joint_ = nullptr;
        j->registered_ = false;
    }
    impl_->world.SetDestructionListener(nullptr);
    impl_->world.SetContactListener(nullptr);
}

Physics2D& Physics2D::Get() {
    Engine* e = Engine::Current();
    MG_ASSERT(e != nullptr, "Physics2D::Get needs a running engine");
    return e->System<Physics2D>();
}

b2World& Physics2D::b2world() {
    return impl_->world;
}

// One static body, made on first need and then reused, stands in for the world in joints without a
// connected body. It sits at the origin with angle 0, so its local points equal world points.
b2Body* Physics2D::anchorBody() {
    if (!impl_->anchor) {
        b2BodyDef def;
        def.type = b2_staticBody;
        impl_->anchor = impl_->world.CreateBody(&def);
    }
    return impl_->anchor;
}

Vector2 Physics2D::gravity() const {
    return FromB2(impl_->world.GetGravity());
}

void Physics2D::setGravity(Vector2 g) {
    impl_->world.SetGravity(ToB2(g));
    // Box2D does not apply gravity to sleeping bodies, so without this they would hang at rest
    // until something else woke them.
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// Counts the registered Rigidbody2D components, so the anchor body is not included.
int Physics2D::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}

// ---------------------------------------------------------------- layers

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) {
        Log::Error("Physics2D.IgnoreLayerCollision: layers must be 0..31 (got " + std::to_string(a) + ", " +
                   std::to_string(b) + ").");
        return;
    }
    // Row a, bit b set means that the layers collide. Both rows change together to keep the matrix
    // symmetric: ignoring 4 and 8 clears bit 8 in row 4 and bit 4 in row 8.
    auto& m = impl_->layerMatrix;
    if (ignore) {
        m[static_cast<size_t>(a)] &= ~(1u << b);
        m[static_cast<size_t>(b)] &= ~(1u << a);
    } else {
        m[static_cast<size_t>(a)] |= 1u << b;
        m[static_cast<size_t>(b)] |= 1u << a;
    }
    impl_->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return false;
    return ((impl_->layerMatrix[static_cast<size_t>(a)] >> b) & 1u) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) const {
    if (layer < 0 || layer >= Layers::kCount) return 0;
    return static_cast<int>(impl_->layerMatrix[static_cast<size_t>(layer)]);
}

void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Error("Physics2D.SetLayerCollisionMask: layer " + std::to_string(layer) + " is out of range.");
        return;
    }
    // Goes through IgnoreLayerCollision so that the other layers' rows follow. Mask 1 for layer 4
    // leaves only bit 0 in row 4, and clears bit 4 in rows 1 to 31.
    for (int other = 0; other < Layers::kCount; ++other)
        IgnoreLayerCollision(layer, other, ((static_cast<unsigned>(mask) >> other) & 1u) == 0);
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) {
        Log::Warning("Physics2D.IgnoreCollision needs two different colliders.");
        return;
    }
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    // The smaller id comes first, so the order of the arguments does not matter: ids 12 and 7 give
    // {7, 12} either way. GetIgnoreCollision must build its key the same way.
    std::pair<int, int> key{std::min(ia, ib), std::max(ia, ib)};
    if (ignore) {
        impl_->ignoredPairs.insert(key);
    } else {
        impl_->ignoredPairs.erase(key);
    }
    // Existing contacts are looked at again in the next step.
    for (b2Fixture* f : a->fixtures_) f->Refilter();
    for (b2Fixture* f : b->fixtures_) f->Refilter();
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b) return false;
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    return impl_->ignoredPairs.count({std::min(ia, ib), std::max(ia, ib)}) > 0;
}

bool Physics2D::AreTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || a == b) return false;
    // Trigger and solid contacts of the same two colliders are stored under different keys, so
    // both are looked up. A pair marked as exiting no longer counts, even while its touching count
    // is above 0.
    for (bool trigger : {false, true}) {
        auto it = impl_->pairs.find(MakeKey(a, b, trigger));
        if (it != impl_->pairs.end() && it->second.touching > 0 && !it->second.exiting) return true;
    }
    return false;
}
}  // namespace engine
