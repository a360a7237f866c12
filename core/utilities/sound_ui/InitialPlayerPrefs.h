#pragma once

#include "engine/scene/Component.h"

namespace Tembrel::UI {

// Seeds "music_on" and "sound_on" with 1 when they are not stored yet.
class InitialPlayerPrefs : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Tembrel::UI
