#pragma once

namespace engine {

// Whether a 3D query reports trigger colliders: as Physics3D::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
