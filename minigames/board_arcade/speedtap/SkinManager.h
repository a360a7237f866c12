#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/speedtap/ObserverEvent.h"

namespace SpeedTap::SamoLD {

enum class SkinType { Player = 0, Hat = 1 };

class SkinButton;

// Applies a character or hat choice to the game for the visit and tells the character.
class SkinManager : public engine::Component {
public:
    static inline ObserverEvent<> OnChangeSkin;

    SkinType skinType = SkinType::Player;
    std::vector<engine::Ref<SkinButton>> skinButtons;

    // Marks only this button of the row and applies its entry.
    void SelectSkin(SkinButton* button);
    void SetCurrentSkinIndex(int index);
    int GetCurrentSkinIndex() const;
};

}  // namespace SpeedTap::SamoLD
