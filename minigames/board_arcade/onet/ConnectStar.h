#pragma once

#include "core/kits/valdek/GameUnit.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace Onet {

class OnetGame;

// A star of a drawn path: after its turn it dips, flies to the score, fades and adds to it.
class ConnectStar : public MiniGame::ValdekJO::GameUnit {
public:
    static constexpr float kDipSeconds = 0.25f;
    static constexpr float kFlySeconds = 0.75f;
    static constexpr float kFadeSeconds = 0.25f;

    void Fly(float delayRealtime, engine::Vector3 target, OnetGame* game);

private:
    engine::Routine Flight(float delayRealtime, engine::Vector3 target, engine::Ref<OnetGame> game);
};

}  // namespace Onet
