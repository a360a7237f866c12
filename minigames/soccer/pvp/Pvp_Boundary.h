#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace Pelican::VintorSoccer {

// The trigger area around the field: a registered ball that leaves it while it is in play hands the turn
// over after a short pause.
class Pvp_Boundary : public engine::Component {
public:
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace Pelican::VintorSoccer
