/*
 * Leaves the choice between an installed handler and SimplePool to PoolReturn.
 */
#include "core/utilities/scene/AutoDestructorFX.h"

#include "core/utilities/scene/PoolReturn.h"

namespace Pelican::Utilities {

void AutoDestructorFX::OnParticleSystemStopped() {
    PoolReturn::Return(gameObject());
}

}  // namespace Pelican::Utilities
