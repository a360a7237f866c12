#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/core/Math.h"

namespace Pelican::VintorSoccer {

// A cosmetic slot of the character: the name of the part that is tinted, and the folder prefix of its
// skins (the skin of item idKey is key + "/" + idKey).
struct SlotInfo {
    std::string key;
};

// The character's cosmetic slots and the hair palette.
struct D_VisualConfig {
    std::vector<engine::Color> availableColor;
    std::vector<TypeEquipment> availableSlot;
    std::map<TypeEquipment, SlotInfo> dictTypeKey;

    const SlotInfo* GetSlotInfo(TypeEquipment type) const {
        auto it = dictTypeKey.find(type);
        return it == dictTypeKey.end() ? nullptr : &it->second;
    }
    engine::Color GetColor(int index) const {
        if (index < 0 || index >= static_cast<int>(availableColor.size())) return engine::Color::white();
        return availableColor[static_cast<size_t>(index)];
    }
    int GetRandomColorIndex() const;

    static const D_VisualConfig& Default();
};

}  // namespace Pelican::VintorSoccer
