#pragma once

#include "hub/avatar/D_Frames.h"
#include "hub/avatar/ItemChooseCosmetic.h"

// One frame of the profile's frame list (the shared unlock flow over the frame flags). `bgIcon` is the
// frame's lock picture.
class ItemChooseFrames : public ItemChooseCosmetic {
public:
    const D_Frames* dataFrames = nullptr;
    DataFrame dataItem;

    void Initialize(const DataFrame& item);

protected:
    Row CurrentRow() const override;
    bool IsOwned(int id) const override;
    void SetOwned(int id) override;
    int Equipped() const override;
    void Equip(int id) override;
};
