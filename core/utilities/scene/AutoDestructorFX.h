#pragma once

#include "engine/scene/Component.h"

namespace Pelican::Utilities {

// Sends its object back to the pool when its particle system reports that it stopped.
class AutoDestructorFX : public engine::Component {
public:
    void OnParticleSystemStopped() override;
};

}  // namespace Pelican::Utilities
