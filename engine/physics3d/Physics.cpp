/*
 * Forwards static calls to the Physics3D system of the current engine. World() looks that system
 * up anew for each call, so no pointer outlives an engine. When it answers null, queries come back
 * empty or false, setters do nothing and getters give fixed defaults.
 */
#include "engine/physics3d/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// System creates the world on first use, so even a plain getter such as gravity() can bring it
// into being.
Physics3D* Physics::World() {
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("Physics: no engine is running; the query finds nothing.");
        return nullptr;
    }
    return &e->System<Physics3D>();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggers) {
    Physics3D* w = World();
    // Without a world the call stops before hit is touched; on a miss hit also keeps its old
    // contents.
    return w && w->Raycast(origin, direction, hit, maxDistance, layerMask, queryTriggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggers) {
    RaycastHit hit;
    // The local hit selects the overload that takes a RaycastHit; its contents are dropped.
    return Raycast(origin, direction, hit, maxDistance, layerMask, queryTriggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, queryTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction queryTriggers) {
    Physics3D* w = World();
    if (!w) return {};
    return w->RaycastAll(origin, direction, maxDistance, layerMask, queryTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction queryTriggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, queryTriggers);
}

std::vector<Collider3D*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                QueryTriggerInteraction queryTriggers) {
    Physics3D* w = World();
    if (!w) return {};
    return w->OverlapSphere(center, radius, layerMask, queryTriggers);
}

Vector3 Physics::gravity() {
    Physics3D* w = World();
    // The fallback is a constant. A gravity set while no engine runs is lost, and this still
    // answers -9.81 on y.
    return w ? w->gravity() : Vector3{0.0f, -9.81f, 0.0f};
}

void Physics::setGravity(Vector3 g) {
    if (Physics3D* w = World()) w->setGravity(g);
}

bool Physics::queriesHitTriggers() {
    Physics3D* w = World();
    // True matches the initial value of Physics3D::queriesHitTriggers.
    return w ? w->queriesHitTriggers : true;
}

void Physics::setQueriesHitTriggers(bool value) {
    if (Physics3D* w = World()) w->queriesHitTriggers = value;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (Physics3D* w = World()) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    Physics3D* w = World();
    // False also covers layers outside 0..31.
    return w && w->GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace engine
