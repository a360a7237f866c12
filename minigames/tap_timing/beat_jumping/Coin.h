#pragma once

#include "core/kits/valdek/GameUnit.h"
#include "engine/tween/SequenceHandle.h"

namespace MiniGame::HorseRacing {

// The coin a bounced block releases: it rises and turns, then goes back to its pool.
class Coin : public MiniGame::ValdekJO::GameUnit {
public:
    float riseHeight = 3.0f;
    float riseDuration = 0.5f;

    void PlayAnim(bool isNice);
    void Despawn();

private:
    engine::SequenceHandle sequence_;
};

}  // namespace MiniGame::HorseRacing
