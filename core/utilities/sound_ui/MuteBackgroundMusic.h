#pragma once

#include "engine/scene/Component.h"

namespace Tembrel::UI {

// Fades the background music out while its scene object lives, and back in when it goes.
class MuteBackgroundMusic : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tembrel::UI
