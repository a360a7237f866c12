#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace Pelican {

// A label that shows the star balance and follows both star events of the player data while enabled.
class StarDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> txtStar;

    void CheckStar(int numStar);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    uint64_t changeToken_ = 0;
    uint64_t animToken_ = 0;
};

}  // namespace Pelican
