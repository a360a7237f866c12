/*
 * Answers questions about the order of a level's platforms and passes instrument changes on to its
 * bridges. The order of arrPlatforms carries the meaning: the first entry is the start, the last
 * is the finish, and neighbours are one step apart.
 */
#include "minigames/scream_chicken/stickbridge/SBridge_LevelMap.h"

#include "minigames/scream_chicken/stickbridge/SBridge_Bridge.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Platform.h"

namespace Quillo::Minigame::StickBridge {

void SBridge_LevelMap::Initialize() {
    if (!arrPlatforms.empty() && arrPlatforms.back()) arrPlatforms.back()->ToggleFlag(true);
}

void SBridge_LevelMap::ChangeInstrumentNote(const std::string& visual) {
    for (auto& bridge : arrBridges)
        if (bridge) bridge->Initialize(visual);
}

// Compares identity, not position; a null platform or an empty map gives false.
bool SBridge_LevelMap::IsLastPlatform(const SBridge_Platform* platform) const {
    return platform && !arrPlatforms.empty() && arrPlatforms.back().get() == platform;
}

SBridge_Platform* SBridge_LevelMap::GetPlatformByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(arrPlatforms.size())) return nullptr;
    return arrPlatforms[static_cast<size_t>(index)].get();
}

engine::Vector3 SBridge_LevelMap::GetPlayerStartPos(float) const {
    SBridge_Platform* first = GetPlatformByIndex(0);
    return first ? first->GetCenterPoint() : engine::Vector3{};
}

bool SBridge_LevelMap::TryGetNextPlatform(const SBridge_Platform* current, SBridge_Platform*& next) const {
    next = nullptr;
    // Writing i + 1 on the left avoids the unsigned wrap of size() - 1 on an empty map and leaves
    // out the last platform. With three platforms, the second yields the third and the third
    // yields false.
    for (size_t i = 0; i + 1 < arrPlatforms.size(); ++i) {
        if (arrPlatforms[i].get() != current) continue;
        next = arrPlatforms[i + 1].get();
        return next != nullptr;
    }
    return false;
}

}  // namespace Quillo::Minigame::StickBridge
