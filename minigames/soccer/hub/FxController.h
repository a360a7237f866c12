#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Pelican::VintorSoccer {

// A pooled effect: each time it comes on it goes back to its pool after a delay (an effect without a pool
// is destroyed).
class FxController : public engine::Component {
public:
    float timeDelayDespawn = 2.0f;

    void OnEnable() override;

private:
    engine::Routine DespawnLater();
};

}  // namespace Pelican::VintorSoccer
