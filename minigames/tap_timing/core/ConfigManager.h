#pragma once

#include "engine/scene/Component.h"
#include "minigames/tap_timing/core/AnimalCharacterData.h"

namespace MiniGame::HorseRacing {

// One a tap-timing scene: holds the animal catalogue its racers and throwers are dressed from. The latest
// one created is the instance; it stops being the instance when it is destroyed.
class ConfigManager : public engine::Component {
public:
    static ConfigManager* instance;
    AnimalCharacterData characterData;

    // The catalogue of the instance, or null when no tap-timing scene is loaded.
    static const AnimalCharacterData* Catalogue();

    ConfigManager();
    ~ConfigManager() override;
    void OnDestroy() override;
};

}  // namespace MiniGame::HorseRacing
