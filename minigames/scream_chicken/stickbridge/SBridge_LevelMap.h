#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Quillo::Minigame::StickBridge {

class SBridge_Bridge;
class SBridge_Platform;

// The built map of one level: its platforms from start to finish and every bridge on them.
class SBridge_LevelMap : public engine::Component {
public:
    std::vector<engine::Ref<SBridge_Platform>> arrPlatforms;
    std::vector<engine::Ref<SBridge_Bridge>> arrBridges;

    // Shows the finish flag of the last platform.
    void Initialize();
    void ChangeInstrumentNote(const std::string& visual);
    bool IsLastPlatform(const SBridge_Platform* platform) const;
    SBridge_Platform* GetPlatformByIndex(int index) const;
    engine::Vector3 GetPlayerStartPos(float playerBodySize) const;
    // The platform after `current`; false when `current` is not on the map or is its last platform.
    bool TryGetNextPlatform(const SBridge_Platform* current, SBridge_Platform*& next) const;
};

}  // namespace Quillo::Minigame::StickBridge
