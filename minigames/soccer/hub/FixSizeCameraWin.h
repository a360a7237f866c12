#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
}

namespace Pelican::VintorSoccer {

// Sizes the win screen's camera for the mode being played each time it comes on: the PvP size outside
// the campaign, the campaign size in it.
class FixSizeCameraWin : public engine::Component {
public:
    engine::Ref<engine::Camera> cameraWin;
    float sizeCampaign = 5.0f;
    float sizePvp = 6.5f;

    void OnEnable() override;
};

}  // namespace Pelican::VintorSoccer
