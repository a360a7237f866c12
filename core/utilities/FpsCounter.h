#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace Pelican::Utilities {

// A frame-rate label refreshed every m_refreshTime seconds.
class FpsCounter : public engine::Component {
public:
    engine::Ref<engine::Text> fpsCounter;
    int m_frameCounter = 0;
    float m_timeCounter = 0.0f;
    float m_lastFramerate = 0.0f;
    float m_refreshTime = 0.5f;

    void Update() override;
};

}  // namespace Pelican::Utilities
