#pragma once

#include "engine/scene/Component.h"
#include "minigames/board_arcade/speedtap/ObserverEvent.h"

namespace SpeedTap::SamoLD {

enum class SkinType { Player = 0, Hat = 1 };

// Applies a character or hat choice to the game for the visit and tells the character.
class SkinManager : public engine::Component {
public:
    static inline ObserverEvent<> OnChangeSkin;

    SkinType skinType = SkinType::Player;

    void SetCurrentSkinIndex(int index);
    int GetCurrentSkinIndex() const;
};

}  // namespace SpeedTap::SamoLD
