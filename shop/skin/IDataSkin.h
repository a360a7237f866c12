#pragma once

#include "core/SharedEnums.h"

namespace Pelican::UI::Shop {

// The saved skins the core skin shop reads and writes.
class IDataSkin {
public:
    virtual ~IDataSkin() = default;
    virtual int GetIdEquipSkin(TypeEquipment type) const = 0;
    virtual void SetIdEquipSkin(TypeEquipment type, int id) = 0;
    // Owns the skin and wears it.
    virtual void SetUnlockSkin(TypeEquipment type, int id) = 0;
    virtual int GetVideoSkinCount(TypeEquipment type, int id) const = 0;
    virtual void SetVideoSkinCount(TypeEquipment type, int id, int count) = 0;
};

// The saved skins of the core's player data.
class PlayerDataSkin : public IDataSkin {
public:
    int GetIdEquipSkin(TypeEquipment type) const override;
    void SetIdEquipSkin(TypeEquipment type, int id) override;
    void SetUnlockSkin(TypeEquipment type, int id) override;
    int GetVideoSkinCount(TypeEquipment type, int id) const override;
    void SetVideoSkinCount(TypeEquipment type, int id, int count) override;
};

}  // namespace Pelican::UI::Shop
