#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/ludo/ObjectPool.h"

namespace Ludo::SamoLD {

class PlayerPice;
class RolingDice;

// One colour's corner: its die, its pieces and the pool of its jump effects.
class LudoHome : public engine::Component {
public:
    std::string colorKey;
    ObjectPool::Maker jumpEffectObj;
    int poolCount = 4;
    std::vector<engine::Ref<PlayerPice>> playerPices;
    engine::Ref<RolingDice> rolingDice;
    std::vector<std::string> rankResults;

    void Start() override;
};

class GreenHome : public LudoHome {};
class RedHome : public LudoHome {};
class BlueHome : public LudoHome {};
class YellowHome : public LudoHome {};

}  // namespace Ludo::SamoLD
