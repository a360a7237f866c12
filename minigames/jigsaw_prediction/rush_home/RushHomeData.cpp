/*
 * Looks up what a theme supplies for a colour: sprite names, line colour and arrival effect. Two
 * selections work side by side: UseGroup copies one group's character names into a map, while the
 * house, line and effect getters read the group at numChooseFinal directly. A caller that wants
 * characters and houses to match has to give both the same index. The getters that take a colour
 * warn and return a default until UseGroup has succeeded.
 */
#include "minigames/jigsaw_prediction/rush_home/RushHomeData.h"

#include "engine/core/Log.h"

namespace Minigames::TobiRK::RushHome {

// A bad index leaves the earlier map in use. The new map is built aside and then moved in, so no
// colour of the previous group lingers.
void RushHomeData::UseGroup(int groupIndex) {
    if (groupIndex < 0 || groupIndex >= static_cast<int>(characterGroups.size())) {
        engine::Log::Warning("Group index out of range");
        return;
    }
    std::map<StartPointColor, std::string> map;
    for (const CharacterEntry& entry : characterGroups[static_cast<size_t>(groupIndex)].characters)
        map.emplace(entry.color, entry.characterTemplate);  // the first entry of a colour wins
    activeCharacterDict_ = std::move(map);
    initialized_ = true;
}

namespace {
bool NotInitialized(bool initialized) {
    if (initialized) return false;
    engine::Log::Warning("Character group not initialized. Call UseGroup() first.");
    return true;
}
}  // namespace

std::string RushHomeData::GetCharacterTemplate(StartPointColor color) const {
    if (NotInitialized(initialized_)) return {};
    auto it = activeCharacterDict_.find(color);
    return it == activeCharacterDict_.end() ? std::string() : it->second;
}

// The pointer leads into characterGroups, so it holds only until that vector is changed.
const CharacterGroup* RushHomeData::ChosenGroup() const {
    if (numChooseFinal < 0 || numChooseFinal >= static_cast<int>(characterGroups.size())) return nullptr;
    return &characterGroups[static_cast<size_t>(numChooseFinal)];
}

// The first entry of a colour wins, the same rule as in UseGroup's map.
const CharacterEntry* RushHomeData::ChosenEntry(StartPointColor color) const {
    const CharacterGroup* group = ChosenGroup();
    if (!group) return nullptr;
    for (const CharacterEntry& entry : group->characters)
        if (entry.color == color) return &entry;
    return nullptr;
}

std::string RushHomeData::GetEndPointFx() const {
    const CharacterGroup* group = ChosenGroup();
    return group ? group->fxEnd : std::string();
}

// A theme with heightAdd 1.1 on a numScreen of 2 gives 2.2.
float RushHomeData::GetEndPointHeightAdd(float numScreen) const {
    const CharacterGroup* group = ChosenGroup();
    return group ? group->heightAdd * numScreen : 0.0f;
}

std::string RushHomeData::GetEndPointObject(StartPointColor color) const {
    if (NotInitialized(initialized_)) return {};
    const CharacterEntry* entry = ChosenEntry(color);
    return entry ? entry->objEnd : std::string();
}

std::string RushHomeData::GetEndPointObjectSecond(StartPointColor color) const {
    if (NotInitialized(initialized_)) return {};
    const CharacterEntry* entry = ChosenEntry(color);
    return entry ? entry->objEndSecond : std::string();
}

// White stands for both an unset group and a colour the chosen group lacks.
engine::Color RushHomeData::GetLineColor(StartPointColor color) const {
    if (NotInitialized(initialized_)) return engine::Color(1, 1, 1, 1);
    const CharacterEntry* entry = ChosenEntry(color);
    return entry ? entry->colorLine : engine::Color(1, 1, 1, 1);
}

}  // namespace Minigames::TobiRK::RushHome
