/*
 * Fills one wheel slot by gift type: gold shows its amount, a skin already owned shows its coin
 * replacement, and a skin not owned shows its picture without a label. LateUpdate then resets both
 * parts' rotation.
 */
#include "hub/legacy/RewardLuckyWheel.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/legacy/SkinRewardIcon.h"

namespace Pelican::UI {

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& data) {
    // An earlier Init may have hidden the label for a skin, so it comes back on before the type is
    // examined.
    if (txtNumberCoin) txtNumberCoin->gameObject()->SetActive(true);
    auto* store = PlayerDataManager::Instance();
    switch (data.Type) {
        case TypeGift::GOLD:
            if (txtNumberCoin) txtNumberCoin->setText(std::to_string(data.Amount));
            break;
        case TypeGift::HAT:
        case TypeGift::SKIN:
        case TypeGift::PET: {
            // The gift's number is reused as the equipment slot, so HAT, SKIN and PET must have
            // the same values in both enums.
            auto slot = static_cast<TypeEquipment>(static_cast<int>(data.Type));
            if (store && store->GetUnlockSkin(slot, data.IdType)) {
                if (txtNumberCoin) txtNumberCoin->setText(std::to_string(data.NumberCoinReplace));
            } else {
                // A null icon leaves the current sprite in place, but the label is still hidden.
                if (iconReward)
                    if (engine::SpriteRef icon = SkinRewardIcon(slot, data.IdType))
                        iconReward->setSprite(icon);
                if (txtNumberCoin) txtNumberCoin->gameObject()->SetActive(false);
            }
            break;
        }
    }
}

void RewardLuckyWheel::LateUpdate() {
    for (engine::Component* part : {static_cast<engine::Component*>(iconReward.get()),
                                    static_cast<engine::Component*>(txtNumberCoin.get())})
        if (part) part->transform()->setRotation(engine::Quaternion::identity());
}

}  // namespace Pelican::UI
