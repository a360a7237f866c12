#pragma once

#include "engine/scene/Component.h"

namespace Quillo::Minigame::UserLevel {

// The player level and experience, 100 experience points per level, shown as the stored level plus one.
class PlayerLevelController : public engine::Component {
public:
    static PlayerLevelController* Instance();
    // On the first call makes this object the instance; later calls do nothing.
    void InitSingleton();
    void OnDestroy() override;

private:
    bool isInit_ = false;
};

}  // namespace Quillo::Minigame::UserLevel
