/*
 * Declares a stateless front for game code over the Physics3D world. The overloads differ in
 * taking a Ray or an origin and direction, and in whether the nearest hit is handed back. The
 * settings changed here live in the world, so they go away with its engine.
 */
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/QueryTriggerInteraction.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class Collider3D;

// Static access to the 3D physics world of the current engine. Without a running engine the queries log an
// error and find nothing.
class Physics {
public:
    // Layer masks with one bit per layer. This one is 1 << 2, so it stands for layer 2, and the
    // default mask below has every bit but that one.
    static constexpr int kIgnoreRaycastLayer = Physics3D::kIgnoreRaycastLayer;
    static constexpr int kDefaultRaycastLayers = Physics3D::kDefaultRaycastLayers;
    static constexpr int kAllLayers = Physics3D::kAllLayers;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    // The third argument is a distance. An int layer mask passed in its place converts to float
    // without an error and becomes the range, so give maxDistance before a mask.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    // Unlike the ray queries this defaults to kAllLayers, so colliders on layer 2 are found too.
    static std::vector<Collider3D*> OverlapSphere(
        Vector3 center, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void setGravity(Vector3 g);
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool value);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

private:
    // The world of the current engine, or null (logged).
    static Physics3D* World();
};

}  // namespace engine
