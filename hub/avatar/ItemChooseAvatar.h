#pragma once

#include "hub/avatar/D_Avatars.h"
#include "hub/avatar/ItemChooseCosmetic.h"

// One avatar of the profile's avatar list (the shared unlock flow over the avatar flags).
class ItemChooseAvatar : public ItemChooseCosmetic {
public:
    const D_Avatars* dataAvatars = nullptr;
    DataAvatar dataItem;

    void Initialize(const DataAvatar& item);

protected:
    Row CurrentRow() const override;
    bool IsOwned(int id) const override;
    void SetOwned(int id) override;
    int Equipped() const override;
    void Equip(int id) override;
};
